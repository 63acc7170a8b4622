"""A PostgreSQL server of the test's own, with the extension installed in a private copy of
the server's installation.

A private installation mirrors the server's (pg_config) under a temporary folder: its programs
copied, so that they find their share and lib folders beside themselves, those folders' files
linked, and the extension's files added. initdb creates a cluster there; the server listens on
a private Unix socket only, with no TCP port, as an unprivileged user when run as root. stop()
stops it and removes the folder.
"""
import os
import pwd
import shutil
import subprocess
import tempfile
from pathlib import Path

LOCALES = ["de_DE", "en_US", "hr_HR", "bg_BG"]


def pg_config(program, what):
    return subprocess.run([program, f"--{what}"], check=True, capture_output=True, text=True).stdout.strip()


class PrivateServer:
    def __init__(self, arguments):
        """`arguments` names pg_config, module, extension_files and locales (generate-locales.sh)."""
        self.arguments = arguments
        self.root = Path(tempfile.mkdtemp(prefix="monvera-pg-"))
        self.root.chmod(0o755)  # the server's user reads the installation
        self.user = self.server_user()
        self.started = False

    @staticmethod
    def server_user():
        if os.getuid() != 0:
            return None
        for name in ("postgres", "nobody"):
            try:
                return pwd.getpwnam(name)
            except KeyError:
                continue
        raise SystemExit("no unprivileged user to run the server as")

    def mirrored(self, folder):
        return self.root / "install" / Path(folder).relative_to("/")

    def install(self):
        config = self.arguments.pg_config
        self.bindir = self.mirrored(pg_config(config, "bindir"))
        self.bindir.mkdir(parents=True)
        for program in ("postgres", "initdb", "pg_ctl"):
            shutil.copy2(Path(pg_config(config, "bindir")) / program, self.bindir / program)
        for folder, ours in ((pg_config(config, "pkglibdir"), [self.arguments.module]),
                             (pg_config(config, "sharedir"), [])):
            self.link_contents(Path(folder), self.mirrored(folder), ours)
        extension = Path(pg_config(config, "sharedir")) / "extension"
        self.link_contents(extension, self.mirrored(extension), self.arguments.extension_files)

    @staticmethod
    def link_contents(source, target, ours):
        target.mkdir(parents=True, exist_ok=True)
        for entry in source.iterdir():
            if not (target / entry.name).exists():
                (target / entry.name).symlink_to(entry)
        for file in ours:
            shutil.copy2(file, target / Path(file).name)

    def as_server_user(self, command, **keywords):
        if self.user is not None:
            command = ["setpriv", f"--reuid={self.user.pw_uid}", f"--regid={self.user.pw_gid}", "--clear-groups",
                       *command]
        return subprocess.run(command, **{"check": True, **keywords})

    def start(self):
        locales = self.root / "locales"
        subprocess.run([self.arguments.locales, str(locales), *LOCALES], check=True, capture_output=True)
        self.data = self.root / "data"
        self.socket = self.root / "socket"
        for folder in (self.data, self.socket):
            folder.mkdir(mode=0o700)
            if self.user is not None:
                os.chown(folder, self.user.pw_uid, self.user.pw_gid)
        environment = dict(os.environ, LOCPATH=str(locales), LC_ALL="C.UTF-8")
        self.as_server_user([str(self.bindir / "initdb"), "--pgdata", str(self.data), "--username=postgres",
                             "--auth=trust", "--encoding=UTF8", "--locale=C.UTF-8"],
                            env=environment, capture_output=True)
        options = f"-c listen_addresses='' -c unix_socket_directories='{self.socket}' -c fsync=off"
        self.as_server_user([str(self.bindir / "pg_ctl"), "--pgdata", str(self.data), "--wait", "--silent",
                             "--log", str(self.data / "server.log"), "--options", options, "start"],
                            env=environment)
        self.started = True
        self.client_environment = dict(os.environ, PGHOST=str(self.socket), PGUSER="postgres",
                                       PGDATABASE="postgres", PGOPTIONS="-c client_min_messages=warning")

    def stop(self):
        if self.started:
            self.as_server_user([str(self.bindir / "pg_ctl"), "--pgdata", str(self.data), "--mode=fast",
                                 "--silent", "stop"], check=False)
        shutil.rmtree(self.root, ignore_errors=True)

    def psql(self, sql, database="postgres"):
        result = subprocess.run(["psql", "--no-psqlrc", "--quiet", "--tuples-only", "--no-align",
                                 "--set=ON_ERROR_STOP=1", "--dbname", database],
                                input=sql, env=self.client_environment, capture_output=True, text=True)
        if result.returncode != 0:
            raise AssertionError(f"psql failed: {result.stderr}")
        return result.stdout

    def server_log(self):
        log = self.data / "server.log"
        return log.read_text(errors="replace") if log.exists() else ""
