#!/usr/bin/env python3
"""A small analytics portal for the tests of the synchronisation client.

    test_portal.py start --dir DIR   start a portal on 127.0.0.1 on a free port, in the background
    test_portal.py stop --dir DIR    stop the portal started with DIR

DIR receives the port ("port"), the bearer token the portal accepts ("token"), the process id
("pid"), the portal's log ("portal.log") and its SQLite database. Every test works in a tenant
of its own, so tests may run side by side: the REST resources of a tenant are below
/t/TENANT/api/ ("v1/zqls" and "v1/zqls/ID", answers wrapped in "value"), its control resources
below /t/TENANT/control/:

    POST records   {"file_name", "base64" or "file_hash", "updated_at", "created_by"} seeds a record
    GET  records   every record with its content, hash and time
    GET  requests  every request the tenant's REST resources received, in order
    POST switches  {"refuse": {OP: STATUS}, "delay": {OP: SECONDS}, "drop": [OP, ...]} where OP is
                   "list", "get", "upload" or "edit"; replaces the tenant's switches
"""
import argparse
import base64
import binascii
import hashlib
import http.server
import json
import os
import re
import secrets
import signal
import socket
import sqlite3
import subprocess
import sys
import threading
import time
from datetime import datetime, timezone
from urllib.parse import urlsplit

MAX_BODY = 32 * 1024 * 1024
IDLE_LIMIT_SECONDS = 15 * 60
PATH_PATTERN = re.compile(r"^/t/([A-Za-z0-9_.-]+)/(api|control)/(.*)$")


