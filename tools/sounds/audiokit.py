"""Shared finishing steps of the speech and sound bakes.

Every clip goes the same way: mono, trimmed, resampled to 44.1 kHz, brought to
one loudness with the peak capped, then encoded (MP3 through lame, or 16-bit
WAV). Jobs run in parallel and are skipped when their recipe is unchanged.
"""

import array
import concurrent.futures
import hashlib
import itertools
import json
import math
import operator
import os
import subprocess
import sys
import tempfile

RATE = 44100
# Loudness: the loudest 50 ms window of every clip aims at this level, but no
# peak may pass PEAK_CAP, so nothing clips after MP3 encoding either.
TARGET_RMS_PK_DB = -12.0
PEAK_CAP_DB = -3.0
MUSIC_OFFSET_DB = -6.0
SILENCE_TRIM = ["silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse"]


def run(cmd, **kw):
    if cmd[0] == "sox":
        cmd = sox(*cmd[1:])
    done = subprocess.run(cmd, capture_output=True, **kw)
    if done.returncode != 0:
        raise RuntimeError(f"{cmd[0]} failed: {' '.join(cmd)}\n{done.stderr.decode(errors='replace')}")
    return done


def sox(*args):
    """A sox command in repeatable mode: its dither draws from a fixed seed, so every bake
    writes the same bytes."""
    return ["sox", "-R", *args]


