#!/usr/bin/env python3
"""laytime-cli sync against the test portal, as a user runs it: the lines per file, the summary,
the messages and the exit status of each case. Every output of the tool is printed, so that the
output log can check that the token never appears in it."""
import argparse
import base64
import json
import os
import shutil
import subprocess
import sys
import urllib.request

failures = []


class Portal:
    def __init__(self, folder, tenant):
        with open(os.path.join(folder, "port"), encoding="ascii") as file:
            port = file.read().strip()
        with open(os.path.join(folder, "token"), encoding="ascii") as file:
            self.token = file.read().strip()
        self.root = "http://127.0.0.1:%s/t/%s/" % (port, tenant)
        self.base = self.root + "api/"

    def control(self, resource, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.root + "control/" + resource, data=data,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request) as answer:
            return json.loads(answer.read())

    def seed(self, name, content, updated_at):
        return self.control("records", {"file_name": name, "updated_at": updated_at,
                                        "base64": base64.b64encode(content).decode()})["id"]

    def id_of(self, name):
        return [r["id"] for r in self.control("records")["value"] if r["file_name"] == name][0]

    def posts(self):
        return [(r["resource"], r["file_name"]) for r in self.control("requests")["value"]
                if r["method"] == "POST"]


def check(case, what, actual, expected):
    if actual != expected:
        failures.append("%s: %s\n  expected: %r\n  actual:   %r" % (case, what, expected, actual))


class Tool:
    def __init__(self, cli, work):
        self.cli = cli
        self.work = work

    def make(self, folder, name, vessel, saved_date, saved_time="10:00"):
        """A calculation file whose content differs with the vessel, last saved at the date."""
        document = {"format": "laytime-calculation/1", "kind": "calculation",
                    "status": {"LastSavedBy": "ops", "LastSaveDate": saved_date,
                               "LastSaveTime": saved_time},
                    "voyage": {"VesselName": vessel}}
        source = os.path.join(self.work, "document.json")
        with open(source, "w", encoding="utf-8") as file:
            json.dump(document, file)
        target = os.path.join(folder, name)
        subprocess.run([self.cli, "make", source, "-o", target, "--defaults", "--quiet"],
                       check=True)
        with open(target, "rb") as file:
            return file.read()

    def run(self, case, arguments, environment=None):
        completed = subprocess.run([self.cli] + arguments, capture_output=True, text=True,
                                   env=environment)
        print("== %s: exit %d\n-- stdout\n%s-- stderr\n%s" % (case, completed.returncode,
                                                             completed.stdout, completed.stderr))
        return completed


def folder_of(work, case):
    folder = os.path.join(work, case)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


def write_token_file(work, token):
    path = os.path.join(work, "token.txt")
    with open(path, "w", encoding="ascii") as file:
        file.write(token + "\n")
    return path


