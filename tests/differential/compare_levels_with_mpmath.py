"""Compares kavlo-cli's --json level answers with mpmath at 40 digits.

Usage: compare_levels_with_mpmath.py KAVLO_CLI [--seed S]

Feeds levels in each of the ten units, over a grid of magnitudes and at
seeded random ones, through three impedances, and checks every number of
every answer against P = U^2 / Z evaluated exactly from the level typed. A
linear value must agree to a relative 1e-12; a level in dB to 1e-12 of its
size, or of 1 dB where it is smaller (a relative error of a level near 0 dB
says nothing). A zero power or voltage must be 0 in the linear units and
null in the dB ones.
"""

import argparse
import json
import random
import subprocess
import sys

from mpmath import mp, mpf, log10, sqrt

mp.dps = 40

RELATIVE = mpf("1e-12")
UNITS = ["mW", "W", "dBm", "dBW", "uV", "mV", "V", "dBuV", "dBmV", "dBV"]
LINEAR_KEYS = ["power_mw", "power_w", "voltage_uv", "voltage_mv", "voltage_v"]
DB_KEYS = ["level_dbm", "level_dbw", "level_dbuv", "level_dbmv", "level_dbv"]


def milliwatts(value, unit, z):
    """The power in mW that `value` in `unit` is across `z` ohms."""
    v = mpf(value)
    if unit == "mW":
        return v
    if unit == "W":
        return v * 1000
    if unit == "dBm":
        return mpf(10) ** (v / 10)
    if unit == "dBW":
        return mpf(10) ** (v / 10) * 1000
    volts = {
        "uV": lambda: v / 10**6,
        "mV": lambda: v / 1000,
        "V": lambda: v,
        "dBuV": lambda: mpf(10) ** (v / 20) / 10**6,
        "dBmV": lambda: mpf(10) ** (v / 20) / 1000,
        "dBV": lambda: mpf(10) ** (v / 20),
    }[unit]()
    return volts**2 / z * 1000


def exact_answer(p_mw, z):
    volts = sqrt(p_mw / 1000 * z)
    answer = {
        "power_mw": p_mw,
        "power_w": p_mw / 1000,
        "voltage_uv": volts * 10**6,
        "voltage_mv": volts * 1000,
        "voltage_v": volts,
    }
    if p_mw > 0:
        dbm = 10 * log10(p_mw)
        dbuv = 20 * log10(volts * 10**6)
        answer.update(
            {"level_dbm": dbm, "level_dbw": dbm - 30, "level_dbuv": dbuv, "level_dbmv": dbuv - 60, "level_dbv": dbuv - 120}
        )
    return answer


def questions(rng):
    """(value text, unit) pairs: a grid of magnitudes, random ones and zeros."""
    asked = []
    for unit in UNITS:
        if unit.startswith("dB"):
            values = [-150, -60.5, -30, -0.001, 0, 0.25, 18.75, 60, 120.125, 300]
            values += [rng.uniform(-200, 200) for _ in range(40)]
        else:
            values = [10.0**e for e in range(-12, 13, 3)] + [0.001, 1, 75, 8660.254]
            values += [10 ** rng.uniform(-15, 15) for _ in range(40)]
        asked += [(repr(float(v)), unit) for v in values]
    asked += [("0", unit) for unit in ("mW", "W", "uV", "mV", "V")]
    return asked


def check(answer, value, unit, z, worst):
    p_mw = milliwatts(value, unit, z)
    expected = exact_answer(p_mw, z)
    faults = []
    for key in LINEAR_KEYS + DB_KEYS:
        got = answer.get(key)
        want = expected.get(key)
        if want is None:
            if got is not None:
                faults.append(f"{key} is {got}, expected null")
            continue
        if got is None:
            faults.append(f"{key} is null, expected {mp.nstr(want, 17)}")
            continue
        scale = max(abs(want), mpf(1)) if key in DB_KEYS else abs(want)
        error = abs(mpf(got) - want) / scale if scale else abs(mpf(got))
        worst[0] = max(worst[0], error)
        if error > RELATIVE:
            faults.append(f"{key} is {got}, expected {mp.nstr(want, 17)} (error {mp.nstr(error, 3)})")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--seed", type=int, default=20261221)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    asked = questions(rng)
    failures = 0
    compared = 0
    worst = [mpf(0)]
    for z in ("50", "75", "300"):
        lines = "".join(f"{value} {unit}\n" for value, unit in asked)
        run = subprocess.run(
            [args.cli, "--json", "level", "--impedance", z, "-"], input=lines, capture_output=True, text=True
        )
        answers = [json.loads(line) for line in run.stdout.splitlines()]
        if len(answers) != len(asked):
            print(f"at {z} ohm: {len(answers)} answers for {len(asked)} levels", file=sys.stderr)
            return 1
        for (value, unit), answer in zip(asked, answers):
            if "error" in answer:
                print(f"{value} {unit} at {z} ohm refused: {answer}", file=sys.stderr)
                failures += 1
                continue
            for fault in check(answer, value, unit, mpf(z), worst):
                print(f"{value} {unit} at {z} ohm: {fault}", file=sys.stderr)
                failures += 1
            compared += 10
    print(f"{compared} values compared, {failures} off by more than 1e-12, worst {mp.nstr(worst[0], 3)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
