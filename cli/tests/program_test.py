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
MANUAL_PAGES = ("man/monvera.1", "man/de/monvera.1")
COMMAND = []


# The messages are German, the source language, whatever the machine's locale says; the tests
# of other languages set their own.
SOURCE_LANGUAGE = {name: value for name, value in os.environ.items()
                   if name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}


def run(*arguments, stdin=b"", env=None, cwd=None):
    return subprocess.run(COMMAND + list(arguments), input=stdin, capture_output=True, timeout=60,
                          env=SOURCE_LANGUAGE if env is None else env, cwd=cwd)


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
        # Pensions paid by the recipient's rule, beside the amounts in BGN: a BOM, CRLF, quoted
        # header and fields, a bad amount (kept going), a blank one, a negative one.
        ("renten.add-column.expected", ["-f", "BGN", "-t", "EUR", "-c", "2", "--header", "--add-column",
                                        "--rounding", "recipient", "--thousands", ".", "-k", "-i", "renten.csv"]),
        # A bank export: a preamble, a header, a quoted line break, and two columns by name and number.
        ("kontoauszug.expected", ["-f", "DEM", "-t", "EUR", "--skip", "3", "--header", "-c", "Soll", "-c", "5",
                                  "-c", "Saldo", "--thousands", ".", "-i", "kontoauszug.csv"]),
    ]

    def test_outputs_match_their_golden_files(self):
        for expected, arguments in self.CASES:
            with self.subTest(expected):
                result = run(*arguments, cwd=GOLDEN)
                if "-k" not in arguments:
                    self.assertEqual(result.stderr, b"")
                    self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout, golden(expected))

    def test_standard_input_gives_the_same_bytes_as_a_file(self):
        result = run("-f", "DEM", "-t", "EUR", stdin=golden("betraege.txt"))
        self.assertEqual(result.stdout, golden("betraege.DEM-EUR.expected"))

    def test_the_users_locale_changes_nothing(self):
        for locale in ("de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8", "C"):
            with self.subTest(locale):
                env = dict(SOURCE_LANGUAGE, LC_ALL=locale, LANG=locale)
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

    def test_sum_up_with_keep_going_like_the_other_modes(self):
        result = run("-f", "DEM", "-t", "EUR", "-k", "100", ",", "-,", "200")
        self.assertEqual(result.stdout, b"51,13\n\n\n102,26\n")
        self.assertEqual(result.stderr.decode(), "\n".join([
            "monvera: Argument 2: ',' ist kein gültiger Gleitkommawert",
            "monvera: Argument 3: '-,' ist kein gültiger Gleitkommawert",
            "monvera: 2 von 4 Beträgen nicht umgerechnet", ""]))
        self.assertEqual(result.returncode, 1)

    def test_round_for_the_recipient_and_to_each_currencys_unit(self):
        result = run("-f", "BGN", "-t", "EUR", "--rounding", "recipient", "1000", "-1000", "1,95583")
        self.assertEqual(result.stdout, b"511,30\n-511,30\n1,00\n")
        self.assertEqual(run("-f", "BGN", "-t", "EUR", "1000").stdout, b"511,29\n")
        result = run("-f", "DEM", "-t", "ITL", "--decimals", "unit", "100", "-t", "ESP")
        self.assertEqual(result.stdout, b"8.507\n")
        self.assertEqual(run("-f", "EUR", "-t", "FIM", "--decimals", "unit", "1").stdout, b"5,95\n")
        self.assertEqual(run("-f", "EUR", "-t", "PTE", "--decimals", "unit", "1").stdout, b"200\n")

    def test_give_every_digit_of_large_exact_results(self):
        result = run("-f", "EUR", "-t", "ITL", "999999999999999999")
        self.assertEqual(result.stdout, b"1.936.269.999.999.999.998.063,73\n")
        result = run("-f", "DEM", "-t", "ITL", "--euro-decimals", "18", "999999999999999999")
        self.assertEqual(result.stdout, b"989.999.130.803.801.965.438,58\n")

    def test_name_the_argument_that_failed(self):
        result = run("-f", "DEM", "-t", "EUR", "100", "abc", "200")
        self.assertEqual(result.stdout, b"51,13\n")
        self.assertEqual(result.stderr.decode(), "monvera: Argument 2: 'abc' ist kein gültiger Gleitkommawert\n")
        self.assertEqual(result.returncode, 1)


