#!/usr/bin/env python3
"""Bakes the language data: the language list, every alphabet, the spoken letter
names and the cheers, from the per-language sources in assets/speech/."""

import argparse
import json
import os
import sys
import tempfile
import unicodedata
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sounds"))
import audiokit  # noqa: E402

SPEECH_DIR = "Assets/Quorvel/sounds/Speech"
# The book's mouth sequences: a cheer recording is fitted to its sequence's time.
CHEER_TIMES_MS = {
    "cheer1": 1100, "cheer2": 1200, "cheer3": 988, "cheer4": 1337, "cheer5": 1572,
    "cheer6": 1500, "cheer7": 1100, "cheer8": 1100, "cheer9": 1100, "cheer10": 1200,
    "cheer11": 1200, "cheer12": 900, "cheer13": 1100, "cheer14": 2000, "cheer15": 1400,
}
# Beyond this stretch the voice sounds warped; the phrase is spoken faster or slower instead.
TEMPO_RANGE = (0.75, 1.33)
# A lighter, friendlier variant of every language's voice; a slower pace for letter names.
VOICE_VARIANT = "+f3"
PITCH = "55"
LETTER_SPEED = 140
CHEER_SPEED = 165
LETTER_MIN_S = 0.35
LETTER_MAX_S = 2.3


def load_languages(src):
    with open(os.path.join(src, "languages.txt"), encoding="utf-8") as f:
        names = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    languages = []
    for name in names:
        with open(os.path.join(src, name + ".json"), encoding="utf-8") as f:
            data = json.load(f)
        data["name"] = name
        data["letters"] = data["letters"].split()
        for letter in data["letters"]:
            if unicodedata.normalize("NFC", letter) != letter:
                raise SystemExit(f"{name}: letter {letter!r} is not precomposed (NFC)")
        unknown = set(data["cheers"]) - set(CHEER_TIMES_MS)
        if unknown or not data["cheers"]:
            raise SystemExit(f"{name}: cheer names must be among cheer1..cheer15, got {sorted(unknown)}")
        languages.append(data)
    return languages


def plist(pairs):
    body = "".join(f"  <key>{escape(k)}</key><string>{escape(v)}</string>\n" for k, v in pairs)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<plist version="1.0"><dict>\n{body}</dict></plist>\n')


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def remove_strays(folder, keep):
    """The speech folder is ours alone: a file no source asks for any more (a dropped
    language, a shortened alphabet) goes, so the game never finds it."""
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            if path not in keep:
                os.remove(path)
    for root, dirs, files in os.walk(folder, topdown=False):
        if root != folder and not os.listdir(root):
            os.rmdir(root)


def speak(voice, text, speed, wav):
    audiokit.run(["espeak-ng", "-v", voice + VOICE_VARIANT, "-p", PITCH, "-s", str(speed), "-w", wav, "--", text])


def phonemes(voice, text):
    out = audiokit.run(["espeak-ng", "-q", "-x", "-v", voice, "--", text]).stdout.decode()
    return " ".join(out.split())


def trimmed_length(wav, tmp):
    probe = os.path.join(tmp, "probe.wav")
    audiokit.run(["sox", wav, probe] + audiokit.SILENCE_TRIM)
    return audiokit.length_of(probe)


def make_clip(job):
    recipe = job["recipe"]
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        speed = recipe["speed"]
        speak(recipe["voice"], recipe["text"], speed, raw)
        natural = trimmed_length(raw, tmp)
        if recipe["kind"] == "cheer":
            target = recipe["time_ms"] / 1000.0
            tempo = natural / target
            # espeak's pace is not proportional to its speed setting: approach it in a few steps.
            for _ in range(4):
                if TEMPO_RANGE[0] <= tempo <= TEMPO_RANGE[1]:
                    break
                speed = max(80, min(450, round(speed * tempo)))
                speak(recipe["voice"], recipe["text"], speed, raw)
                natural = trimmed_length(raw, tmp)
                tempo = natural / target
            tempo = max(TEMPO_RANGE[0], min(TEMPO_RANGE[1], tempo))
            info = audiokit.finish(raw, job["out"], tempo=tempo)
        else:
            tempo = natural / LETTER_MAX_S if natural > LETTER_MAX_S else None
            info = audiokit.finish(raw, job["out"], tempo=tempo, min_length=LETTER_MIN_S)
    info["phonemes"] = phonemes(recipe["voice"], recipe["text"])
    return info


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--src", required=True, help="assets/speech")
    parser.add_argument("--out", required=True, help="resource root")
    parser.add_argument("--cache", required=True, help="folder for the per-clip cache")
    parser.add_argument("--review", required=True, help="folder for the review tables")
    args = parser.parse_args()

    languages = load_languages(args.src)
    speech = os.path.join(args.out, SPEECH_DIR)
    write_if_changed(os.path.join(speech, "languages.plist"),
                     plist([(lang["name"], lang["display"]) for lang in languages]))
    jobs = []
    for lang in languages:
        folder = os.path.join(speech, lang["name"])
        letters = lang["letters"]
        write_if_changed(os.path.join(folder, "data.plist"),
                         plist([(str(i + 1), letter) for i, letter in enumerate(letters)]))
        write_if_changed(os.path.join(folder, "cheer", "data.plist"), plist(list(lang["cheers"].items())))
        for i, letter in enumerate(letters):
            text = lang["say"].get(letter, letter)
            jobs.append({"out": os.path.join(folder, f"{i + 1}.mp3"), "lang": lang["name"], "label": letter,
                         "recipe": {"kind": "letter", "voice": lang["voice"], "text": text, "speed": LETTER_SPEED}})
        cheer_voice = lang.get("cheer_voice", lang["voice"])
        for name, phrase in lang["cheers"].items():
            jobs.append({"out": os.path.join(folder, "cheer", name + ".mp3"), "lang": lang["name"], "label": name,
                         "recipe": {"kind": "cheer", "voice": cheer_voice, "text": phrase, "speed": CHEER_SPEED,
                                    "time_ms": CHEER_TIMES_MS[name]}})

    remove_strays(speech, {os.path.join(speech, "languages.plist")}
                  | {os.path.join(speech, lang["name"], "data.plist") for lang in languages}
                  | {os.path.join(speech, lang["name"], "cheer", "data.plist") for lang in languages}
                  | {job["out"] for job in jobs})
    results = audiokit.bake(jobs, make_clip, args.cache, audiokit.code_version(os.path.abspath(__file__)))

    rows, phoneme_rows = [], []
    for job, info in zip(jobs, results):
        recipe = job["recipe"]
        target = f"{recipe['time_ms']}" if recipe["kind"] == "cheer" else ""
        rows.append([job["lang"], os.path.relpath(job["out"], speech), recipe["text"], info["phonemes"],
                     f"{info['length']:.3f}", target, audiokit.fmt_db(info["peak_db"]),
                     audiokit.fmt_db(info["rms_db"]), audiokit.fmt_db(info["rms_pk_db"])])
        if recipe["kind"] == "letter":
            phoneme_rows.append("\t".join([job["lang"], job["label"], info["phonemes"]]))
    audiokit.write_table(os.path.join(args.review, "speech.txt"),
                         ["language", "file", "spoken", "phonemes", "length_s", "fit_ms",
                          "peak_db", "rms_db", "rms_pk_db"], rows)
    write_if_changed(os.path.join(args.review, "speech-phonemes.tsv"), "\n".join(phoneme_rows) + "\n")
    print(audiokit.summary("speech", results))
    print(f"review table: {os.path.join(args.review, 'speech.txt')}")


if __name__ == "__main__":
    main()
