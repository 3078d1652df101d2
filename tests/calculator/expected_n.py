#!/usr/bin/env python3
"""Works out N for slider positions apart from the program, for the literal
values in ControlWndTest's WorkedRowsThroughTheSliders. No test runs this.

    python3 tests/calculator/expected_n.py K,R,O,TYPE1,TYPE2 ...

K is the number of items, R and O the alpha sliders' positions (whole percent),
TYPE1 and TYPE2 the error-rate and power sliders' positions (1-based). For each
it prints the bound x in doubles (the steps and their order as the program
takes them) and in 50 digits, N = ceil(x), how far x is from a whole number
(keep clear of rows where that is tiny: the ceiling would be fragile), and
whether one unit more or less in the last written digit of either quantile
moves N. It first checks itself against known worked values.
"""

import math
import sys
from decimal import Decimal, getcontext

getcontext().prec = 50

# The quantiles as published, in slider order.
ERROR_RATES = [(".20", "1.282"), (".10", "1.645"), (".05", "1.96"), (".025", "2.24"),
               (".01", "2.576"), (".001", "3.2905")]
POWERS = [(".60", "0.253"), (".65", "0.385"), (".70", "0.524"), (".75", "0.674"),
          (".80", "0.842"), (".85", "1.036"), (".90", "1.282"), (".95", "1.645")]

# k, r, o, Type I position, power position, N.
KNOWN = [(2, 70, 80, 2, 8, 266), (100, 20, 80, 2, 8, 14), (10, 70, 80, 3, 5, 109),
         (20, 80, 90, 3, 5, 37), (3, 60, 70, 4, 4, 310), (5, 50, 60, 5, 7, 750),
         (100, 1, 99, 1, 1, 3), (2, 1, 2, 6, 8, 945341)]


def bound_in_doubles(k, r, o, z1, z2):
    a = float(2 * k) / float(k - 1)
    s = z1 + z2
    num = a * (s * s)
    q = (1.0 - o / 100.0) / (1.0 - r / 100.0)
    den = math.log(q) ** 2
    return num / den + 2.0


def bound_in_decimals(k, r, o, z1, z2):
    s = Decimal(z1) + Decimal(z2)
    q = (1 - Decimal(o) / 100) / (1 - Decimal(r) / 100)
    return Decimal(2 * k) / Decimal(k - 1) * s * s / q.ln() ** 2 + 2


def last_digit(text):
    return 10.0 ** -len(text.split(".")[1])


def report(k, r, o, type1, type2):
    z1 = ERROR_RATES[type1 - 1][1]
    z2 = POWERS[type2 - 1][1]
    x = bound_in_doubles(k, r, o, float(z1), float(z2))
    exact = bound_in_decimals(k, r, o, z1, z2)
    n = math.ceil(x)
    clearance = min(x - math.floor(x), math.ceil(x) - x)
    moves = []
    for d1, d2 in ((last_digit(z1), 0), (-last_digit(z1), 0),
                   (0, last_digit(z2)), (0, -last_digit(z2))):
        moved = bound_in_doubles(k, r, o, float(z1) + d1, float(z2) + d2)
        moves.append(math.ceil(moved) != n)
    agree = math.ceil(exact) == n
    print(f"k={k} r={r} o={o} Type1={ERROR_RATES[type1 - 1][0]} Type2={POWERS[type2 - 1][0]}: "
          f"x={x!r} exact={exact:.15f} N={n} clearance={clearance:.3g} "
          f"{'agrees' if agree else 'DISAGREES'} "
          f"{'last digits move N' if all(moves) else 'a last digit leaves N'}")
    return n


def main(args):
    for *row, n in KNOWN:
        if math.ceil(bound_in_doubles(*row[:3], float(ERROR_RATES[row[3] - 1][1]),
                                      float(POWERS[row[4] - 1][1]))) != n:
            sys.exit(f"known row {row} does not give {n}")
    for arg in args:
        report(*(int(part) for part in arg.split(",")))


if __name__ == "__main__":
    main(sys.argv[1:])
