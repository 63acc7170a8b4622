#!/usr/bin/env python3
"""Exact mode against an independent reference: Python's exact rationals, rounded half away
from zero, for random amounts and for constructed ties, between every pair of currencies.

    exact_reference_test.py PROGRAM [ARGUMENT …]     (the command that starts monvera)
"""
import random
import subprocess
import sys
import unittest
from fractions import Fraction

COMMAND = []
SEED = 20261216


def parse_decimal(text):
    """A rate or amount text with a decimal comma, as a Fraction."""
    return Fraction(text.replace(",", "."))


def decimal_text(value, places):
    """An exact decimal Fraction written with a decimal comma (it must have at most `places`)."""
    scaled = value * 10 ** places
    assert scaled.denominator == 1, value
    sign = "-" if scaled < 0 else ""
    digits = str(abs(scaled.numerator)).rjust(places + 1, "0")
    return sign + (digits[:-places] + "," + digits[-places:] if places else digits)


def round_half_away(value, places):
    """The multiple of 10^-places nearest to value, ties away from zero."""
    unit = Fraction(1, 10 ** places)
    units = (abs(value) / unit + Fraction(1, 2)).__floor__()
    return (units if value >= 0 else -units) * unit


def round_for_recipient(value, places):
    """Up by one unit of 10^-places, away from zero, when the next digit is not zero."""
    scaled = abs(value) * 10 ** (places + 1)
    units, next_digit = divmod(scaled.__floor__(), 10)
    units += 1 if next_digit else 0
    return (units if value >= 0 else -units) * Fraction(1, 10 ** places)


WHOLE_UNITS = {"ITL", "ESP", "BEF", "LXG", "PTE", "GRD"}


def amount_format(value, places, rounding=round_half_away):
    rounded = rounding(value, places)
    digits = str(abs((rounded * 10 ** places).numerator)).rjust(places + 1, "0")
    integer, decimals = digits[:len(digits) - places], digits[len(digits) - places:]
    grouped = ""
    for i, digit in enumerate(integer):
        if i and (len(integer) - i) % 3 == 0:
            grouped += "."
        grouped += digit
    sign = "-" if rounded < 0 else ""
    return sign + grouped + ("," + decimals if places else "")


def leading_position(magnitude):
    position = len(str(magnitude.numerator)) - len(str(magnitude.denominator))
    while Fraction(10) ** position > magnitude:
        position -= 1
    while Fraction(10) ** (position + 1) <= magnitude:
        position += 1
    return position


def full_format(value, significant=15):
    if value == 0:
        return "0"
    position = leading_position(abs(value))
    rounded = round_half_away(abs(value) / Fraction(10) ** (position - significant + 1), 0)
    digits = str(rounded.numerator)
    if len(digits) > significant:
        digits, position = digits[:-1], position + 1
    digits = digits.rstrip("0") or "0"
    sign = "-" if value < 0 else ""
    if -4 <= position < significant:
        if position < 0:
            return sign + "0," + "0" * (-position - 1) + digits
        integer = digits[:position + 1].ljust(position + 1, "0")
        rest = digits[position + 1:]
        return sign + integer + ("," + rest if rest else "")
    mantissa = digits[0] + ("," + digits[1:] if len(digits) > 1 else "")
    return sign + mantissa + "E" + ("-" if position < 0 else "") + str(abs(position))


def currencies():
    listing = subprocess.run(COMMAND + ["--list"], capture_output=True, check=True, text=True).stdout
    table = {}
    for line in listing.splitlines():
        code, *_, rate, year = line.split()
        table[code] = parse_decimal(rate)
    return table


def tie_euro_amount(rate, places, rng):
    """A euro amount j with j × rate exactly halfway between two multiples of 10^-places, if the
    rate's digits allow one."""
    scaled = rate
    exponent = 0
    while scaled.denominator != 1:
        scaled *= 10
        exponent -= 1
    significand = scaled.numerator
    if significand % 2 == 0 or significand % 5 == 0:
        return None
    below = rng.randint(2, 5)  # digits below the kept place: the first a 5, the rest zeros
    modulus = 10 ** below
    units = (5 * 10 ** (below - 1) * pow(significand, -1, modulus)) % modulus + modulus * rng.randint(0, 10 ** 5)
    decimals = below + places + exponent
    return Fraction(units, 10 ** decimals) if decimals >= 0 else Fraction(units * 10 ** -decimals)


