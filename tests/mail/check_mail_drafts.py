#!/usr/bin/env python3
"""Checks the mail drafts of `laytime-cli mail` with Python's own MIME parser.

Each case makes calculation and template files from JSON with `laytime-cli make`, writes a draft
with `laytime-cli mail`, parses it with the email package and compares the subject, the HTML body
and every attachment with what `laytime-cli report --pdf`, `make` and `dump` give for the same
calculation.

    check_mail_drafts.py --cli laytime-cli --examples DIR --work DIR --case NAME
"""

import argparse
import copy
import email
import email.policy
import json
import os
import re
import shutil
import subprocess
import sys

TEMPLATE_TEXTS = {
    "MailTextResults": "Dear %USER% of %Company%,\r\nthe result for %vessel% at %port%"
                       " (C/P %CpNo% of %cpdate%)\nsent %date% %time%.",
    "MailTextCalculation": "Calculation of %VESSEL%, C/P %cpno%",
    "MailTextSoF": "Statement of facts of %port% for %vessel%",
}
USER = "Jane %user% Doe"
COMPANY = "Rederi <A&B>"

PDF_DESCRIPTION = ("Navarune: Laytime Calculation results in Adobe Reader Format (.PDF).<br />"
                   "Double-click the attachment to view results with Adobe Reader.<br />"
                   "The Acrobat Reader is available at https://get.adobe.com/reader/<br /><br />")
ZQA_DESCRIPTION = ("Navarune: Laytime Calculation transfer file (.ZQA). <br />"
                   "Double-click the attachment to get the calculation data into Navarune: "
                   "Laytime Calculation without retyping.<br />"
                   "Visit https://www.quillmark.example for more information.<br /><br />")
ZQS_DESCRIPTION = ("Navarune: Laytime Calculation Statement of Facts file (.ZQS).<br />"
                   "Double-click the attachment to get the SoF data into Navarune: Laytime "
                   "Calculation without retyping.<br />"
                   "Visit https://www.quillmark.example for more information.<br /><br />")


class Failure(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failure(what)


def expect_equal(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}:\n  expected {expected!r}\n  actual   {actual!r}")


class Tool:
    def __init__(self, cli, work):
        self.cli = cli
        self.work = work
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_HASH_SEED="0", TZ="UTC",
                        LC_ALL="C")

    def run(self, *arguments, expect_code=0):
        command = [self.cli, *arguments, "--defaults", "--quiet",
                   "--template-dir", self.work, "--default-template", "Mail",
                   "--set", "UserName=" + USER, "--set", "CompanyName=" + COMPANY]
        done = subprocess.run(command, env=self.env, capture_output=True, timeout=120)
        if done.returncode != expect_code:
            raise Failure(f"{' '.join(command)} exited {done.returncode}, expected {expect_code}:"
                          f"\n{done.stderr.decode(errors='replace')}")
        return done

    def path(self, name):
        return os.path.join(self.work, name)

    def make(self, document, name):
        source = self.path(name + ".json")
        with open(source, "w", encoding="utf-8") as out:
            json.dump(document, out, ensure_ascii=False)
        self.run("make", source, "-o", self.path(name))
        return self.path(name)

    def dump(self, path):
        return json.loads(self.run("dump", path).stdout)


def read_bytes(path):
    with open(path, "rb") as source:
        return source.read()


def without_creation_date(pdf):
    """The PDF writer stamps the moment of writing; everything else is the same for the same
    report."""
    return re.sub(rb"/CreationDate \(D:[^)]*\)", b"/CreationDate ()", pdf)


def parse_draft(path):
    raw = read_bytes(path)
    # Every line ends in CR LF and stays within the 78 characters RFC 5322 recommends.
    lines = raw.split(b"\r\n")
    expect(lines[-1] == b"", "the draft ends with CR LF")
    for number, line in enumerate(lines[:-1], 1):
        expect(b"\n" not in line and b"\r" not in line, f"line {number} has a bare line end")
        expect(len(line) <= 78, f"line {number} is {len(line)} characters long")
    expect(raw.isascii(), "the draft is ASCII")
    message = email.message_from_bytes(raw, policy=email.policy.default)
    expect_equal(message["X-Unsent"], "1", "X-Unsent")
    expect_equal(message.get_content_type(), "multipart/mixed", "content type")
    for part in message.walk():
        expect_equal(list(part.defects), [], "defects of a part")
        for name, value in part.items():
            expect_equal(list(getattr(value, "defects", [])), [], f"defects of {name}")
    return message


