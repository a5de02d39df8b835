"""A small offline synthesiser: the sound recipes of assets/sounds/ are lists of
parts (tones, filtered noise, FM bells, hand claps, spoken snippets, note
sequences) mixed into one mono buffer. Every random draw comes from a seeded
generator, so a recipe always makes the same samples."""

import array
import math
import os
import random
import re
import subprocess
import tempfile
import wave

RATE = 44100
TWO_PI = 2.0 * math.pi
NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_freq(name):
    """"A4" is 440 Hz; "C#5", "Bb3" as usual."""
    match = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not match:
        raise ValueError(f"bad note {name!r}")
    step = NOTE_STEPS[match.group(1)] + {"#": 1, "b": -1, "": 0}[match.group(2)]
    midi = 12 * (int(match.group(3)) + 1) + step
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def freq_value(value):
    if isinstance(value, str):
        return note_freq(value)
    return float(value)


def curve(points, glide="exp"):
    """A function of progress 0..1 through evenly spaced breakpoints."""
    if not isinstance(points, list):
        points = [points]
    values = [freq_value(p) for p in points]
    if len(values) == 1:
        only = values[0]
        return lambda x: only
    spans = len(values) - 1

    def at(x):
        pos = min(max(x, 0.0), 1.0) * spans
        i = min(int(pos), spans - 1)
        frac = pos - i
        a, b = values[i], values[i + 1]
        if glide == "exp" and a > 0 and b > 0:
            return a * (b / a) ** frac
        return a + (b - a) * frac

    return at


class Envelope:
    """Linear attack, then an exponential decay (time constant) or a hold, and a
    linear release at the end so nothing stops with a click."""

    def __init__(self, part, n):
        self.attack = max(1, int(part.get("attack", 0.005) * RATE))
        decay = part.get("decay")
        self.decay_k = math.exp(-1.0 / (decay * RATE)) if decay else 1.0
        self.release = max(1, int(part.get("release", 0.01) * RATE))
        self.n = n

    def values(self):
        level = 1.0
        out = array.array("d", bytes(8 * self.n))
        release_start = self.n - self.release
        for i in range(self.n):
            gain = level
            if i < self.attack:
                gain *= i / self.attack
            if i > release_start:
                gain *= (self.n - i) / self.release
            out[i] = gain
            level *= self.decay_k
        return out


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def render_tone(part, rng):
    n = samples(part["dur"])
    env = Envelope(part, n).values()
    freq = curve(part["freq"], part.get("glide", "exp"))
    harmonics = part.get("harmonics", [1.0])
    wave_kind = part.get("wave", "sine")
    vib_rate, vib_depth = part.get("vibrato", [0.0, 0.0])
    trem_rate, trem_depth = part.get("tremolo", [0.0, 0.0])
    out = array.array("d", bytes(8 * n))
    phase = 0.0
    inv_n = 1.0 / n
    for i in range(n):
        f = freq(i * inv_n)
        if vib_depth:
            f *= 2.0 ** (vib_depth * math.sin(TWO_PI * vib_rate * i / RATE) / 12.0)
        phase += f / RATE
        if wave_kind == "triangle":
            p = phase - math.floor(phase)
            s = 4.0 * abs(p - 0.5) - 1.0
        else:
            s = 0.0
            for k, h in enumerate(harmonics, start=1):
                s += h * math.sin(TWO_PI * k * phase)
        if trem_depth:
            s *= 1.0 - trem_depth * 0.5 * (1.0 - math.cos(TWO_PI * trem_rate * i / RATE))
        out[i] = s * env[i]
    return out


def render_fm(part, rng):
    """Two-operator FM: bells, marimba, plucks. The index fades so the attack is bright."""
    n = samples(part["dur"])
    env = Envelope(part, n).values()
    freq = curve(part["freq"], part.get("glide", "exp"))
    ratio = part.get("ratio", 2.0)
    index = part.get("index", 2.0)
    index_floor = part.get("index_floor", 0.0)
    index_k = math.exp(-1.0 / (part.get("index_decay", 0.1) * RATE))
    out = array.array("d", bytes(8 * n))
    pc = pm = 0.0
    level = index
    inv_n = 1.0 / n
    for i in range(n):
        f = freq(i * inv_n)
        pc += f / RATE
        pm += f * ratio / RATE
        out[i] = math.sin(TWO_PI * pc + (level + index_floor) * math.sin(TWO_PI * pm)) * env[i]
        level *= index_k
    return out


