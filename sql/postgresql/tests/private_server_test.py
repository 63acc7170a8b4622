#!/usr/bin/env python3
"""The PostgreSQL extension in a real server that this test starts for itself (private_server.py):
  - the regression tests (sql/*.sql against expected/*.out) through PGXS's `make installcheck`;
  - a differential test: random amounts over all pairs and options, through monvera_convert
    and through the command line's exact mode, the same to the byte.
The server is stopped and its folder removed afterwards, whatever happened.

    private_server_test.py --pg-config PG_CONFIG --module monvera.so --monvera PROGRAM
        --makefile Makefile --locales generate-locales.sh EXTENSION_FILES…
"""
import argparse
import random
import subprocess
import sys
from pathlib import Path

from private_server import PrivateServer


def regression_tests(server, arguments):
    """PGXS's installcheck, its results in the current folder (the build folder)."""
    source = Path(arguments.makefile).parent
    result = subprocess.run(["make", "--no-print-directory", "-f", arguments.makefile, f"VPATH={source}",
                             f"PG_CONFIG={arguments.pg_config}", "installcheck"],
                            env=server.client_environment, capture_output=True, text=True)
    print(result.stdout, end="")
    if result.returncode != 0:
        diffs = Path("regression.diffs")
        print(diffs.read_text() if diffs.exists() else result.stderr, file=sys.stderr)
        return False
    return True


def random_amount(generator):
    digits = generator.randint(1, 18)
    scale = generator.randint(0, min(digits, 8))
    text = str(generator.randrange(10 ** (digits - 1), 10 ** digits))
    if scale:
        text = text[:-scale].rjust(1, "0") + "." + text[-scale:]
    return ("-" if generator.random() < 0.2 else "") + text


def differential_test(server, arguments, combinations=60, per_combination=400):
    """The same amounts and options through SQL and through `monvera -k`: the same texts, for
    numeric amounts and for the same amounts as text with a decimal comma."""
    generator = random.Random(20260101)
    codes = server.psql("SELECT code FROM monvera_currencies()").split()
    cases = []
    for _ in range(combinations):
        source, target = generator.choice(codes), generator.choice(codes)
        decimals = generator.randint(0, 6)
        euro = generator.choice([None, None, generator.randint(3, 18)])
        rounding = generator.choice(["half-up", "recipient"])
        amounts = [random_amount(generator) for _ in range(per_combination)]
        cases.append((source, target, decimals, euro, rounding, amounts))

    rows = [f"{index}\t{number}\t{amount}\t{amount.replace('.', ',')}" for index, case in enumerate(cases)
            for number, amount in enumerate(case[5])]
    options = [f"({index}, '{s}', '{t}', {d}, {'NULL' if e is None else e}, '{r}')"
               for index, (s, t, d, e, r, _) in enumerate(cases)]
    sql = ("CREATE TEMP TABLE amounts (combination int, number int, amount numeric, amount_text text);\n"
           "COPY amounts FROM STDIN;\n" + "\n".join(rows) + "\n\\.\n"
           "CREATE TEMP TABLE options (combination int, source text, target text, decimals int, euro int, "
           "rounding text);\n"
           f"INSERT INTO options VALUES {', '.join(options)};\n"
           "SELECT monvera_convert(a.amount, o.source, o.target, o.decimals, o.euro, o.rounding), "
           "monvera_convert(a.amount_text, o.source, o.target, o.decimals, o.euro, o.rounding) "
           "FROM amounts a JOIN options o USING (combination) ORDER BY a.combination, a.number;\n")
    from_sql, from_text = zip(*(line.split("|") for line in server.psql(sql).splitlines()))

    from_program = []
    for source, target, decimals, euro, rounding, amounts in cases:
        command = [arguments.monvera, "-f", source, "-t", target, "--decimal", ".", "--format", "plain",
                   "--decimals", str(decimals), "--rounding", rounding, "-k", "-q"]
        if euro is not None:
            command += ["--euro-decimals", str(euro)]
        result = subprocess.run(command, input="\n".join(amounts) + "\n", capture_output=True, text=True)
        from_program += result.stdout.splitlines()
    mismatches = [(i, a, b, c) for i, (a, b, c) in enumerate(zip(from_sql, from_text, from_program))
                  if not a == b == c]
    if len(from_sql) != len(from_program) or mismatches:
        print(f"differential test: {len(from_sql)} results from SQL, {len(from_program)} from the program; "
              f"first differences: {mismatches[:5]}", file=sys.stderr)
        return False
    print(f"differential test: {len(from_sql)} amounts over {combinations} pairs and options, as numeric and "
          "as text, the same to the byte as the program's")
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pg-config", required=True)
    parser.add_argument("--module", required=True)
    parser.add_argument("--monvera", required=True)
    parser.add_argument("--makefile", required=True)
    parser.add_argument("--locales", required=True)
    parser.add_argument("extension_files", nargs="+")
    arguments = parser.parse_args()

    server = PrivateServer(arguments)
    try:
        server.install()
        server.start()
        passed = regression_tests(server, arguments)
        server.psql("CREATE EXTENSION monvera")
        passed = differential_test(server, arguments) and passed
    except BaseException:
        print(server.server_log(), file=sys.stderr)
        raise
    finally:
        server.stop()
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
