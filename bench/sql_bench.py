#!/usr/bin/env python3
"""The database extensions' speed, each as a ratio to the database's own arithmetic on the same
table in the same run (medians of interleaved repetitions, one core: no parallel workers):

- PostgreSQL, 10^6 numeric rows: sum(monvera_convert(a, 'DEM', 'EUR')) against
  sum(round(a / 1.95583, 2)), and DEM → FRF against round(a / 1.95583 * 6.55957, 2);
- SQLite, 10^6 REAL rows and the same as TEXT: the same queries against round() there, which
  is a double computation.

    bench/sql_bench.py [BUILD_DIR]      (default build/, with the extensions built)

It starts a private PostgreSQL server of its own, as the extension's test does.
"""
import argparse
import random
import sqlite3
import statistics
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "sql" / "postgresql" / "tests"))
from private_server import PrivateServer  # noqa: E402

ROWS = 10 ** 6
REPEATS = 7

QUERIES = {
    "DEM → EUR": ("sum(monvera_convert(a, 'DEM', 'EUR'))", "sum(round(a / 1.95583, 2))"),
    "DEM → FRF": ("sum(monvera_convert(a, 'DEM', 'FRF'))", "sum(round(a / 1.95583 * 6.55957, 2))"),
}


def interleaved_medians(measure, queries):
    """{name: median seconds} over REPEATS rounds, the queries taking turns in each round."""
    times = {query: [] for query in queries}
    for _ in range(REPEATS):
        for query in queries:
            times[query].append(measure(query))
    return {query: statistics.median(values) for query, values in times.items()}


def report(title, medians):
    print(title)
    for name, (ours, baseline) in QUERIES.items():
        print(f"  {name}: {medians[ours] / medians[baseline]:.2f}×  "
              f"({medians[ours] * 1e3:.0f} ms against {medians[baseline] * 1e3:.0f} ms for {baseline})")


def postgresql(build):
    source = ROOT / "sql" / "postgresql"
    arguments = argparse.Namespace(
        pg_config="pg_config", module=str(build / "sql" / "postgresql" / "monvera.so"),
        locales=str(ROOT / "tests" / "support" / "generate-locales.sh"),
        extension_files=[str(source / name) for name in ("monvera.control", "monvera--1.0.sql",
                                                         "monvera--1.0--1.1.sql")])
    server = PrivateServer(arguments)
    try:
        server.install()
        server.start()
        server.psql("CREATE EXTENSION monvera;\n"
                    "CREATE TABLE t AS SELECT round((random() * 2000000 - 1000000)::numeric, 2) AS a "
                    f"FROM generate_series(1, {ROWS});\n"
                    "VACUUM ANALYZE t;\n"
                    "CREATE FUNCTION seconds(query text) RETURNS float8 LANGUAGE plpgsql AS $$\n"
                    "DECLARE started timestamptz;\n"
                    "BEGIN started := clock_timestamp(); EXECUTE query;\n"
                    "RETURN extract(epoch FROM clock_timestamp() - started); END $$;")

        def measure(expression):
            sql = ("SET max_parallel_workers_per_gather = 0;\n"
                   f"SELECT seconds($q$SELECT {expression} FROM t$q$);")
            return float(server.psql(sql).strip())

        queries = [query for pair in QUERIES.values() for query in pair]
        measure(queries[0])  # the table into the cache
        report(f"PostgreSQL, {ROWS} numeric rows", interleaved_medians(measure, queries))
    finally:
        server.stop()


def sqlite(build):
    db = sqlite3.connect(":memory:")
    db.enable_load_extension(True)
    db.load_extension(str(build / "sql" / "sqlite" / "mod_monvera"))
    generator = random.Random(1)
    amounts = [round(generator.uniform(-1e6, 1e6), 2) for _ in range(ROWS)]
    for kind in ("REAL", "TEXT"):
        db.execute("DROP TABLE IF EXISTS t")
        db.execute(f"CREATE TABLE t (a {kind})")
        db.executemany("INSERT INTO t VALUES (?)", ((a if kind == "REAL" else repr(a),) for a in amounts))

        def measure(expression):
            started = time.perf_counter()
            db.execute(f"SELECT {expression} FROM t").fetchone()
            return time.perf_counter() - started

        queries = [query for pair in QUERIES.values() for query in pair]
        report(f"SQLite, {ROWS} {kind} rows", interleaved_medians(measure, queries))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build")
    build = Path(parser.parse_args().build).resolve()
    postgresql(build)
    sqlite(build)


if __name__ == "__main__":
    main()