class Languages(unittest.TestCase):
    """Messages, the list and the help in each language, the system's reasons included (which
    need the locale itself: generated here, as the C library reads it through LOCPATH)."""
    LANGUAGES = {"de": "de_DE", "en": "en_US", "hr": "hr_HR", "bg": "bg_BG"}

    @classmethod
    def setUpClass(cls):
        cls.locales = tempfile.TemporaryDirectory()
        subprocess.run([str(SOURCES.parent / "tests" / "support" / "generate-locales.sh"), cls.locales.name,
                        *cls.LANGUAGES.values()], check=True, capture_output=True, timeout=300)

    @classmethod
    def tearDownClass(cls):
        cls.locales.cleanup()

    def environment(self, locale):
        return dict(SOURCE_LANGUAGE, LANG=f"{locale}.UTF-8", LOCPATH=self.locales.name)

    def test_messages_and_system_reasons_in_each_language(self):
        for language, locale in self.LANGUAGES.items():
            with self.subTest(language):
                env = self.environment(locale)
                stderr = b"".join(run(*arguments, env=env, cwd=GOLDEN).stderr for arguments in (
                    ["-f", "XYZ", "-t", "EUR", "1"],
                    ["-f", "DEM", "-t", "EUR", "-c", "2", "--header", "-k", "-i", "fehler.csv"],
                    ["-f", "DEM", "-t", "EUR", "-i", "/nonexistent/betraege.txt"]))
                self.assertEqual(stderr.decode(), golden(f"messages.{language}.expected").decode())

    def test_the_list_names_currencies_in_each_language(self):
        for language, locale in self.LANGUAGES.items():
            with self.subTest(language):
                expected = "list.expected" if language == "de" else f"list.{language}.expected"
                self.assertEqual(run("--list", env=self.environment(locale)).stdout, golden(expected))

    def test_only_messages_follow_the_language(self):
        for language, locale in self.LANGUAGES.items():
            with self.subTest(language):
                env = dict(self.environment(locale), LC_NUMERIC=f"{locale}.UTF-8")
                result = run("-f", "DEM", "-t", "EUR", "-c", "Betrag", "--header", "--thousands", ".",
                             "-i", "buchungen.csv", env=env, cwd=GOLDEN)
                self.assertEqual(result.stdout, golden("buchungen.amount.expected"))
                help_text = run("--help", env=env).stdout.decode()
                self.assertTrue(help_text.startswith({"de": "Aufruf", "en": "Usage", "hr": "Uporaba",
                                                      "bg": "Употреба"}[language]), help_text[:40])
                # every option's help too, not only the head
                self.assertEqual("Voreinstellung" in help_text, language == "de")
                self.assertIn({"de": "Währung der Beträge", "en": "currency of the amounts", "hr": "valuta iznosa",
                               "bg": "валута на сумите"}[language], help_text)

    def test_language_and_c_locale_choose_as_gettext_does(self):
        env = self.environment("de_DE")
        self.assertIn("nepoznata valuta", run("-f", "X", "-t", "EUR", env=dict(env, LANGUAGE="hr")).stderr.decode())
        self.assertIn("unbekannte Währung", run("-f", "X", "-t", "EUR", env=dict(env, LANG="C",
                                                                                 LANGUAGE="hr")).stderr.decode())
        self.assertIn("unknown currency", run("-f", "X", "-t", "EUR", env=dict(env, LC_ALL="en_IE.UTF-8")).stderr.decode())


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

    def test_an_unclosed_quote_anywhere_stops_where_it_opened(self):
        result = run("-f", "DEM", "-t", "EUR", "-c", "1", "--header", "-i", "offen.csv", cwd=GOLDEN)
        self.assertEqual(result.stdout, b"Betrag;Text\n")
        self.assertEqual(result.stderr.decode(),
                         "monvera: offen.csv:2: Spalte 2: das Anführungszeichen des Feldes wird nicht geschlossen\n")
        self.assertEqual(result.returncode, 1)
        kept = run("-f", "DEM", "-t", "EUR", "-c", "1", "--header", "-k", "-i", "offen.csv", cwd=GOLDEN)
        self.assertEqual(kept.stdout, golden("offen.csv"))  # nothing lost
        self.assertEqual(kept.returncode, 1)

    def test_positions_are_the_lines_records_start_on(self):
        source = b'Text;Betrag\n"zwei\nZeilen";abc\nx;1\n"\n\n";1.2\n'
        result = run("-f", "DEM", "-t", "EUR", "-c", "2", "--header", "-k", stdin=source)
        self.assertEqual(result.stderr.decode().splitlines()[:2], [
            "monvera: -:2: Spalte 2: 'abc' ist kein gültiger Gleitkommawert",
            "monvera: -:5: Spalte 2: '1.2' ist kein gültiger Gleitkommawert"])

    def test_quoted_texts_show_control_characters_escaped(self):
        result = run("-f", "DEM", "-t", "EUR", "-c", "1", stdin=b'"a\r\nb\x1b[2J\tc"\n')
        self.assertEqual(result.stderr.decode(),
                         "monvera: -:1: Spalte 1: 'a\\r\\nb\\x1b[2J\\tc' ist kein gültiger Gleitkommawert\n")

    def test_a_named_column_needs_a_header_record(self):
        result = run("-f", "DEM", "-t", "EUR", "-c", "Betrag", "--header", stdin=b"")
        self.assertEqual(result.stderr.decode(), "monvera: --column: die Eingabe hat keine Kopfzeile, die Spalte "
                         "'Betrag' zu finden\nMehr mit „monvera --help“.\n")
        self.assertEqual(result.returncode, 2)
        self.assertEqual(run("-f", "DEM", "-t", "EUR", "-c", "2", "--header", stdin=b"").returncode, 0)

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
            (["-f", "DEM", "-t", "EUR", "-c", "2", "fehler.csv"],
             "Beträge als Argumente gehen nicht zusammen mit --column; eine Datei liest „-i fehler.csv“"),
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
                                        stderr=subprocess.PIPE, timeout=60, env=SOURCE_LANGUAGE)
            self.assertEqual(result.stderr.decode(), "monvera: -: Schreiben fehlgeschlagen: No space left on device\n")
            self.assertEqual(result.returncode, 3)
            for arguments in (["--list"], ["--help"], ["--version"]):
                with open("/dev/full", "wb") as full:
                    result = subprocess.run(COMMAND + arguments, stdout=full, stderr=subprocess.PIPE, timeout=60)
                self.assertEqual(result.returncode, 3, arguments)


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