def now_text():
    moment = datetime.now(timezone.utc)
    return moment.strftime("%Y-%m-%dT%H:%M:%S.") + "%03dZ" % (moment.microsecond // 1000)


class Store:
    """The records, the request log and the switches of every tenant, behind one lock."""

    def __init__(self, path):
        self.lock = threading.Lock()
        self.db = sqlite3.connect(path, check_same_thread=False)
        self.db.executescript(
            """
            DROP TABLE IF EXISTS records;
            DROP TABLE IF EXISTS requests;
            DROP TABLE IF EXISTS switches;
            CREATE TABLE records (id INTEGER PRIMARY KEY AUTOINCREMENT, tenant TEXT, file_name TEXT,
                                  file_hash TEXT, created_by TEXT, updated_at TEXT, content BLOB);
            CREATE TABLE requests (seq INTEGER PRIMARY KEY AUTOINCREMENT, tenant TEXT, method TEXT,
                                   resource TEXT, file_name TEXT);
            CREATE TABLE switches (tenant TEXT PRIMARY KEY, config TEXT);
            """
        )

    def run(self, statement, arguments=()):
        with self.lock:
            cursor = self.db.execute(statement, arguments)
            self.db.commit()
            return cursor.fetchall(), cursor.lastrowid


def record_json(row, with_content):
    record = {"id": row[0], "file_name": row[1], "file_hash": row[2], "created_by": row[3],
              "updated_at": row[4]}
    if with_content:
        record["base64"] = base64.b64encode(row[5] or b"").decode("ascii")
    return record


RECORD_COLUMNS = "id, file_name, file_hash, created_by, updated_at, content"


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "TestPortal/1.0"

    def log_message(self, format, *args):
        sys.stderr.write("%s %s\n" % (self.log_date_time_string(), format % args))

    # -- plumbing ---------------------------------------------------------------------------

    def answer(self, status, payload=None, headers=()):
        body = b"" if payload is None else json.dumps(payload).encode("utf-8")
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length < 0 or length > MAX_BODY:
            return None
        return self.rfile.read(length)

    def read_json(self):
        body = self.read_body()
        try:
            return json.loads(body.decode("utf-8")) if body else None
        except (UnicodeDecodeError, json.JSONDecodeError):
            return None

    def do_GET(self):
        self.dispatch("GET")

    def do_POST(self):
        self.dispatch("POST")

    def dispatch(self, method):
        self.server.touch()
        match = PATH_PATTERN.match(urlsplit(self.path).path)
        if not match:
            return self.answer(404, {"error": "no such resource"})
        tenant, area, resource = match.groups()
        try:
            if area == "control":
                self.control(method, tenant, resource)
            else:
                self.api(method, tenant, resource)
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True

    # -- the REST resources -----------------------------------------------------------------

    def api(self, method, tenant, resource):
        store = self.server.store
        body = self.read_json() if method == "POST" else None
        file_name = body.get("file_name") if isinstance(body, dict) else None
        store.run("INSERT INTO requests (tenant, method, resource, file_name) VALUES (?, ?, ?, ?)",
                  (tenant, method, resource, file_name))

        operation, record_id = self.operation_of(method, resource)
        if operation is None:
            return self.answer(404, {"error": "no such resource"})
        switches = self.switches_of(tenant)
        delay = switches.get("delay", {}).get(operation)
        if delay:
            time.sleep(float(delay))
        if operation in switches.get("drop", []):
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        if self.headers.get("Authorization") != "Bearer " + self.server.token:
            return self.answer(401, {"error": "unauthorized"}, [("WWW-Authenticate", "Bearer")])
        if "application/json" not in (self.headers.get("Accept") or ""):
            return self.answer(406, {"error": "answers are application/json"})
        refused = switches.get("refuse", {}).get(operation)
        if refused:
            return self.answer(int(refused), {"error": "refused by switch"})

        if operation == "list":
            rows, _ = store.run("SELECT %s FROM records WHERE tenant = ? ORDER BY id" % RECORD_COLUMNS,
                                (tenant,))
            return self.answer(200, {"value": [record_json(row, False) for row in rows]})
        if operation == "get":
            row = self.record(tenant, record_id)
            if row is None:
                return self.answer(404, {"error": "no such record"})
            return self.answer(200, {"value": record_json(row, True)})

        if self.headers.get("Content-Type") != "application/json":
            return self.answer(415, {"error": "send application/json"})
        content = self.upload_content(body)
        if content is None:
            return self.answer(400, {"error": "expected exactly base64 and file_name"})
        stamp = now_text()
        digest = hashlib.sha1(content).hexdigest()
        if operation == "upload":
            _, record_id = store.run(
                "INSERT INTO records (tenant, file_name, file_hash, created_by, updated_at, content) "
                "VALUES (?, ?, ?, ?, ?, ?)", (tenant, file_name, digest, "portal-user", stamp, content))
        else:
            if self.record(tenant, record_id) is None:
                return self.answer(404, {"error": "no such record"})
            store.run("UPDATE records SET file_name = ?, file_hash = ?, updated_at = ?, content = ? "
                      "WHERE tenant = ? AND id = ?",
                      (file_name, digest, stamp, content, tenant, record_id))
        return self.answer(200, {"value": record_json(self.record(tenant, record_id), False)})

    @staticmethod
    def operation_of(method, resource):
        if resource == "v1/zqls":
            return ("list" if method == "GET" else "upload"), None
        match = re.fullmatch(r"v1/zqls/(\d+)", resource)
        if match:
            return ("get" if method == "GET" else "edit"), int(match.group(1))
        return None, None

    @staticmethod
    def upload_content(body):
        if not isinstance(body, dict) or set(body) != {"base64", "file_name"}:
            return None
        if not isinstance(body["file_name"], str) or not body["file_name"]:
            return None
        if not isinstance(body["base64"], str):
            return None
        try:
            return base64.b64decode(body["base64"].encode("ascii"), validate=True)
        except (binascii.Error, UnicodeEncodeError):
            return None

    def record(self, tenant, record_id):
        rows, _ = self.server.store.run(
            "SELECT %s FROM records WHERE tenant = ? AND id = ?" % RECORD_COLUMNS, (tenant, record_id))
        return rows[0] if rows else None

    def switches_of(self, tenant):
        rows, _ = self.server.store.run("SELECT config FROM switches WHERE tenant = ?", (tenant,))
        return json.loads(rows[0][0]) if rows else {}

    # -- the control resources of the tests -------------------------------------------------

    def control(self, method, tenant, resource):
        store = self.server.store
        if method == "GET" and resource == "records":
            rows, _ = store.run("SELECT %s FROM records WHERE tenant = ? ORDER BY id" % RECORD_COLUMNS,
                                (tenant,))
            return self.answer(200, {"value": [record_json(row, True) for row in rows]})
        if method == "GET" and resource == "requests":
            rows, _ = store.run("SELECT method, resource, file_name FROM requests WHERE tenant = ? "
                                "ORDER BY seq", (tenant,))
            return self.answer(200, {"value": [{"method": r[0], "resource": r[1], "file_name": r[2]}
                                               for r in rows]})
        body = self.read_json() if method == "POST" else None
        if method == "POST" and resource == "records" and isinstance(body, dict):
            content = base64.b64decode(body.get("base64", ""))
            digest = body.get("file_hash") or hashlib.sha1(content).hexdigest()
            _, record_id = store.run(
                "INSERT INTO records (tenant, file_name, file_hash, created_by, updated_at, content) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                (tenant, body["file_name"], digest, body.get("created_by", "office"),
                 body.get("updated_at", now_text()), content))
            return self.answer(200, {"id": record_id})
        if method == "POST" and resource == "switches" and isinstance(body, dict):
            store.run("INSERT OR REPLACE INTO switches (tenant, config) VALUES (?, ?)",
                      (tenant, json.dumps(body)))
            return self.answer(200, {})
        return self.answer(404, {"error": "no such control resource"})


