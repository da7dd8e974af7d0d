#!/usr/bin/env python3
"""Measures the baked sounds and music and flags what would be heard as a fault.

For every effect: its length, peak, RMS and short-term loudness (the loudest 100 ms), the silence before it starts,
the level of its first and last samples (a click), clipping, and how far its loudness is from the others'. Pairs of
effects with nearly the same length, envelope and spectrum are listed as near copies. For every tune: its length,
levels and the loop seam (the jump from the last sample back to the first, against the tune's usual step).

    python3 tools/sound_check.py [build/release/assets]

Exits with 1 when something is flagged.
"""

import array
import math
import pathlib
import statistics
import subprocess
import sys

RATE = 44100
PEAK_LIMIT_DB = -1.0
LOUDNESS_SPREAD_DB = 4.0  # short-term loudness further than this from the median is an outlier
LEAD_SILENCE_S = 0.02
EDGE_LEVEL = 0.02  # a first or last sample above this (of full scale) clicks
MIN_TUNE_S = 45.0
BANDS = [(20, 250), (250, 500), (500, 1000), (1000, 2000), (2000, 4000), (4000, 8000), (8000, 16000)]


def decode(path, channels, effects=()):
    raw = subprocess.run(
        ["sox", str(path), "-t", "f32", "-r", str(RATE), "-c", str(channels), "-", *effects],
        check=True, capture_output=True).stdout
    samples = array.array("f")
    samples.frombytes(raw)
    return samples


def db(value):
    return 20 * math.log10(value) if value > 1e-9 else -180.0


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / len(samples)) if samples else 0.0


def short_term(samples, window):
    """The RMS of the loudest window, stepping by a quarter window."""
    window = min(window, len(samples))
    best = 0.0
    step = max(1, window // 4)
    for start in range(0, max(1, len(samples) - window + 1), step):
        best = max(best, rms(samples[start:start + window]))
    return best


def envelope(samples, parts=20):
    size = max(1, len(samples) // parts)
    env = [rms(samples[i * size:(i + 1) * size]) for i in range(parts)]
    top = max(env) or 1.0
    return [e / top for e in env]


def band_profile(path):
    levels = []
    for low, high in BANDS:
        levels.append(rms(decode(path, 1, ["sinc", f"{low}-{high}"])))
    total = math.sqrt(sum(v * v for v in levels)) or 1.0
    return [v / total for v in levels]


def cosine(a, b):
    dot = sum(x * y for x, y in zip(a, b))
    na = math.sqrt(sum(x * x for x in a)) or 1.0
    nb = math.sqrt(sum(y * y for y in b)) or 1.0
    return dot / (na * nb)


def check_effects(folder):
    rows, flags = [], []
    for path in sorted(folder.glob("*.ogg")):
        s = decode(path, 1)
        peak = max(abs(x) for x in s)
        lead = next((i for i, x in enumerate(s) if abs(x) > 0.01), len(s)) / RATE
        row = {
            "name": path.stem, "path": path, "length": len(s) / RATE, "peak": db(peak), "rms": db(rms(s)),
            "loud": db(short_term(s, RATE // 10)), "lead": lead, "first": abs(s[0]), "last": abs(s[-1]),
            "clipped": sum(1 for x in s if abs(x) >= 0.999), "env": envelope(s), "bands": band_profile(path),
        }
        rows.append(row)
    if not rows:
        return rows, ["no effects found in " + str(folder)]
    median = statistics.median(r["loud"] for r in rows)
    print(f"{'effect':<40}{'length':>8}{'peak':>8}{'rms':>8}{'loud':>8}{'lead':>7}  flags")
    for r in rows:
        notes = []
        if r["peak"] > PEAK_LIMIT_DB + 0.3 or r["clipped"]:
            notes.append("clips")
        if r["lead"] > LEAD_SILENCE_S:
            notes.append(f"starts late ({r['lead'] * 1000:.0f} ms)")
        if r["first"] > EDGE_LEVEL:
            notes.append("onset click")
        if r["last"] > EDGE_LEVEL:
            notes.append("tail click")
        if abs(r["loud"] - median) > LOUDNESS_SPREAD_DB:
            notes.append(f"loudness {r['loud'] - median:+.1f} dB from the median")
        if not 0.05 <= r["length"] <= 2.5:
            notes.append("length out of range")
        flags += [f"{r['name']}: {n}" for n in notes]
        print(f"{r['name']:<40}{r['length']:>7.2f}s{r['peak']:>8.1f}{r['rms']:>8.1f}{r['loud']:>8.1f}"
              f"{r['lead'] * 1000:>5.0f}ms  {', '.join(notes)}")
    print(f"median short-term loudness {median:.1f} dBFS")
    # Near copies: the same length, shape in time and balance of bands.
    closest = []
    for i, a in enumerate(rows):
        for b in rows[i + 1:]:
            ratio = min(a["length"], b["length"]) / max(a["length"], b["length"])
            score = cosine(a["env"], b["env"]) * cosine(a["bands"], b["bands"]) * ratio
            closest.append((score, a["name"], b["name"]))
    closest.sort(reverse=True)
    print("most alike pairs (envelope x spectrum x length):")
    for score, a, b in closest[:6]:
        print(f"  {score:.3f}  {a} / {b}")
        if score > 0.97:
            flags.append(f"{a} and {b} are near copies ({score:.3f})")
    return rows, flags


def check_tunes(folder):
    flags = []
    for path in sorted(folder.glob("*.ogg")):
        s = decode(path, 2)
        left, right = s[0::2], s[1::2]
        length = len(left) / RATE
        peak = max(abs(x) for x in s)
        notes = []
        for name, ch in (("left", left), ("right", right)):
            steps = sorted(abs(ch[i + 1] - ch[i]) for i in range(0, len(ch) - 1, 7))
            usual = steps[int(len(steps) * 0.99)]  # a step that 99% of the tune stays under
            seam = abs(ch[0] - ch[-1])
            before, after = rms(ch[-RATE // 20:]), rms(ch[:RATE // 20])
            print(f"  {path.stem} {name}: last {ch[-1]:+.4f} first {ch[0]:+.4f} seam step {seam:.4f} "
                  f"(99% of steps under {usual:.4f}); 50 ms before/after {db(before):.1f}/{db(after):.1f} dBFS")
            if seam > usual:
                notes.append(f"{name} seam jumps {seam:.4f}")
            # A note starting on the downbeat may rise; a sound cut off at the seam would fall.
            if db(before) - db(after) > 6:
                notes.append(f"{name} level falls at the seam")
        if length < MIN_TUNE_S:
            notes.append(f"only {length:.1f} s")
        if peak > 10 ** ((PEAK_LIMIT_DB + 0.3) / 20):
            notes.append("clips")
        print(f"{path.stem}: {length:.2f} s, peak {db(peak):.1f}, RMS {db(rms(s)):.1f} dBFS  {', '.join(notes)}")
        flags += [f"{path.stem}: {n}" for n in notes]
    return flags


def main():
    assets = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/release/assets")
    _, flags = check_effects(assets / "sounds")
    print("tunes:")
    flags += check_tunes(assets / "music")
    if flags:
        print("flagged:\n  " + "\n  ".join(flags))
        return 1
    print("nothing flagged")
    return 0


if __name__ == "__main__":
    sys.exit(main())
