#!/usr/bin/env python3
"""The monvera program as users run it: golden files for lines and CSV mode, every exit code
and its message, file outputs that stay untouched on failure, and the progress line on a
pseudo-terminal.

    program_test.py PROGRAM [ARGUMENT …]     (the command that starts monvera)
    PROGRAM_TEST_SELECTION="GoldenFiles …"    runs only those classes or tests
"""
import os
import pty
import select
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GOLDEN = Path(__file__).resolve().parent / "golden"
SOURCES = GOLDEN.parent.parent
COMMAND = []


def run(*arguments, stdin=b"", env=None, cwd=None):
    return subprocess.run(COMMAND + list(arguments), input=stdin, capture_output=True, timeout=60,
                          env=env, cwd=cwd)


def golden(name):
    return (GOLDEN / name).read_bytes()


class GoldenFiles(unittest.TestCase):
    # expected file, arguments (input files are in golden/)
    CASES = [
        ("betraege.DEM-EUR.expected", ["-f", "DEM", "-t", "EUR", "-i", "betraege.txt"]),
        ("buchungen.amount.expected", ["-f", "DEM", "-t", "EUR", "-c", "Betrag", "--header", "--thousands", ".",
                                       "-i", "buchungen.csv"]),
        ("buchungen.plain4.expected", ["-f", "DEM", "-t", "EUR", "-c", "3", "--header", "--format", "plain",
                                       "--decimals", "4", "--thousands", ".", "-i", "buchungen.csv"]),
        ("buchungen.full.expected", ["-f", "DEM", "-t", "EUR", "-c", "3", "--header", "--format", "full",
                                     "--thousands", ".", "-i", "buchungen.csv"]),
        ("komma.expected", ["-f", "DEM", "-t", "EUR", "-c", "amount", "--header", "-d", ",", "--decimal", ".",
                            "--thousands", ",", "-i", "komma.csv"]),
        ("list.expected", ["--list"]),
    ]

    def test_outputs_match_their_golden_files(self):
        for expected, arguments in self.CASES:
            with self.subTest(expected):
                result = run(*arguments, cwd=GOLDEN)
                self.assertEqual(result.stderr, b"")
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout, golden(expected))

    def test_standard_input_gives_the_same_bytes_as_a_file(self):
        result = run("-f", "DEM", "-t", "EUR", stdin=golden("betraege.txt"))
        self.assertEqual(result.stdout, golden("betraege.DEM-EUR.expected"))

    def test_the_users_locale_changes_nothing(self):
        for locale in ("de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8", "C"):
            with self.subTest(locale):
                env = dict(os.environ, LC_ALL=locale, LANG=locale)
                result = run("-f", "DEM", "-t", "EUR", "-c", "Betrag", "--header", "--thousands", ".",
                             "-i", "buchungen.csv", env=env, cwd=GOLDEN)
                self.assertEqual(result.stdout, golden("buchungen.amount.expected"))

    def test_euro_to_euro_keeps_every_byte_of_other_fields(self):
        source = golden("buchungen.csv")
        result = run("-f", "EUR", "-t", "EUR", "-c", "2", "--format", "full", "--header", stdin=source)
        self.assertEqual(result.returncode, 1)  # the texts of column 2 are no amounts
        result = run("-f", "EUR", "-t", "EUR", "-c", "1", "--header", "--decimal", ".", "-k", stdin=source)
        lines = result.stdout.split(b"\r\n")
        self.assertEqual(lines[0], source.split(b"\r\n")[0])
        self.assertIn(b'"Sagt ""Hallo""";1.000.000;4713', result.stdout)
        self.assertIn(b"Kaffee \xe4\xfc (Latin-1);;4714", result.stdout)


class AmountsAsArguments(unittest.TestCase):
    def test_give_one_result_a_line(self):
        result = run("-f", "DEM", "-t", "EUR", "100", "1234,5", "-100", " ")
        self.assertEqual(result.stdout, b"51,13\n631,19\n-51,13\n \n")
        self.assertEqual(result.returncode, 0)

    def test_name_the_argument_that_failed(self):
        result = run("-f", "DEM", "-t", "EUR", "100", "abc", "200")
        self.assertEqual(result.stdout, b"51,13\n")
        self.assertEqual(result.stderr.decode(), "monvera: Argument 2: 'abc' ist kein gültiger Gleitkommawert\n")
        self.assertEqual(result.returncode, 1)


