"""Compares the core's uncoded error rates with mpmath at 50 digits.

Usage: compare_with_mpmath.py DRIVER [--seed S]

Asks DRIVER for the symbol and bit error rate of every constellation over a
grid of MER values and at seeded random ones, and for the MER each needs for
a range of target bit error rates. A rate above 1e-300 must agree to a
relative 1e-9, a smaller one must be below 1e-290; a required MER must lie
within 1e-6 dB of the root.
"""

import argparse
import random
import subprocess
import sys
import time

from mpmath import mp, mpf, erfc, sqrt, sin, pi, log10

mp.dps = 50

# Name, bits per symbol, shape; in the order of the core's items.
CONSTELLATIONS = [
    ("QPSK", 2, "square"),
    ("8-PSK", 3, "psk"),
    ("16-QAM", 4, "square"),
    ("32-QAM", 5, "cross"),
    ("64-QAM", 6, "square"),
    ("128-QAM", 7, "cross"),
    ("256-QAM", 8, "square"),
    ("512-QAM", 9, "cross"),
    ("1024-QAM", 10, "square"),
    ("2048-QAM", 11, "cross"),
    ("4096-QAM", 12, "square"),
]

RELATIVE = mpf("1e-9")
SMALLEST_COMPARED = mpf("1e-300")
MER_TOLERANCE = mpf("1e-6")


def q(x):
    return erfc(x / sqrt(2)) / 2


def rates(bits, shape, mer):
    """SER and BER straight from the textbook formulas, 1 - (1 - p)^2 included."""
    g = mpf(10) ** (mer / 10)
    m = mpf(2) ** bits
    if shape == "psk":
        ser = 2 * q(sqrt(2 * g) * sin(pi / m))
        return ser, ser / 3
    tail = q(sqrt(3 * g / (m - 1)))
    if shape == "square":
        # The subtraction cancels the digits of a small rate: carry them too,
        # as far as rates that are compared at all.
        with mp.workdps(mp.dps + min(-int(log10(tail)), 400)):
            ser = 1 - (1 - 2 * (1 - 1 / sqrt(m)) * tail) ** 2
    else:
        # The four-neighbour bound passes 1 at a low MER; a probability does not.
        ser = min(4 * tail, mpf(1))
    return ser, 4 / mpf(bits) * (1 - 1 / sqrt(m)) * tail


def required(bits, shape, target):
    """The MER where the BER falls to target, by bisection at 50 digits; None for any MER."""
    low, high = mpf(-400), mpf(400)
    if rates(bits, shape, low)[1] <= target:
        return None
    for _ in range(120):
        middle = (low + high) / 2
        if rates(bits, shape, middle)[1] > target:
            low = middle
        else:
            high = middle
    return (low + high) / 2


def rate_differs(ours, exact):
    if exact > SMALLEST_COMPARED:
        return abs(ours - exact) > RELATIVE * exact
    return ours > mpf("1e-290")


def shown(exact):
    if isinstance(exact, str):
        return exact
    if isinstance(exact, tuple):
        return " ".join(mp.nstr(x, 17) for x in exact)
    return mp.nstr(exact, 17)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("driver")
    parser.add_argument("--seed", type=int, default=21)
    args = parser.parse_args()
    rng = random.Random(args.seed)

    started = time.time()
    cases = []
    for index, (name, bits, shape) in enumerate(CONSTELLATIONS):
        # Every quarter dB from -20 to 80 dB (exact in binary), then random MERs.
        mers = [step / 4 for step in range(-80, 321)] + [rng.uniform(-30, 90) for _ in range(60)]
        for mer in mers:
            cases.append(("rates", index, repr(mer), rates(bits, shape, mpf(mer))))
        for target in [0.49, 0.3, 0.2, 0.1, 1e-2, 1e-4, 1e-6, 1e-8, 1e-9, 1e-12, 1e-30, 1e-100, 1e-300]:
            cases.append(("required", index, repr(target), required(bits, shape, mpf(target))))
    generated = time.time()

    questions = "".join(f"{command} {index} {number}\n" for command, index, number, _ in cases)
    run = subprocess.run([args.driver], input=questions, capture_output=True, text=True, check=False)
    if run.returncode != 0:
        print(f"driver failed with status {run.returncode}: {run.stderr}")
        return 1
    answers = run.stdout.split("\n")[:-1]
    if len(answers) != len(cases):
        print(f"driver gave {len(answers)} answers to {len(cases)} questions")
        return 1

    failures = []
    worst = mpf(0)
    compared = 0
    for (command, index, number, exact), answer in zip(cases, answers):
        name = CONSTELLATIONS[index][0]
        question = f"{command} {name} {number}"
        if command == "rates":
            if answer == "error":
                failures.append((question, answer, exact))
                continue
            ser, ber = (mpf(word) for word in answer.split())
            for ours, right in zip((ser, ber), exact):
                if right > SMALLEST_COMPARED:
                    compared += 1
                    worst = max(worst, abs(ours - right) / right)
                if rate_differs(ours, right):
                    failures.append((question, answer, exact))
                    break
        else:
            if exact is None:
                if answer != "any":
                    failures.append((question, answer, "any"))
            elif answer in ("any", "error") or abs(mpf(answer) - exact) > MER_TOLERANCE:
                failures.append((question, answer, exact))

    print(f"{len(cases)} questions over {len(CONSTELLATIONS)} constellations, {compared} rates above 1e-300 compared")
    print(f"worst relative difference of a rate: {mp.nstr(worst, 3)} (allowed {mp.nstr(RELATIVE, 1)})")
    print(f"mpmath {generated - started:.1f} s, driver {time.time() - generated:.1f} s")
    for question, answer, exact in failures[:20]:
        print(f"DIFFERENT: {question}\n  ours:   {answer}\n  mpmath: {shown(exact)}")
    if failures:
        print(f"{len(failures)} answers differ from mpmath")
        return 1
    print("every answer agrees with mpmath")
    return 0


if __name__ == "__main__":
    sys.exit(main())
