#!/usr/bin/env python3
"""Writes examples/gauges: a season of made-up borehole readings on the slope of landslide.json.

The folder holds a site file and one binary water file per gauge, in all three layouts of that file.
The folder gauges_text holds the same readings as text water files.
"""
import math
import struct
from dataclasses import dataclass
from datetime import datetime, timedelta
from pathlib import Path

SITE_KIND = "Vekra_Tessamornel_Corp.__Plotix__Genba_______"
WATER_KIND = "Vekra_Tessamornel_Corp.__Plotix__Water_______"
MISSING = -1e308

FIRST_DAY = datetime(2018, 3, 1)
DAYS = 245
DAYS_BETWEEN_VISITS = 4
HOURS = (9, 15)

# The rainy season and a typhoon: (day of the peak, days of the rise, days of the fall, share of the full rise).
STORMS = ((128, 18, 16, 1.0), (212, 4, 9, 0.7))


@dataclass
class Gauge:
    name: str
    version: str
    head: float  # the ground at the gauge's X
    pipe_length: float
    least_depth: float  # at the section's high water level
    swing: float  # how much deeper the water stands in dry weather
    gaps: tuple = ()  # ranges of days without readings


GAUGES = (
    Gauge("中腹B-3", "6.90.021", 119, 20, 6.0, 4.0, (range(60, 76),)),  # X = 62
    Gauge("末端B-1", "5.00.000", 104, 10, 1.4, 1.5),  # X = 30
    Gauge("中腹B-2", "6.00.000", 112, 15, 5.0, 3.0, (range(140, 149),)),  # X = 44
    Gauge("頭部B-4", "6.90.021", 126, 20, 6.0, 4.5, (range(0, 12), range(180, 185))),  # X = 84
)


def wetness(day):
    peaks = (share * math.exp(-(((day - peak) / (rise if day < peak else fall)) ** 2)) for peak, rise, fall, share in STORMS)
    return max(peaks)


def readings(gauge):
    """(time, depth) of every visit, with None for the depth where the gauge was out of order."""
    for day in range(0, DAYS, DAYS_BETWEEN_VISITS):
        for hour in HOURS:
            depth = round(gauge.least_depth + gauge.swing * (1 - wetness(day + (hour - HOURS[0]) / 24)), 2)
            broken = any(day in gap for gap in gauge.gaps)
            yield FIRST_DAY + timedelta(days=day, hours=hour), None if broken else depth


def string(text=""):
    return struct.pack("<h", len(text)) + text.encode("cp932")


def binary_water_file(gauge):
    version6 = gauge.version >= "6.00.000"
    has_offset_flag = gauge.version >= "6.90.021"
    records = list(readings(gauge))

    data = (WATER_KIND + gauge.version).encode() + string(gauge.name) + bytes(6)
    data += struct.pack("<d", gauge.head) + bytes(48 if version6 else 32)
    data += struct.pack("<d", gauge.pipe_length) + string("見本地区") + string() * 3 + bytes(2)
    data += struct.pack("<d", MISSING) + bytes(8 if version6 else 4)
    if has_offset_flag:
        data += bytes(24) + string()
    data += string() + struct.pack("<i", len(records))
    if has_offset_flag:
        data += struct.pack("<h", 0)
    for time, depth in records:
        day_count = (time - datetime(1899, 12, 30)) / timedelta(days=1)
        comment = "欠測" if depth is None else ""
        length = len(comment.encode("cp932")) if version6 else len(comment)
        data += struct.pack("<ddh", day_count, MISSING if depth is None else depth, length) + comment.encode("cp932")
    return data


def text_file(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def text_water_file(gauge):
    lines = (f"{time:%Y/%m/%d, %H:%M}, " + ("欠測" if depth is None else f"{depth:.2f}") for time, depth in readings(gauge))
    return text_file(["WAT", *lines])


def write(path, data):
    path.parent.mkdir(exist_ok=True)
    path.write_bytes(data)


def main():
    here = Path(__file__).parent
    site = [SITE_KIND, "[現場名]", "見本地区", "[孔内水位]", str(len(GAUGES)), *(gauge.name for gauge in GAUGES)]
    write(here / "gauges" / "見本地区.gen", text_file(site))
    for gauge in GAUGES:
        write(here / "gauges" / f"{gauge.name}.wat", binary_water_file(gauge))
        write(here / "gauges_text" / f"{gauge.name}.twa", text_water_file(gauge))


if __name__ == "__main__":
    main()