class Errors(unittest.TestCase):
    def test_stop_at_the_first_bad_record_after_writing_those_before(self):
        result = run("-f", "DEM", "-t", "EUR", "-c", "2", "--header", "-i", "fehler.csv", cwd=GOLDEN)
        self.assertEqual(result.stdout, b"Datum;Betrag\n01.01.1999;51,13\n")
        self.assertEqual(result.stderr.decode(),
                         "monvera: fehler.csv:3: Spalte 2: 'abc' ist kein gültiger Gleitkommawert\n")
        self.assertEqual(result.returncode, 1)

    def test_keep_going_empties_bad_fields_reports_each_and_sums_up(self):
        result = run("-f", "DEM", "-t", "EUR", "-c", "2", "--header", "-k", "--thousands", ".",
                     "-i", "fehler.csv", cwd=GOLDEN)
        self.assertEqual(result.stdout, golden("fehler.keep-going.expected"))
        self.assertEqual(result.stderr.decode(), "\n".join([
            "monvera: fehler.csv:3: Spalte 2: 'abc' ist kein gültiger Gleitkommawert",
            "monvera: fehler.csv:4: Spalte 2: der Datensatz hat keine solche Spalte",
            "monvera: fehler.csv:5: Spalte 2: '1.23,4' ist kein gültiger Gleitkommawert",
            "monvera: 3 von 5 Beträgen nicht umgerechnet", ""]))
        self.assertEqual(result.returncode, 1)

    def test_lines_mode_names_standard_input_and_the_line(self):
        result = run("-f", "DEM", "-t", "EUR", "-k", stdin=b"1\nx\n2")
        self.assertEqual(result.stdout, b"0,51\n\n1,02")
        self.assertEqual(result.stderr.decode().splitlines()[0],
                         "monvera: -:2: 'x' ist kein gültiger Gleitkommawert")
        self.assertEqual(result.returncode, 1)

    def test_exact_mode_refuses_what_it_cannot_hold(self):
        result = run("-f", "EUR", "-t", "DEM", "12345678901234567890")
        self.assertIn("'12345678901234567890' liegt außerhalb der exakten Rechnung", result.stderr.decode())
        self.assertEqual(result.returncode, 1)

    def test_usage_errors_exit_2_with_a_hint(self):
        for arguments, message in [
            (["-f", "DEM"], "--from und --to sind nötig"),
            (["-f", "XYZ", "-t", "EUR"], "unbekannte Währung 'XYZ' (--list zeigt alle)"),
            (["-f", "DEM", "-t", "EUR", "--bogus"], "unbekannte Option '--bogus'"),
            (["-f", "DEM", "-t", "EUR", "--rate", "DEM=1.9"],
             "'1.9' ist kein gültiger Kurs für DEM (eine positive Zahl mit Dezimalkomma, höchstens 18 gültige Ziffern)"),
            (["-f", "DEM", "-t", "EUR", "-c", "Nope", "--header", "-i", "fehler.csv"],
             "--column: die Kopfzeile hat keine Spalte 'Nope'"),
        ]:
            with self.subTest(message):
                result = run(*arguments, cwd=GOLDEN)
                self.assertEqual(result.stderr.decode(), f"monvera: {message}\nMehr mit „monvera --help“.\n")
                self.assertEqual(result.returncode, 2)

    def test_input_and_output_failures_exit_3_with_the_systems_reason(self):
        result = run("-f", "DEM", "-t", "EUR", "-i", "/nonexistent/in.txt")
        self.assertEqual(result.stderr.decode(),
                         "monvera: /nonexistent/in.txt: Eingabe kann nicht geöffnet werden: No such file or directory\n")
        self.assertEqual(result.returncode, 3)
        result = run("-f", "DEM", "-t", "EUR", "-o", "/nonexistent/out.txt", stdin=b"1\n")
        self.assertTrue(result.stderr.decode().startswith(
            "monvera: /nonexistent/out.txt: Ausgabe kann nicht angelegt werden: "))
        self.assertEqual(result.returncode, 3)
        if os.path.exists("/dev/full"):
            with open("/dev/full", "wb") as full:
                result = subprocess.run(COMMAND + ["-f", "DEM", "-t", "EUR", "1"], stdout=full,
                                        stderr=subprocess.PIPE, timeout=60)
            self.assertEqual(result.stderr.decode(), "monvera: -: Schreiben fehlgeschlagen: No space left on device\n")
            self.assertEqual(result.returncode, 3)