class OutputTargets(unittest.TestCase):
    """-o as GNU tools treat it, tried in a scratch folder as an unprivileged user where it matters."""
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = Path(self.folder.name)
        self.path.chmod(0o777)

    def tearDown(self):
        self.folder.cleanup()

    def run_unprivileged(self, *arguments):
        """As nobody when run as root (root may write anything), with a copy of the program."""
        if os.geteuid() != 0:
            return run(*arguments)
        program = self.path / Path(COMMAND[-1]).name
        if not program.exists():
            program.write_bytes(Path(COMMAND[-1]).read_bytes())
            program.chmod(0o755)
        command = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] + COMMAND[:-1] + [str(program)]
        return subprocess.run(command + list(arguments), capture_output=True, timeout=60, cwd=self.path,
                              env=SOURCE_LANGUAGE)

    def test_writes_through_a_symbolic_link_and_keeps_it(self):
        target = self.path / "real.txt"
        target.write_bytes(b"old\n")
        target.chmod(0o640)
        link = self.path / "link.txt"
        link.symlink_to(target.name)
        result = run("-f", "DEM", "-t", "EUR", "-o", str(link), "100")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(link.is_symlink())
        self.assertEqual(target.read_bytes(), b"51,13\n")
        self.assertEqual(target.stat().st_mode & 0o777, 0o640)
        self.assertEqual(sorted(p.name for p in self.path.iterdir()), ["link.txt", "real.txt"])

    def test_writes_devices_and_pipes_directly(self):
        for device in ("/dev/null", "/dev/stdout"):
            with self.subTest(device):
                result = self.run_unprivileged("-f", "DEM", "-t", "EUR", "-o", device, "100")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, b"51,13\n" if device == "/dev/stdout" else b"")
        fifo = self.path / "pipe"
        os.mkfifo(fifo)
        process = subprocess.Popen(COMMAND + ["-f", "DEM", "-t", "EUR", "-o", str(fifo), "100", "200"])
        with open(fifo, "rb") as reader:
            self.assertEqual(reader.read(), b"51,13\n102,26\n")
        self.assertEqual(process.wait(timeout=60), 0)

    def test_refuses_what_cannot_be_written_before_any_work(self):
        locked = self.path / "locked.txt"
        locked.write_bytes(b"keep\n")
        locked.chmod(0o444)
        result = self.run_unprivileged("-f", "DEM", "-t", "EUR", "-o", str(locked), "100")
        self.assertEqual(result.stderr.decode(),
                         f"monvera: {locked}: Ausgabe kann nicht geschrieben werden: Permission denied\n")
        self.assertEqual(result.returncode, 3)
        self.assertEqual(locked.read_bytes(), b"keep\n")
        result = run("-f", "DEM", "-t", "EUR", "-o", str(self.path), "100")
        self.assertEqual(result.stderr.decode(),
                         f"monvera: {self.path}: Ausgabe kann nicht geschrieben werden: Is a directory\n")

    def test_takes_the_results_of_amounts_given_as_arguments(self):
        target = self.path / "out.txt"
        result = run("-f", "DEM", "-t", "EUR", "-o", str(target), "100", "abc")
        self.assertEqual(result.returncode, 1)
        self.assertFalse(target.exists())  # a failed run leaves no file
        self.assertEqual(run("-f", "DEM", "-t", "EUR", "-o", str(target), "100").returncode, 0)
        self.assertEqual(target.read_bytes(), b"51,13\n")


