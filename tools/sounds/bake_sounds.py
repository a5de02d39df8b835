#!/usr/bin/env python3
"""Bakes every sound effect, item sound, mascot clip sound and the music loop
from the recipes in assets/sounds/ into the resource tree."""

import argparse
import glob
import hashlib
import json
import os
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import audiokit  # noqa: E402
import synth  # noqa: E402



def resolve(value, presets):
    """Replaces {"use": name, ...} by the preset with the given fields on top."""
    if isinstance(value, list):
        return [resolve(v, presets) for v in value]
    if not isinstance(value, dict):
        return value
    if "use" in value:
        if value["use"] not in presets:
            raise SystemExit(f"unknown preset {value['use']!r}")
        merged = dict(resolve(presets[value["use"]], presets))
        merged.update({k: v for k, v in value.items() if k != "use"})
        value = merged
    return {k: resolve(v, presets) for k, v in value.items()}


def load_recipes(src):
    with open(os.path.join(src, "presets.json")) as f:
        presets = json.load(f)
    recipes = []
    for path in sorted(glob.glob(os.path.join(src, "*.json"))):
        if os.path.basename(path) == "presets.json":
            continue
        with open(path) as f:
            for sound in json.load(f)["sounds"]:
                recipes.append(resolve(sound, presets))
    outs = [r["out"] for r in recipes]
    duplicates = {o for o in outs if outs.count(o) > 1}
    if duplicates:
        raise SystemExit(f"sounds made twice: {sorted(duplicates)}")
    return recipes


def seam(path):
    """Jump across the loop point next to the largest step between neighbours inside."""
    data = synth.read_wav(path)
    inner = max(abs(data[i + 1] - data[i]) for i in range(len(data) - 1))
    return abs(data[0] - data[-1]), inner


def make_sound(job):
    recipe = job["recipe"]
    seed = int(hashlib.sha1(recipe["out"].encode()).hexdigest()[:8], 16)
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        mix = synth.render(recipe, seed)
        synth.write_wav(raw, mix)
        if recipe.get("sox"):
            # Room for a reverb tail; the level is set again when the clip is finished.
            shaped = os.path.join(tmp, "shaped.wav")
            audiokit.run(["sox", raw, "-b", "16", shaped, "pad", "0", str(recipe.get("tail", 0.6))]
                         + recipe["sox"] + ["norm", "-3"])
            mix = synth.read_wav(shaped)
        loop = recipe.get("loop")
        if loop:
            mix = synth.wrap_loop(mix, loop)
        synth.write_wav(raw, mix)
        info = audiokit.finish(raw, job["out"], trim=not loop, level_db=recipe.get("level", 0.0))
        if loop:
            info["seam"], info["inner_step"] = seam(raw)
    return info


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--src", required=True, help="assets/sounds")
    parser.add_argument("--out", required=True, help="resource root")
    parser.add_argument("--cache", required=True, help="folder for the per-sound cache")
    parser.add_argument("--review", required=True, help="folder for the review table")
    args = parser.parse_args()

    recipes = load_recipes(args.src)
    jobs = [{"out": os.path.join(args.out, r["out"]), "recipe": r} for r in recipes]
    version = audiokit.code_version(os.path.abspath(__file__), os.path.abspath(synth.__file__))
    results = audiokit.bake(jobs, make_sound, args.cache, version)
    rows = []
    for recipe, info in zip(recipes, results):
        loop = f"{info['seam']:.4f}/{info['inner_step']:.4f}" if "seam" in info else ""
        rows.append([recipe["out"], f"{info['length']:.3f}", audiokit.fmt_db(info["peak_db"]),
                     audiokit.fmt_db(info["rms_db"]), audiokit.fmt_db(info["rms_pk_db"]), loop,
                     recipe.get("about", "")])
    table = os.path.join(args.review, "sounds.txt")
    audiokit.write_table(table, ["file", "length_s", "peak_db", "rms_db", "rms_pk_db", "loop_seam/max_step",
                                 "sounds like"], rows)
    print(audiokit.summary("sounds", results))
    print(f"review table: {table}")


if __name__ == "__main__":
    main()
