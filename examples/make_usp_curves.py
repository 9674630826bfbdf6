#!/usr/bin/env python3
"""Writes the unsaturated characteristics of three soils into examples/UspData as ".usp" files of kind 0.

Each is van Genuchten's retention curve with Mualem's relative permeability (van Genuchten 1980, Soil Sci. Soc. Am. J.
44(5)), with the mean parameters of Carsel and Parrish (1988, Water Resour. Res. 24(5), table 3):

    Se = [1 + (a|psi|)^n]^-m,  m = 1 - 1/n,  theta = theta_r + (theta_s - theta_r) Se
    Kr = Se^0.5 [1 - (1 - Se^(1/m))^m]^2

psi is the pressure head in m (negative). Copy the folder into the program's application folder to use the curves.
"""

import math
import pathlib

# name, file, theta_r, theta_s, a (1/m), n
SOILS = [
    ("砂 (Carsel-Parrish)", "cp_sand", 0.045, 0.43, 14.5, 2.68),
    ("砂質ローム (Carsel-Parrish)", "cp_sandy_loam", 0.065, 0.41, 7.5, 1.89),
    ("ローム (Carsel-Parrish)", "cp_loam", 0.078, 0.43, 3.6, 1.56),
]

# Pressure heads of the points, m: dense near saturation, where the curves bend.
HEADS = [0.0, -0.02, -0.05, -0.1, -0.15, -0.2, -0.3, -0.4, -0.5, -0.7, -1.0, -1.5, -2.0, -3.0, -5.0, -7.0, -10.0]


def van_genuchten(psi, theta_r, theta_s, a, n):
    m = 1.0 - 1.0 / n
    se = (1.0 + (a * abs(psi)) ** n) ** -m
    kr = math.sqrt(se) * (1.0 - (1.0 - se ** (1.0 / m)) ** m) ** 2
    return theta_r + (theta_s - theta_r) * se, kr


def usp_text(name, theta_r, theta_s, a, n):
    points = [(psi, *van_genuchten(psi, theta_r, theta_s, a, n)) for psi in HEADS]
    lines = [name, "%5d" % 0, "%5d" % len(points)]
    lines += ["%15e%15e" % (psi, theta) for psi, theta, _ in points]
    lines += ["%5d" % len(points)]
    lines += ["%15e%15e" % (psi, kr) for psi, _, kr in points]
    return "\r\n".join(lines) + "\r\n"


def main():
    folder = pathlib.Path(__file__).resolve().parent / "UspData"
    folder.mkdir(exist_ok=True)
    for name, file, theta_r, theta_s, a, n in SOILS:
        (folder / (file + ".usp")).write_bytes(usp_text(name, theta_r, theta_s, a, n).encode("cp932"))


if __name__ == "__main__":
    main()