def encode_token(token, security):
    """The token encoding of the settings, without filler characters (decoding skips them)."""
    key = list(security)
    code = []
    for byte in token.encode("latin-1"):
        code.append(key[byte % 16])
        key = key[-1:] + key[:-1]
        code.append(key[byte // 16])
        key = key[-1:] + key[:-1]
    return "".join(code)


def case_mixed_folder(tool, portal_dir, work):
    case = "cli.mixed"
    portal = Portal(portal_dir, case)
    folder = folder_of(work, case)
    tool.make(folder, "New.ZQL", "New", "2024-06-01")
    same = tool.make(folder, "Same.ZQL", "Same", "2024-06-01")
    tool.make(folder, "Older.ZQL", "Older here", "2024-03-01")
    portal.seed("Same.ZQL", same, "2020-01-01T00:00:00Z")
    portal.seed("Older.ZQL", b"portal copy", "2024-05-01T00:00:00Z")
    portal.seed("Other.ZQL", b"portal only", "2024-05-01T00:00:00Z")
    run = tool.run(case, ["sync", folder, "--portal", portal.base,
                          "--token-file", write_token_file(work, portal.token), "--defaults"])
    check(case, "exit status", run.returncode, 0)
    check(case, "lines", run.stdout,
          "up to date  Same.ZQL\n"
          "download    Older.ZQL (the portal's copy is newer; not fetched)\n"
          "download    Other.ZQL (only on the portal; not fetched)\n"
          "uploaded    New.ZQL (new record %d)\n"
          "1 uploaded, 1 up to date, 2 listed for download, 0 failed\n" % portal.id_of("New.ZQL"))
    check(case, "steps", run.stderr.splitlines(),
          ["Preparing Synchronization", "Getting server information", "Getting local information",
           "Comparing local and server information",
           "Found 1 files to upload. Starting synchronization", "Synchronization complete"])
    check(case, "uploads", portal.posts(), [("v1/zqls", "New.ZQL")])


def case_damaged_file(tool, portal_dir, work):
    case = "cli.damaged"
    portal = Portal(portal_dir, case)
    folder = folder_of(work, case)
    tool.make(folder, "Good.ZQL", "Good", "2024-06-01")
    damaged = bytearray(tool.make(folder, "Bad.ZQL", "Bad", "2024-06-01"))
    damaged[30] ^= 0x40
    with open(os.path.join(folder, "Bad.ZQL"), "wb") as file:
        file.write(damaged)
    run = tool.run(case, ["sync", folder, "--portal", portal.base, "--quiet",
                          "--token-file", write_token_file(work, portal.token), "--defaults"])
    check(case, "exit status", run.returncode, 1)
    check(case, "lines", run.stdout,
          "failed      Bad.ZQL: file CRC checksum error. %s is corrupt or has been damaged during "
          "a transfer\n"
          "uploaded    Good.ZQL (new record %d)\n"
          "1 uploaded, 0 up to date, 0 listed for download, 1 failed\n"
          % (os.path.join(folder, "Bad.ZQL"), portal.id_of("Good.ZQL")))
    check(case, "no steps when quiet", run.stderr, "")
    check(case, "uploads", portal.posts(), [("v1/zqls", "Good.ZQL")])


def case_portal_fails(tool, portal_dir, work):
    """Each refusal or failure gives its message and exit status and uploads nothing more."""
    rows = [
        # tenant, switches, token, timeout, exit, message, uploads tried
        ("cli.refused-list", {"refuse": {"list": 403}}, None, [], 3,
         "Error during synchronisation: Forbidden", []),
        ("cli.wrong-token", {}, "not-the-token", [], 3,
         "Error during synchronisation, please check if your authentication token is correct", []),
        ("cli.timeout", {"delay": {"list": 3}}, None, ["--timeout", "1"], 3,
         "Error during synchronisation: The portal did not answer within 1 second", []),
        ("cli.refused-edit", {"refuse": {"edit": 500}}, None, [], 1,
         "Error during synchronisation: Internal Server Error", [("v1/zqls/ID", "A.ZQL")]),
    ]
    for tenant, switches, token, timeout, status, message, uploads in rows:
        portal = Portal(portal_dir, tenant)
        folder = folder_of(work, tenant)
        tool.make(folder, "A.ZQL", "A new", "2024-06-01")
        tool.make(folder, "B.ZQL", "B", "2024-06-01")
        record = portal.seed("A.ZQL", b"A old", "2024-05-01T00:00:00Z")
        portal.control("switches", switches)
        run = tool.run(tenant, ["sync", folder, "--portal", portal.base, "--defaults", "--quiet",
                                "--token-file", write_token_file(work, token or portal.token)]
                       + timeout)
        check(tenant, "exit status", run.returncode, status)
        check(tenant, "message", run.stderr, message + "\n")
        check(tenant, "uploads", portal.posts(),
              [(resource.replace("ID", str(record)), name) for resource, name in uploads])


def case_unreachable(tool, work):
    case = "cli.unreachable"
    folder = folder_of(work, case)
    run = tool.run(case, ["sync", folder, "--portal", "http://127.0.0.1:1/api", "--defaults",
                          "--quiet", "--token-file", write_token_file(work, "some-token")])
    check(case, "exit status", run.returncode, 3)
    check(case, "message", run.stderr,
          "Error during synchronisation: The portal could not be reached: Connection refused\n")
    check(case, "summary", run.stdout, "0 uploaded, 0 up to date, 0 listed for download, 0 failed\n")


def case_token_from_settings(tool, portal_dir, work):
    case = "cli.settings"
    portal = Portal(portal_dir, case)
    folder = folder_of(work, case)
    tool.make(folder, "A.ZQL", "A", "2024-06-01")
    config = os.path.join(work, case + "-config")
    os.makedirs(os.path.join(config, "Quillmark"), exist_ok=True)
    security = "0123456789ABCDEF"
    with open(os.path.join(config, "Quillmark", "Laytime Calculation.conf"), "w",
              encoding="utf-8") as file:
        file.write("[General]\nSyncToken=%s\nSecurityString=%s\nSyncPortalURL=%s\n"
                   % (encode_token(portal.token, security), security, portal.base))
    environment = dict(os.environ, XDG_CONFIG_HOME=config)
    run = tool.run(case, ["sync", folder, "--quiet"], environment)
    check(case, "exit status", run.returncode, 0)
    check(case, "uploads", portal.posts(), [("v1/zqls", "A.ZQL")])


def case_usage(tool, work):
    folder = folder_of(work, "cli.usage")
    rows = [
        ("token on the command line", ["--token", "abc"], 2,
         "laytime-cli: the token is read from the settings or from --token-file, never from the "
         "command line\n"),
        ("plain http portal", ["--portal", "http://portal.example.org/api"], 2,
         "laytime-cli: --portal: The portal address \"http://portal.example.org/api\" does not "
         "use https\n"),
        ("no token", [], 3, "Login not correct: no token (set SyncToken in the settings or give "
                            "--token-file)\n"),
    ]
    for name, extra, status, message in rows:
        run = tool.run("cli.usage " + name, ["sync", folder, "--defaults", "--quiet"] + extra)
        check(name, "exit status", run.returncode, status)
        check(name, "message", run.stderr.split("\n\n")[0].rstrip("\n") + "\n", message)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--portal-dir", required=True)
    parser.add_argument("--work", required=True)
    arguments = parser.parse_args()
    shutil.rmtree(arguments.work, ignore_errors=True)
    os.makedirs(arguments.work)
    tool = Tool(arguments.cli, arguments.work)
    case_mixed_folder(tool, arguments.portal_dir, arguments.work)
    case_damaged_file(tool, arguments.portal_dir, arguments.work)
    case_portal_fails(tool, arguments.portal_dir, arguments.work)
    case_unreachable(tool, arguments.work)
    case_token_from_settings(tool, arguments.portal_dir, arguments.work)
    case_usage(tool, arguments.work)
    for failure in failures:
        print("FAILED " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