def html_body(message):
    body = message.get_body(("html",))
    expect(body is not None, "an HTML body")
    expect_equal(body.get_content_charset(), "utf-8", "body charset")
    return body.get_content()


def attachments(message):
    return [(part.get_filename(), part.get_content_type(), part.get_payload(decode=True))
            for part in message.iter_attachments()]


def make_template(tool):
    tool.make({"format": "laytime-calculation/1", "kind": "template",
               "settings": TEMPLATE_TEXTS}, "Mail.ZQT")


def load_example(examples, name):
    with open(os.path.join(examples, name + ".json"), encoding="utf-8") as source:
        return json.load(source)


def expected_greeting(vessel, port, cpno, cpdate):
    return (f"Dear Jane %user% Doe of Rederi &lt;A&amp;B&gt;,<br />the result for {vessel} at "
            f"{port} (C/P {cpno} of {cpdate})<br />sent ")


def check_result(tool, examples, name, document, partner):
    """The result mail: the PDF of `report --pdf` and the calculation as .ZQA, both described."""
    calculation = tool.make(document, name + ".ZQL")
    draft = tool.path(name + ".eml")
    arguments = ["mail", calculation, "--result", "-o", draft]
    report_arguments = ["report", calculation, "--pdf", tool.path(name + "-report.pdf")]
    if partner is not None:
        arguments += ["--partner", str(partner)]
        report_arguments += ["--partner", str(partner)]
    tool.run(*arguments)
    tool.run(*report_arguments)
    # The result mail exports the calculation after calculating it, as `calc --json` shows it.
    calculated = json.loads(tool.run("calc", calculation, "--json").stdout)
    transfer = tool.make(calculated, name + "-made.ZQA")

    message = parse_draft(draft)
    voyage = document["voyage"]
    expect_equal(message["Subject"], "Laytime Calculation for MV: " + voyage["VesselName"],
                 "subject")
    body = html_body(message)
    greeting = expected_greeting(voyage["VesselName"], document["ports"][0]["PortName"],
                                 voyage["FixtureNo"], voyage["CPDate"])
    expect(body.startswith(greeting), f"body starts with the expanded text:\n{body}")
    expect(re.match(r"\d{4}-\d{2}-\d{2} \d{2}:\d{2}\.<br />",
                    body[len(greeting):]) is not None, f"date and time in the body:\n{body}")
    pdf_name, zqa_name = name + ".PDF", name + ".ZQA"
    expect(body.endswith("---<br />Description of attached files:<br /><br />"
                         f"{pdf_name}: {PDF_DESCRIPTION}<br />{zqa_name}: {ZQA_DESCRIPTION}"),
           f"body ends with both descriptions, the PDF's first:\n{body}")

    files = attachments(message)
    expect_equal([(n, t) for n, t, _ in files],
                 [(pdf_name, "application/pdf"), (zqa_name, "application/octet-stream")],
                 "attachment names and types")
    expect_equal(without_creation_date(files[0][2]),
                 without_creation_date(read_bytes(tool.path(name + "-report.pdf"))),
                 "PDF bytes against report --pdf")
    attached = tool.path(name + "-attached.ZQA")
    with open(attached, "wb") as out:
        out.write(files[1][2])
    expect_equal(tool.dump(attached), tool.dump(transfer), "the attached .ZQA against make")


def case_result(tool, examples):
    check_result(tool, examples, "Voyage 7", load_example(examples, "drybulk-nonreversible"),
                 None)


def case_result_partner(tool, examples):
    check_result(tool, examples, "Tanker", load_example(examples, "tanker-prorata-tiered"), 1)