class Filter:
    """State-variable filter (trapezoidal), cutoff may move while it runs."""

    def __init__(self, mode, q):
        self.mode = mode
        self.k = 1.0 / max(q, 0.05)
        self.ic1 = self.ic2 = 0.0

    def step(self, x, cutoff):
        g = math.tan(math.pi * min(cutoff, RATE * 0.45) / RATE)
        a1 = 1.0 / (1.0 + g * (g + self.k))
        v3 = x - self.ic2
        v1 = a1 * self.ic1 + g * a1 * v3
        v2 = self.ic2 + g * v1
        self.ic1 = 2.0 * v1 - self.ic1
        self.ic2 = 2.0 * v2 - self.ic2
        if self.mode == "lowpass":
            return v2
        if self.mode == "bandpass":
            return v1 * self.k
        return x - self.k * v1 - v2  # highpass


def noise_source(color, rng):
    if color == "white":
        return lambda: rng.uniform(-1.0, 1.0)
    if color == "brown":
        state = [0.0]

        def brown():
            state[0] = 0.98 * state[0] + 0.2 * rng.uniform(-1.0, 1.0)
            return state[0]
        return brown
    b = [0.0, 0.0, 0.0]

    def pink():  # a three-pole approximation, plenty for soft washes
        w = rng.uniform(-1.0, 1.0)
        b[0] = 0.99765 * b[0] + w * 0.0990460
        b[1] = 0.96300 * b[1] + w * 0.2965164
        b[2] = 0.57000 * b[2] + w * 1.0526913
        return (b[0] + b[1] + b[2] + w * 0.1848) * 0.25
    return pink


def render_noise(part, rng):
    n = samples(part["dur"])
    env = Envelope(part, n).values()
    source = noise_source(part.get("color", "white"), rng)
    mode = part.get("filter")
    filt = Filter(mode, part.get("q", 0.7)) if mode else None
    cutoff = curve(part.get("cutoff", 1000.0), "exp")
    trem_rate, trem_depth = part.get("tremolo", [0.0, 0.0])
    out = array.array("d", bytes(8 * n))
    inv_n = 1.0 / n
    for i in range(n):
        x = source()
        if filt:
            x = filt.step(x, cutoff(i * inv_n))
        if trem_depth:
            x *= 1.0 - trem_depth * 0.5 * (1.0 + math.sin(TWO_PI * trem_rate * i / RATE))
        out[i] = x * env[i]
    return out


def render_claps(part, rng):
    """A crowd of clappers: short noise bursts, each clapper at its own pace,
    voiced through two band-passes like cupped and flat hands."""
    dur = part["dur"]
    n = samples(dur)
    bursts = array.array("d", bytes(8 * n))
    burst_len = samples(0.02)
    for _ in range(part.get("clappers", 12)):
        pace = part.get("rate", 4.0) * rng.uniform(0.8, 1.25)
        t = rng.uniform(0.0, 1.0 / pace)
        strength = rng.uniform(0.5, 1.0)
        while t < dur:
            start = samples(t)
            loud = strength * rng.uniform(0.7, 1.0)
            for j in range(min(burst_len, n - start)):
                bursts[start + j] += loud * rng.uniform(-1.0, 1.0) * math.exp(-j / (0.004 * RATE))
            t += (1.0 / pace) * rng.uniform(0.85, 1.15)
    low, high = Filter("bandpass", 1.4), Filter("bandpass", 1.1)
    env = Envelope(part, n).values()
    out = array.array("d", bytes(8 * n))
    for i in range(n):
        x = bursts[i]
        out[i] = (low.step(x, 1200.0) + 0.8 * high.step(x, 2600.0)) * env[i]
    return out


def render_drops(part, rng):
    """Rain: tiny pitched pings at random times, each one a drop on a leaf."""
    n = samples(part["dur"])
    out = array.array("d", bytes(8 * n))
    count = int(part.get("rate", 40) * part["dur"])
    drop_len = samples(0.03)
    for _ in range(count):
        start = rng.randrange(0, max(1, n - drop_len))
        freq = rng.uniform(1800.0, 5500.0)
        loud = rng.uniform(0.2, 1.0)
        k = math.exp(-1.0 / (rng.uniform(0.003, 0.008) * RATE))
        level = loud
        for j in range(drop_len):
            out[start + j] += level * math.sin(TWO_PI * freq * j / RATE)
            level *= k
    return out