def amounts_for(rate_from, rate_to, places, rng):
    """Random amounts of up to six decimals, and exact ties of the shown result."""
    amounts = []
    for _ in range(25):
        decimals = rng.randint(0, 6)
        amounts.append(Fraction(rng.randint(-10 ** rng.randint(1, 11), 10 ** rng.randint(1, 11)), 10 ** decimals))
    for _ in range(4):  # 18 significant digits, up to the top of the range
        amounts.append(Fraction(rng.randint(10 ** 17, 10 ** 18 - 1)) / Fraction(10) ** rng.randint(-1, 18))
    for _ in range(8):
        euros = (Fraction(rng.randint(0, 10 ** 6)) + Fraction(1, 2)) / 10 ** places if rate_to == 1 \
            else tie_euro_amount(rate_to, places, rng)
        if euros is not None:
            amounts.append(euros * rate_from * rng.choice((1, -1)))
    return amounts


def places_of(value):
    places = 0
    while (value * 10 ** places).denominator != 1:
        places += 1
    return places


def convert(arguments, amounts):
    text = "".join(decimal_text(a, places_of(a)) + "\n" for a in amounts)
    result = subprocess.run(COMMAND + arguments, input=text.encode(), capture_output=True, timeout=60)
    if result.returncode != 0:
        raise AssertionError(f"{arguments}: exit {result.returncode}: {result.stderr.decode()}")
    return result.stdout.decode().splitlines()


class ExactMode(unittest.TestCase):
    def test_matches_exact_rationals_for_every_pair_of_currencies(self):
        rng = random.Random(SEED)
        rates = currencies()
        checked = 0
        for source, rate_from in rates.items():
            for target, rate_to in rates.items():
                places = rng.randint(0, 6)
                euro_decimals = rng.choice((None, 3, 4, 15, 18))
                if source == "EUR" or target == "EUR":
                    euro_decimals = None
                amounts = amounts_for(rate_from, rate_to, places, rng)
                arguments = ["-f", source, "-t", target, "--decimals", str(places)]
                if euro_decimals:
                    arguments += ["--euro-decimals", str(euro_decimals)]

                def exact(a):
                    euros = a / rate_from
                    if euro_decimals:
                        euros = round_half_away(euros, euro_decimals)
                    return euros * rate_to

                shown = convert(arguments, amounts)
                full = convert(arguments + ["--format", "full"], amounts)
                for amount, text, full_text in zip(amounts, shown, full, strict=True):
                    value = exact(amount)
                    self.assertEqual(text, amount_format(value, places), f"{arguments} {amount}")
                    self.assertEqual(full_text, full_format(value), f"{arguments} {amount}")
                    checked += 1
        self.assertGreater(checked, 10_000)

    def test_recipient_rounding_and_each_currencys_unit_match_exact_rationals(self):
        rng = random.Random(SEED + 1)
        rates = currencies()
        checked = 0
        for source, rate_from in rates.items():
            for target, rate_to in rates.items():
                places = 0 if target in WHOLE_UNITS else 2
                amounts = amounts_for(rate_from, rate_to, places, rng)
                if rate_from == rate_to:  # the result is the amount: the next digit's edges exactly
                    unit = Fraction(1, 10 ** places)
                    amounts += [sign * (7 * unit + edge) for sign in (1, -1) for edge in
                                (unit / 10, unit / 10 - unit / 10 ** 6, unit / 100, unit * 9 / 10, Fraction(0))]
                arguments = ["-f", source, "-t", target, "--decimals", "unit", "--rounding", "recipient"]
                shown = convert(arguments, amounts)
                for amount, text in zip(amounts, shown, strict=True):
                    value = amount / rate_from * rate_to
                    self.assertEqual(text, amount_format(value, places, round_for_recipient), f"{arguments} {amount}")
                    checked += 1
        self.assertGreater(checked, 10_000)

    def test_rounds_the_ties_the_law_names(self):
        self.assertEqual(convert(["-f", "EUR", "-t", "DEM"], [Fraction(500)]), ["977,92"])
        self.assertEqual(convert(["-f", "FRF", "-t", "DEM"], [Fraction("8.40")]), ["2,50"])
        self.assertEqual(convert(["-f", "FRF", "-t", "DEM", "--euro-decimals", "3"], [Fraction("8.40")]), ["2,51"])
        self.assertEqual(convert(["-f", "ITL", "-t", "DEM"], [Fraction(1084)]), ["1,09"])
        self.assertEqual(convert(["-f", "ITL", "-t", "DEM", "--euro-decimals", "3"], [Fraction(1084)]), ["1,10"])


if __name__ == "__main__":
    COMMAND = sys.argv[1:]
    if not COMMAND:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1], verbosity=1)
