#!/usr/bin/env python3
"""The SQLite extension, loaded by Python's sqlite3 module and by Debian's sqlite3 shell.

    sqlite_test.py --module mod_monvera.so --shell sqlite3 --monvera PROGRAM
"""
import argparse
import os
import random
import sqlite3
import subprocess
import sys
import unittest
from pathlib import Path

ARGUMENTS = None


def connect():
    connection = sqlite3.connect(":memory:")
    connection.enable_load_extension(True)
    connection.load_extension(str(Path(ARGUMENTS.module).with_suffix("")))
    connection.enable_load_extension(False)
    return connection


class Conversions(unittest.TestCase):
    """The cases of the PostgreSQL extension's regression tests, with SQLite's types."""

    @classmethod
    def setUpClass(cls):
        cls.db = connect()

    def convert(self, *arguments):
        placeholders = ", ".join("?" * len(arguments))
        return self.db.execute(f"SELECT monvera_convert({placeholders})", arguments).fetchone()[0]

    def test_every_currency_to_and_from_the_euro(self):
        rows = self.db.execute("SELECT code, monvera_convert(1000, 'EUR', code), monvera_convert(1000, code, 'EUR') "
                               "FROM monvera_currencies ORDER BY code").fetchall()
        self.assertEqual(len(rows), 22)
        self.assertIn(("DEM", "1955.83", "511.29"), rows)
        self.assertIn(("ITL", "1936270.00", "0.52"), rows)
        self.assertIn(("CYP", "585.27", "1708.60"), rows)
        self.assertIn(("BGN", "1955.83", "511.29"), rows)

    def test_the_list(self):
        rows = self.db.execute("SELECT * FROM monvera_currencies").fetchall()
        self.assertEqual(rows[0], ("EUR", "Euro (EUR)", "1", 1999))
        self.assertEqual(rows[1], ("DEM", "Deutsche Mark (DEM)", "1.95583", 1999))
        self.assertEqual(rows[-1], ("BGN", "Bulgarischer Lew (BGN)", "1.95583", 2026))
        self.assertEqual(self.db.execute("SELECT rate, year FROM monvera_currencies WHERE code = 'GRD'").fetchone(),
                         ("340.750", 2001))

    def test_cases(self):
        cases = [
            # amount, arguments, result
            (100, ("DEM", "FRF"), "335.39"),
            (100, ("dem", "itl"), "98999.91"),
            (100, ("LUF", "BEF"), "100.00"),
            ("0.00977915", ("DEM", "EUR"), "0.01"),  # a tie, away from zero
            ("-0.00977915", ("DEM", "EUR"), "-0.01"),
            ("5.23184525", ("DEM", "EUR"), "2.68"),
            ("0.009779149", ("DEM", "EUR"), "0.00"),
            ("1234.5678", ("DEM", "EUR", 0), "631"),
            ("1234.5678", ("DEM", "EUR", 6), "631.224493"),
            (1000, ("DEM", "FRF", 2), "3353.85"),
            (1000, ("DEM", "FRF", 2, 3), "3353.86"),  # the euro amount rounded in between
            (1000, ("DEM", "FRF", 6, 3), "3353.855664"),
            ("2.00", ("EUR", "BGN", 2, None, "recipient"), "3.92"),
            ("-2.00", ("EUR", "BGN", 2, None, "recipient"), "-3.92"),
            ("2.00", ("EUR", "BGN"), "3.91"),
            ("1.5E3", ("DEM", "EUR"), "766.94"),
            ("  100 ", ("DEM", "EUR"), "51.13"),
            ("999999999999999999", ("EUR", "ITL"), "1936269999999999998063.73"),
            ("123.400000000000000000000000", ("DEM", "EUR"), "63.09"),
            (100, ("DEM", "EUR", None, None, None), "51.13"),  # NULL: the defaults
            (100, ("DEM", "ITL", "unit"), "99000"),  # whole lire
            (1234.56, ("DEM", "EUR"), "631.22"),  # a REAL by its shortest text
            (0.1, ("EUR", "DEM", 6), "0.195583"),
            (1e15, ("EUR", "DEM"), "1955830000000000.00"),
            (None, ("DEM", "EUR"), None),
            ("", ("DEM", "EUR"), None),
            (100, (None, "EUR"), None),
        ]
        for amount, arguments, expected in cases:
            with self.subTest(amount=amount, arguments=arguments):
                self.assertEqual(self.convert(amount, *arguments), expected)

    def test_errors_carry_the_programs_message(self):
        cases = [
            ((1, "XYZ", "EUR"), "unbekannte Währung 'XYZ'"),
            ((1, "DEM", "EUR", 7), "--decimals: '7' ist keine Zahl von 0 bis 6"),
            ((1, "DEM", "FRF", 2, 2), "--euro-decimals: '2' ist keine Zahl von 3 bis 18"),
            ((1, "DEM", "EUR", 2, None, "up"), "--rounding: 'up' ist unbekannt (möglich: half-up, recipient)"),
            (("abc", "DEM", "EUR"), "'abc' ist kein gültiger Gleitkommawert"),
            (("1234,56", "DEM", "EUR"), "'1234,56' ist kein gültiger Gleitkommawert"),
            (("1,234.56", "DEM", "EUR"), "'1,234.56' ist kein gültiger Gleitkommawert"),
            (("1\n2", "DEM", "EUR"), "'1\\n2' ist kein gültiger Gleitkommawert"),
            ((float("inf"), "DEM", "EUR"), "'Inf' ist kein gültiger Gleitkommawert"),
            (("12345678901234567890", "DEM", "EUR"),
             "'12345678901234567890' liegt außerhalb der exakten Rechnung (höchstens 18 gültige Ziffern, "
             "Beträge unter 1E19, keine Stelle unter 1E-36)"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                with self.assertRaises(sqlite3.OperationalError) as raised:
                    self.convert(*arguments)
                self.assertEqual(str(raised.exception), message)

    def test_a_column_in_place_with_one_update(self):
        self.db.execute("CREATE TABLE ledger (entry INTEGER, amount)")
        self.db.executemany("INSERT INTO ledger VALUES (?, ?)", [(1, 100), (2, "1955.83"), (3, None), (4, -0.01)])
        self.db.execute("UPDATE ledger SET amount = CAST(monvera_convert(amount, 'DEM', 'EUR') AS REAL)")
        self.assertEqual(self.db.execute("SELECT amount FROM ledger ORDER BY entry").fetchall(),
                         [(51.13,), (1000.0,), (None,), (-0.01,)])
        with self.assertRaises(sqlite3.OperationalError):  # an error stops the statement, nothing kept
            self.db.execute("UPDATE ledger SET amount = monvera_convert(CASE entry WHEN 4 THEN 'x' ELSE amount END, "
                            "'EUR', 'DEM')")
        self.assertEqual(self.db.execute("SELECT amount FROM ledger WHERE entry = 1").fetchone(), (51.13,))
        self.db.execute("DROP TABLE ledger")

    def test_deterministic_and_innocuous_in_a_schema(self):
        db = connect()
        db.execute("PRAGMA trusted_schema = OFF")  # only innocuous functions in the schema
        db.execute("CREATE TABLE t (dm TEXT, eur TEXT GENERATED ALWAYS AS (monvera_convert(dm, 'DEM', 'EUR')))")
        db.execute("CREATE INDEX t_eur ON t (monvera_convert(dm, 'DEM', 'FRF'))")  # needs deterministic
        db.execute("INSERT INTO t (dm) VALUES ('100'), ('1955.83')")
        self.assertEqual(db.execute("SELECT eur FROM t ORDER BY dm").fetchall(), [("51.13",), ("1000.00",)])
        plan = db.execute("EXPLAIN QUERY PLAN SELECT * FROM t WHERE monvera_convert(dm, 'DEM', 'FRF') = '335.39'")
        self.assertIn("USING INDEX t_eur", " ".join(str(row) for row in plan))


class TheProgramAgrees(unittest.TestCase):
    def test_random_amounts_as_text_and_real_match_the_command_line(self):
        generator = random.Random(20260102)
        db = connect()
        codes = [row[0] for row in db.execute("SELECT code FROM monvera_currencies")]
        compared = 0
        for _ in range(40):
            source, target = generator.choice(codes), generator.choice(codes)
            decimals, rounding = generator.randint(0, 6), generator.choice(["half-up", "recipient"])
            euro = generator.choice([None, generator.randint(3, 18)])
            texts = [f"{generator.uniform(-1e6, 1e6):.{generator.randint(0, 6)}f}" for _ in range(300)]
            reals = [generator.uniform(-1e9, 1e9) for _ in range(100)]
            amounts = texts + reals
            query = "SELECT monvera_convert(?, ?, ?, ?, ?, ?)"
            from_sql = [db.execute(query, (a, source, target, decimals, euro, rounding)).fetchone()[0]
                        for a in amounts]
            command = [ARGUMENTS.monvera, "-f", source, "-t", target, "--decimal", ".", "--format", "plain",
                       "--decimals", str(decimals), "--rounding", rounding, "-q"]
            if euro is not None:
                command += ["--euro-decimals", str(euro)]
            lines = "\n".join(texts + [repr(r) for r in reals]) + "\n"
            from_program = subprocess.run(command, input=lines, capture_output=True, text=True,
                                          check=True).stdout.splitlines()
            self.assertEqual(from_sql, from_program, (source, target, decimals, euro, rounding))
            compared += len(amounts)
        self.assertEqual(compared, 16000)


class TheShell(unittest.TestCase):
    """Debian's sqlite3 shell loads the module by its path, and the messages follow LANG."""

    def shell(self, sql, **environment):
        env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
        return subprocess.run([ARGUMENTS.shell, ":memory:", f".load {Path(ARGUMENTS.module).with_suffix('')}", sql],
                              capture_output=True, text=True, env=dict(env, **environment))

    def test_load_and_convert(self):
        result = self.shell("SELECT monvera_convert(100, 'DEM', 'EUR'), monvera_convert('1955.83', 'BGN', 'EUR');")
        self.assertEqual(result.stdout, "51.13|1000.00\n")

    def test_messages_in_the_users_language(self):
        for language, message in (("C", "'abc' ist kein gültiger Gleitkommawert"),
                                  ("en_US.UTF-8", "'abc' is not a valid floating point value"),
                                  ("hr_HR.UTF-8", "'abc' nije valjana vrijednost s pomičnim zarezom"),
                                  ("bg_BG.UTF-8", "'abc' не е валидна стойност с плаваща запетая")):
            with self.subTest(language):
                result = self.shell("SELECT monvera_convert('abc', 'DEM', 'EUR');", LANG=language)
                self.assertIn(message, result.stderr)
                self.assertNotEqual(result.returncode, 0)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--module", required=True)
    parser.add_argument("--shell", required=True)
    parser.add_argument("--monvera", required=True)
    ARGUMENTS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