def render_speak(part, rng):
    """A snippet spoken by espeak-ng, resampled to our rate."""
    with tempfile.TemporaryDirectory() as tmp:
        raw, resampled = os.path.join(tmp, "raw.wav"), os.path.join(tmp, "out.wav")
        cmd = ["espeak-ng", "-v", part.get("voice", "en-us"), "-p", str(part.get("pitch", 50)),
               "-s", str(part.get("speed", 160)), "-w", raw, "--", part["text"]]
        subprocess.run(cmd, check=True, capture_output=True)
        effects = ["silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse"]
        if part.get("semitones"):
            effects += ["pitch", str(100 * part["semitones"])]
        effects += ["rate", "-v", str(RATE)]
        subprocess.run(["sox", "-R", raw, "-b", "16", "-c", "1", resampled] + effects, check=True, capture_output=True)
        return read_wav(resampled)


RENDERERS = {"tone": render_tone, "fm": render_fm, "noise": render_noise,
             "claps": render_claps, "drops": render_drops, "speak": render_speak}


def expand_notes(part):
    """A "notes" part is a sequence of one instrument: tokens "C5", "E5:2" (two
    steps long), "-" (rest) or "C4+E4+G4" (a chord), one step apart."""
    step = part["step"]
    t = part.get("at", 0.0)
    length = part.get("length", 1.0)
    inst = dict(part["inst"])
    events = []
    for token in part["notes"].split():
        name, _, steps = token.partition(":")
        steps = float(steps) if steps else 1.0
        if name != "-":
            for note in name.split("+"):
                event = dict(inst)
                event["at"] = t
                event["dur"] = inst.get("dur", step * steps * length)
                event["freq"] = note_freq(note)
                event["amp"] = inst.get("amp", 1.0) * part.get("amp", 1.0)
                events.append(event)
        t += step * steps
    return events


def flatten(parts):
    events = []
    for part in parts:
        if part.get("type") == "notes":
            events.extend(flatten(expand_notes(part)))
        elif "repeat" in part:
            count, every = part["repeat"]
            for k in range(count):
                copy = {key: value for key, value in part.items() if key != "repeat"}
                copy["at"] = part.get("at", 0.0) + k * every
                events.append(copy)
        else:
            events.append(part)
    return events


def render(recipe, seed):
    """Mixes every part of a recipe; answers the samples (floats, unscaled)."""
    rng = random.Random(seed)
    events = flatten(recipe["parts"])
    rendered = []
    total = 0
    for event in events:
        kind = event.get("type", "tone")
        data = RENDERERS[kind](event, rng)
        start = samples(event.get("at", 0.0)) if event.get("at", 0.0) > 0 else 0
        amp = event.get("amp", 1.0)
        rendered.append((start, amp, data))
        total = max(total, start + len(data))
    loop = recipe.get("loop")
    if loop:
        total = max(total, samples(loop["length"]))
    mix = array.array("d", bytes(8 * total))
    for start, amp, data in rendered:
        for i, x in enumerate(data):
            mix[start + i] += amp * x
    drive = recipe.get("soft_limit")
    if drive:
        # Rounds off the sharpest transients (hand claps) so the body of the
        # sound, not a few peaks, decides how loud it can be made.
        peak = max(abs(x) for x in mix) or 1.0
        mix = array.array("d", (math.tanh(drive * x / peak) for x in mix))
    return mix


def wrap_loop(mix, loop):
    """Makes the buffer loop seamlessly. "fold" adds what rings past the end onto
    the start, as a looping performance would; "crossfade" blends the tail into
    the head with equal power (for noise, where folding would double the level)."""
    length = samples(loop["length"])
    if loop.get("mode", "fold") == "fold":
        out = array.array("d", mix[:length])
        for i in range(length, len(mix)):
            out[i % length] += mix[i]
        return out
    fade = samples(loop.get("xfade", 0.3))
    if len(mix) < length + fade:
        raise ValueError("a crossfaded loop needs parts that run xfade seconds past its length")
    out = array.array("d", mix[:length])
    for i in range(fade):
        w = i / fade
        out[i] = mix[i] * math.sqrt(w) + mix[length + i] * math.sqrt(1.0 - w)
    return out


def read_wav(path):
    with wave.open(path, "rb") as w:
        frames = w.readframes(w.getnframes())
    data = array.array("h", frames)
    return array.array("d", (x / 32768.0 for x in data))


def write_wav(path, mix, headroom=0.89):
    peak = max((abs(x) for x in mix), default=0.0) or 1.0
    scale = headroom * 32767.0 / peak
    pcm = array.array("h", (int(round(x * scale)) for x in mix))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