class Progress(unittest.TestCase):
    def run_on_terminal(self, *arguments, output_on_terminal=False):
        """Runs with standard error (and perhaps standard output) on a pseudo-terminal; returns
        (stdout, what the terminal got, exit code)."""
        leader, follower = pty.openpty()
        with tempfile.TemporaryFile() as out:
            process = subprocess.Popen(COMMAND + list(arguments), stdout=follower if output_on_terminal else out,
                                       stderr=follower, stdin=subprocess.DEVNULL)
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

    def test_stays_out_of_results_shown_on_the_same_terminal(self):
        with tempfile.NamedTemporaryFile(suffix=".txt") as source:
            source.write(b"1234,56\n" * 200_000)
            source.flush()
            _, shown, code = self.run_on_terminal("-f", "DEM", "-t", "EUR", "-i", source.name,
                                                  output_on_terminal=True)
            self.assertEqual(code, 0)
            self.assertNotIn(b"%", shown)
            self.assertEqual(shown.count(b"631,22"), 200_000)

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
        completion = (SOURCES / "monvera.bash-completion").read_text()
        options = self.long_options()
        self.assertIn("--euro-decimals", options)
        for page in MANUAL_PAGES:
            manual = (SOURCES / page).read_text()
            for option in options:
                with self.subTest(page=page, option=option):
                    self.assertTrue(option.replace("-", "\\-") in manual, option)
                    self.assertTrue(option in completion, option)

    def test_manual_page_renders_without_warnings(self):
        for page in MANUAL_PAGES:
            with self.subTest(page):
                result = subprocess.run(["man", "--warnings", "-l", str(SOURCES / page)], capture_output=True,
                                        env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"), timeout=60)
                self.assertEqual(result.stderr.decode(), "")
                self.assertIn("977,92", result.stdout.decode())
                self.assertIn("511,30", result.stdout.decode())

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