class FileOutput(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = Path(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_replaces_its_target_only_when_the_run_succeeds(self):
        target = self.path / "out.csv"
        target.write_bytes(b"old\n")
        target.chmod(0o640)
        failed = run("-f", "DEM", "-t", "EUR", "-c", "2", "--header", "-i", str(GOLDEN / "fehler.csv"),
                     "-o", str(target))
        self.assertEqual(failed.returncode, 1)
        self.assertEqual(target.read_bytes(), b"old\n")
        self.assertEqual(sorted(p.name for p in self.path.iterdir()), ["out.csv"])  # no temporary left
        done = run("-f", "DEM", "-t", "EUR", "-i", str(GOLDEN / "betraege.txt"), "-o", str(target))
        self.assertEqual(done.returncode, 0)
        self.assertEqual(target.read_bytes(), golden("betraege.DEM-EUR.expected"))
        self.assertEqual(target.stat().st_mode & 0o777, 0o640)
        self.assertEqual(sorted(p.name for p in self.path.iterdir()), ["out.csv"])

    def test_refuses_to_overwrite_its_input(self):
        source = self.path / "in.txt"
        source.write_bytes(b"100\n")
        for output in (str(source), str(self.path / "." / "in.txt")):
            result = run("-f", "DEM", "-t", "EUR", "-i", str(source), "-o", output)
            self.assertEqual(result.returncode, 2)
            self.assertIn("--output nennt die Eingabedatei", result.stderr.decode())
        self.assertEqual(source.read_bytes(), b"100\n")


class Progress(unittest.TestCase):
    def run_on_terminal(self, *arguments):
        """Runs with standard error on a pseudo-terminal; returns (stdout, what the terminal got)."""
        leader, follower = pty.openpty()
        with tempfile.TemporaryFile() as out:
            process = subprocess.Popen(COMMAND + list(arguments), stdout=out, stderr=follower,
                                       stdin=subprocess.DEVNULL)
            os.close(follower)
            shown = b""
            while True:
                ready, _, _ = select.select([leader], [], [], 30)
                if not ready:
                    break
                try:
                    chunk = os.read(leader, 4096)
                except OSError:  # the terminal closed with the process
                    break
                if not chunk:
                    break
                shown += chunk
            process.wait(timeout=60)
            os.close(leader)
            out.seek(0)
            return out.read(), shown, process.returncode

    def test_shows_a_line_on_a_terminal_and_clears_it_at_the_end(self):
        with tempfile.NamedTemporaryFile(suffix=".txt") as source:
            source.write(b"1234,56\n" * 200_000)
            source.flush()
            stdout, shown, code = self.run_on_terminal("-f", "DEM", "-t", "EUR", "-i", source.name)
            self.assertEqual(code, 0)
            self.assertEqual(stdout, b"631,22\n" * 200_000)
            self.assertTrue(shown.startswith(b"\r0 %"), shown[:40])
            self.assertTrue(shown.endswith(b"\r\x1b[K"), shown[-40:])
            quiet_stdout, quiet_shown, _ = self.run_on_terminal("-q", "-f", "DEM", "-t", "EUR", "-i", source.name)
            self.assertEqual(quiet_shown, b"")
            self.assertEqual(quiet_stdout, stdout)

    def test_never_shows_when_standard_error_is_no_terminal(self):
        with tempfile.NamedTemporaryFile(suffix=".txt") as source:
            source.write(b"1\n" * 10_000)
            source.flush()
            result = run("-f", "DEM", "-t", "EUR", "-i", source.name)
            self.assertEqual(result.stderr, b"")


class Documentation(unittest.TestCase):
    def long_options(self):
        import re
        return sorted(set(re.findall(r"--[a-z-]+", run("--help").stdout.decode())))

    def test_manual_page_and_completion_know_every_option_of_the_help(self):
        manual = (SOURCES / "monvera.1").read_text()
        completion = (SOURCES / "monvera.bash-completion").read_text()
        options = self.long_options()
        self.assertIn("--euro-decimals", options)
        for option in options:
            with self.subTest(option):
                self.assertIn(option.replace("-", "\\-"), manual)
                self.assertIn(option, completion)

    def test_manual_page_renders_without_warnings(self):
        result = subprocess.run(["man", "--warnings", "-l", str(SOURCES / "monvera.1")], capture_output=True,
                                env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"), timeout=60)
        self.assertEqual(result.stderr.decode(), "")
        self.assertIn("977,92", result.stdout.decode())

    def test_completion_offers_currency_codes_and_options(self):
        def completed(*words):
            script = (f"source {SOURCES / 'monvera.bash-completion'}; COMP_WORDS=(monvera {' '.join(words)});"
                      f" COMP_CWORD={len(words)}; _monvera; echo ${{COMPREPLY[@]}}")
            return subprocess.run(["bash", "-c", script], capture_output=True, text=True, timeout=60).stdout.split()
        self.assertEqual(completed("-f", "d"), ["DEM"])
        self.assertEqual(completed("--arithmetic", "e"), ["exact"])
        self.assertIn("--keep-going", completed("--k"))


if __name__ == "__main__":
    COMMAND = sys.argv[1:]
    if not COMMAND:
        sys.exit(__doc__)
    # PROGRAM_TEST_SELECTION names the classes or tests to run, where not all of them apply.
    unittest.main(argv=sys.argv[:1] + os.environ.get("PROGRAM_TEST_SELECTION", "").split(), verbosity=1)