def case_foreign_names(tool, examples):
    """Vessel and port names with other scripts, quotes, a line break and folder separators,
    in a file whose name has letters beyond ASCII."""
    document = load_example(examples, "drybulk-nonreversible")
    vessel = 'Ærøskøbing "Nordic" Star/7\\Ⅱ 東方'
    port = "Île-d'Oléron \"Quai\"\nSüd"
    document["voyage"]["VesselName"] = vessel + "\r\nzwei"
    document["ports"][1]["PortName"] = port
    calculation = tool.make(document, "Reise Ø.ZQL")

    draft = tool.path("foreign-sof.eml")
    tool.run("mail", calculation, "--sof", "1", "-o", draft)
    message = parse_draft(draft)
    expect_equal(message["Subject"], f"Statement of facts file for MV: {vessel}  zwei, "
                 f"Île-d'Oléron \"Quai\" Süd", "subject with the line breaks as blanks")
    expect_equal(html_body(message),
                 "Statement of facts of Île-d'Oléron &quot;Quai&quot;<br />Süd for "
                 "Ærøskøbing &quot;Nordic&quot; Star/7\\Ⅱ 東方<br />zwei"
                 "<br />---<br />Description of attached files:<br /><br />"
                 f"Reise Ø.ZQS: {ZQS_DESCRIPTION}", "SoF body")
    files = attachments(message)
    expect_equal([(n, t) for n, t, _ in files], [("Reise Ø.ZQS", "application/octet-stream")],
                 "SoF attachment")
    attached = tool.path("attached.ZQS")
    with open(attached, "wb") as out:
        out.write(files[0][2])
    received = tool.dump(attached)
    expect_equal(len(received["ports"]), 1, "ports of the .ZQS")
    expect_equal(received["ports"][0]["PortName"], port.replace("\n", "\r\n"), "port of the .ZQS")
    expect_equal([{key: line[key] for key in sent} for line, sent in
                  zip(received["ports"][0]["sof"], document["ports"][1]["sof"])],
                 document["ports"][1]["sof"], "SoF lines")

    draft = tool.path("foreign-result.eml")
    tool.run("mail", calculation, "--result", "-o", draft)
    message = parse_draft(draft)
    expect_equal(message["Subject"], f"Laytime Calculation for MV: {vessel}  zwei", "subject")
    expect_equal([n for n, _, _ in attachments(message)], ["Reise Ø.PDF", "Reise Ø.ZQA"],
                 "attachment names")

    # A name too long for one header line is split into numbered sections.
    long_name = "Reise Ø nach Île-d'Oléron über Ærøskøbing und zurück, Teil 2 von 3"
    shutil.copyfile(calculation, tool.path(long_name + ".ZQL"))
    tool.run("mail", tool.path(long_name + ".ZQL"), "--calculation", "-o", draft)
    raw = read_bytes(draft).decode("ascii")
    expect("filename*1*=" in raw, "the long name in sections")
    expect_equal([n for n, _, _ in attachments(parse_draft(draft))], [long_name + ".ZQA"],
                 "long attachment name")


def case_calculation(tool, examples):
    """The calculation mail without descriptions; a usage error and a finding make no draft."""
    document = load_example(examples, "reversible-all-time-saved")
    calculation = tool.make(document, "Rev.ZQL")
    draft = tool.path("calculation.eml")
    tool.run("mail", calculation, "--calculation", "-o", draft,
             "--set", "EmailAppendFileDescription=0")
    message = parse_draft(draft)
    voyage = document["voyage"]
    expect_equal(message["Subject"], "Laytime Calculation for MV: " + voyage["VesselName"],
                 "subject")
    expect_equal(html_body(message),
                 f"Calculation of {voyage['VesselName']}, C/P {voyage['FixtureNo']}", "body")
    files = attachments(message)
    expect_equal([n for n, _, _ in files], ["Rev.ZQA"], "one attachment")
    attached = tool.path("attached.ZQA")
    with open(attached, "wb") as out:
        out.write(files[0][2])
    expect_equal(tool.dump(attached), tool.dump(tool.make(document, "Rev-made.ZQA")),
                 "the attached .ZQA against make")

    # Without the calculation file the result mail carries the PDF alone.
    tool.run("mail", calculation, "--result", "-o", draft,
             "--set", "EmailAttachCalculationFile=0")
    expect_equal([n for n, _, _ in attachments(parse_draft(draft))], ["Rev.PDF"], "PDF only")

    os.remove(draft)
    done = tool.run("mail", calculation, "--sof", "9", "-o", draft, expect_code=2)
    expect(b"--sof 9: the calculation has" in done.stderr, "port out of range")
    broken = copy.deepcopy(document)
    broken["voyage"]["PortMode"] = "Undef_PortMode"
    broken_file = tool.make(broken, "Broken.ZQL")
    done = tool.run("mail", broken_file, "--result", "-o", draft, expect_code=1)
    expect_equal(done.stderr.decode().strip(), "Port calculation mode undefined.", "finding")
    expect(not os.path.exists(draft), "no draft after a finding")


CASES = {
    "result": case_result,
    "result_partner": case_result_partner,
    "foreign_names": case_foreign_names,
    "calculation": case_calculation,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--case", required=True, choices=sorted(CASES))
    options = parser.parse_args()
    shutil.rmtree(options.work, ignore_errors=True)
    os.makedirs(options.work)
    tool = Tool(options.cli, options.work)
    try:
        make_template(tool)
        CASES[options.case](tool, options.examples)
    except Failure as failure:
        print(f"FAILED {options.case}: {failure}", file=sys.stderr)
        return 1
    print(f"passed {options.case}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