class Portal(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, folder):
        super().__init__(("127.0.0.1", 0), Handler)
        self.store = Store(os.path.join(folder, "portal.sqlite"))
        with open(os.path.join(folder, "token"), encoding="ascii") as file:
            self.token = file.read().strip()
        self.last_request = time.monotonic()

    def touch(self):
        self.last_request = time.monotonic()

    def handle_error(self, request, client_address):
        # A client that gave up (a timeout under test) is no error of the portal.
        if isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            return
        super().handle_error(request, client_address)


def write_atomically(path, text):
    with open(path + ".tmp", "w", encoding="ascii") as file:
        file.write(text)
    os.replace(path + ".tmp", path)


def serve(folder):
    portal = Portal(folder)
    signal.signal(signal.SIGTERM, lambda *_: threading.Thread(target=portal.shutdown).start())

    def watchdog():
        # A portal left behind by an interrupted test run ends by itself.
        while True:
            time.sleep(5)
            if time.monotonic() - portal.last_request > IDLE_LIMIT_SECONDS:
                portal.shutdown()
                return

    threading.Thread(target=watchdog, daemon=True).start()
    write_atomically(os.path.join(folder, "pid"), str(os.getpid()))
    write_atomically(os.path.join(folder, "port"), str(portal.server_address[1]))
    portal.serve_forever()


def running_pid(folder):
    """The process id of the portal started with this folder, when it still runs."""
    try:
        with open(os.path.join(folder, "pid"), encoding="ascii") as file:
            pid = int(file.read().strip())
        with open("/proc/%d/cmdline" % pid, "rb") as file:
            command = file.read()
    except (OSError, ValueError):
        return None
    return pid if b"test_portal.py" in command and folder.encode() in command else None


def stop(folder):
    pid = running_pid(folder)
    if pid is not None:
        os.kill(pid, signal.SIGTERM)
        for _ in range(100):
            if running_pid(folder) is None:
                break
            time.sleep(0.05)
    for name in ("pid", "port"):
        try:
            os.remove(os.path.join(folder, name))
        except FileNotFoundError:
            pass


def start(folder):
    stop(folder)
    os.makedirs(os.path.join(folder, "outputs"), exist_ok=True)
    for name in os.listdir(os.path.join(folder, "outputs")):
        os.remove(os.path.join(folder, "outputs", name))
    write_atomically(os.path.join(folder, "token"), "tp-" + secrets.token_urlsafe(24))
    with open(os.path.join(folder, "portal.log"), "w", encoding="utf-8") as log:
        subprocess.Popen([sys.executable, os.path.abspath(__file__), "serve", "--dir", folder],
                         stdin=subprocess.DEVNULL, stdout=log, stderr=log, start_new_session=True)
    for _ in range(200):
        if os.path.exists(os.path.join(folder, "port")):
            with open(os.path.join(folder, "port"), encoding="ascii") as file:
                print("test portal on 127.0.0.1:" + file.read().strip())
            return 0
        time.sleep(0.05)
    print("the test portal did not start; see " + os.path.join(folder, "portal.log"))
    return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("command", choices=["start", "stop", "serve"])
    parser.add_argument("--dir", required=True)
    arguments = parser.parse_args()
    folder = os.path.abspath(arguments.dir)
    if arguments.command == "start":
        return start(folder)
    if arguments.command == "stop":
        stop(folder)
        return 0
    serve(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
