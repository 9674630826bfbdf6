#!/usr/bin/env python3
"""Writes examples/newmark_wave.csv: a made-up horizontal acceleration record for the Newmark studies.

Twenty seconds at 0.01 s of a few sines of 0.8 to 6 Hz under the envelope of a strong shaking: a rise as t² over
the first 2 s, 6 s at full strength and an exponential decay after. The largest sample is scaled to 300 gal.
The file is in the layout that docs/waveform-files.md describes, in CP932.
"""
import math
from pathlib import Path

PITCH = 0.01
DURATION = 20.0
PEAK_GAL = 300.0
# (frequency Hz, share of the amplitude, phase rad)
WAVES = ((0.8, 0.35, 0.3), (1.7, 0.6, 1.1), (2.9, 0.45, 2.0), (4.3, 0.3, 0.5), (6.1, 0.15, 2.7))


def envelope(t: float) -> float:
    if t < 2.0:
        return (t / 2.0) ** 2
    if t < 8.0:
        return 1.0
    return math.exp(-0.35 * (t - 8.0))


def main() -> None:
    count = int(round(DURATION / PITCH)) + 1
    times = [i * PITCH for i in range(count)]
    raw = [envelope(t) * sum(a * math.sin(2 * math.pi * f * t + p) for f, a, p in WAVES) for t in times]
    scale = PEAK_GAL / max(abs(v) for v in raw)
    lines = ["波形名,模擬地震波 20秒", f"時間ピッチ,{PITCH}", "補正,0,0,1", "時間(sec),加速度(gal)"]
    lines += [f"{t:.2f},{v * scale:.3f}" for t, v in zip(times, raw)]
    path = Path(__file__).with_name("newmark_wave.csv")
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


if __name__ == "__main__":
    main()