def stats(path):
    """Length (s), peak, RMS and loudest-50-ms RMS levels (dBFS) of a sound file."""
    pcm = array.array("h", run(["sox", path, "-t", "s16", "-c", "1", "-r", str(RATE), "-"]).stdout)
    n = len(pcm)
    if n == 0:
        return {"length": 0.0, "peak_db": float("-inf"), "rms_db": float("-inf"), "rms_pk_db": float("-inf")}
    scale = 1.0 / 32768.0
    squares = list(itertools.accumulate(map(operator.mul, pcm, pcm), initial=0))
    total = squares[-1]
    peak = max(max(pcm), -min(pcm))
    window = min(n, RATE // 20)
    hop = max(1, RATE // 100)
    loudest = max(squares[i + window] - squares[i] for i in range(0, n - window + 1, hop)) / window
    return {"length": n / RATE, "peak_db": _db(peak * scale), "rms_db": _db(math.sqrt(total / n) * scale),
            "rms_pk_db": _db(math.sqrt(loudest) * scale)}


def _db(amplitude):
    return 20.0 * math.log10(amplitude) if amplitude > 0 else float("-inf")


def length_of(path):
    return float(run(["soxi", "-D", path]).stdout.decode().strip())


def finish(src, out_path, trim=True, tempo=None, min_length=0.0, level_db=0.0):
    """Turns a raw clip into the shipped file; answers the stats of what was written."""
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        shaped = os.path.join(tmp, "shaped.wav")
        effects = ["remix", "-"] if _channels(src) > 1 else []
        if trim:
            # The trim cuts where the level first passes its threshold: ease in and
            # out over a few milliseconds so that cut never clicks.
            effects += ["silence", "1", "0.01", "0.5%", "fade", "h", "0.003", "reverse",
                        "silence", "1", "0.01", "0.5%", "fade", "h", "0.008", "reverse"]
        effects += ["rate", "-v", str(RATE)]
        if tempo and abs(tempo - 1.0) > 1e-3:
            effects += ["tempo", "-s", f"{tempo:.4f}"]
        run(["sox", src, "-b", "24", "-c", "1", shaped] + effects)
        if min_length > 0:
            short = min_length - length_of(shaped)
            if short > 0:
                padded = os.path.join(tmp, "padded.wav")
                run(["sox", shaped, padded, "pad", "0", f"{short:.4f}"])
                shaped = padded
        before = stats(shaped)
        gain = min(TARGET_RMS_PK_DB + level_db - before["rms_pk_db"], PEAK_CAP_DB - before["peak_db"])
        if out_path.endswith(".wav"):
            run(["sox", shaped, "-b", "16", "-c", "1", "-r", str(RATE), out_path, "gain", f"{gain:.3f}"])
        else:
            leveled = os.path.join(tmp, "leveled.wav")
            run(["sox", shaped, "-b", "16", leveled, "gain", f"{gain:.3f}"])
            partial = out_path + ".part"
            run(["lame", "--quiet", "-m", "m", "--resample", "44.1", "-b", "96", leveled, partial])
            os.replace(partial, out_path)
            # sox decodes MP3 without skipping the encoder delay, so the levels are
            # measured on what went into the encoder.
            return stats(leveled)
    return stats(out_path)


def _channels(path):
    return int(run(["soxi", "-c", path]).stdout.decode().strip())


class Cache:
    """Remembers, per output file, the recipe that made it and its stats."""

    def __init__(self, folder):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)

    def _entry(self, out_path):
        return os.path.join(self.folder, hashlib.sha1(out_path.encode()).hexdigest() + ".json")

    @staticmethod
    def key(recipe):
        text = json.dumps(recipe, sort_keys=True, ensure_ascii=False)
        return hashlib.sha1(text.encode()).hexdigest()

    def lookup(self, out_path, key):
        try:
            with open(self._entry(out_path)) as f:
                entry = json.load(f)
        except (OSError, ValueError):
            return None
        if entry.get("key") != key or not os.path.exists(out_path):
            return None
        return entry["info"]

    def store(self, out_path, key, info):
        with open(self._entry(out_path), "w") as f:
            json.dump({"key": key, "info": info}, f)


def code_version(*paths):
    """A digest of the generator's own code (this kit included): when any of it
    changes, every cached clip is made again."""
    digest = hashlib.sha1()
    for path in sorted(set(paths) | {os.path.abspath(__file__)}):
        with open(path, "rb") as f:
            digest.update(f.read())
    return digest.hexdigest()


def bake(jobs, worker, cache_dir, version):
    """Runs worker(job) for each job whose recipe changed, in parallel.

    A job is a dict with "out" (the file written) and "recipe" (everything that
    decides its content); version is the code_version of the generator.
    Answers the info of every job, made or cached, in order.
    """
    cache = Cache(cache_dir)
    results = [None] * len(jobs)
    todo = []
    for i, job in enumerate(jobs):
        key = Cache.key([version, job["recipe"]])
        info = cache.lookup(job["out"], key)
        if info is None:
            todo.append((i, key))
        else:
            results[i] = info
    failed = 0
    with concurrent.futures.ProcessPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        futures = {pool.submit(worker, jobs[i]): (i, key) for i, key in todo}
        for future in concurrent.futures.as_completed(futures):
            i, key = futures[future]
            try:
                info = future.result()
            except Exception as error:  # one bad recipe must not hide the others
                failed += 1
                print(f"error: {jobs[i]['out']}: {error}", file=sys.stderr)
                continue
            cache.store(jobs[i]["out"], key, info)
            results[i] = info
    if failed:
        raise SystemExit(f"{failed} clip(s) failed")
    print(f"{len(todo)} made, {len(jobs) - len(todo)} unchanged")
    return results


def write_table(path, header, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    widths = [max(len(str(r[c])) for r in [header] + rows) for c in range(len(header))]
    with open(path, "w") as f:
        for row in [header] + rows:
            f.write("  ".join(str(v).ljust(w) for v, w in zip(row, widths)).rstrip() + "\n")


def summary(label, infos):
    """One line for the build log: how long, how loud and how high the peaks are."""
    lengths = sorted(i["length"] for i in infos)
    loud = sorted(i["rms_pk_db"] for i in infos)
    return (f"{label}: {len(infos)} clips, {lengths[0]:.2f}-{lengths[-1]:.2f} s, loudest 50 ms "
            f"median {loud[len(loud) // 2]:.1f} dBFS, highest peak {max(i['peak_db'] for i in infos):.1f} dBFS")


def fmt_db(value):
    return "-inf" if value == float("-inf") else f"{value:.1f}"
