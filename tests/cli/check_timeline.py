#!/usr/bin/env python3
"""Checks `laytime-cli timeline` and the time line page of the report with outside readers.

    check_timeline.py --cli laytime-cli --examples DIR --built DIR --work DIR --case NAME

--examples names the JSON examples, --built the folder where the build made them .ZQL files.

svg     the SVG of the tanker example's discharge port, read with xml.etree: one band per
        counted period of `calc --json`, each spanning its period on the axis, and the expiry
        mark at the moment the vessel went on demurrage
png     the PNG form: a PNG image twice as wide as the drawing
report  the report as PDF read by pdftotext: a time line page per port with the setting on,
        none and the same text with it off; as RTF read by unrtf: the page in words
usage   a wrong output name and a port the calculation lacks are refused
"""

import argparse
import datetime
import json
import os
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
CAPTION_MARKER = "\u00ff\u0001\u00ff"
BEGIN_OF_LAYTIME = CAPTION_MARKER + "Begin of laytime calculation"
DAY0 = datetime.datetime(1899, 12, 30)


class Failure(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failure(what)


def close(actual, expected, what, tolerance=0.011):
    expect(abs(actual - expected) <= tolerance, f"{what}: {actual} is not {expected}")


def minutes(date, time):
    """Minutes since day 0 of a date and a time as the JSON gives them (24:00 included)."""
    day = (datetime.datetime.strptime(date, "%Y-%m-%d") - DAY0).days
    hours, mins = time.split(":")
    return day * 1440 + int(hours) * 60 + int(mins)


def iso_minutes(text):
    moment = datetime.datetime.strptime(text, "%Y-%m-%dT%H:%M")
    delta = moment - DAY0
    return delta.days * 1440 + delta.seconds // 60


class Tool:
    def __init__(self, cli, work):
        self.cli = cli
        self.work = work

    def run(self, *arguments, expect_code=0):
        result = subprocess.run([self.cli, *arguments, "--defaults", "--quiet"],
                                capture_output=True, text=True, cwd=self.work)
        expect(result.returncode == expect_code,
               f"laytime-cli {' '.join(arguments)} exited {result.returncode}, expected "
               f"{expect_code}:\n{result.stderr}")
        return result

    def make(self, examples, name):
        target = os.path.join(self.work, name + ".ZQL")
        self.run("make", os.path.join(examples, name + ".json"), "-o", target)
        return target


def check_svg(tool, examples, built):
    settings = ["--set", "ProRataCalculation=1"]
    calculation = os.path.join(built, "tanker-prorata-tiered.ZQL")
    result = json.loads(tool.run("calc", calculation, "--json", *settings).stdout)
    ports = result["ports"]
    port = next(i for i, p in enumerate(ports) if p["OpDischarging"])
    data = ports[port]
    target = os.path.join(tool.work, "discharge.svg")
    tool.run("timeline", calculation, "--port", str(port), "-o", target, *settings)

    root = ET.parse(target).getroot()
    expect(root.tag == SVG + "svg", f"the root is {root.tag}")
    axes = [e for e in root.iter(SVG + "line") if e.get("class") == "axis"]
    expect(len(axes) == 1, f"{len(axes)} axis lines")
    axis = axes[0]
    x0, x1 = float(axis.get("x1")), float(axis.get("x2"))
    start, end = iso_minutes(axis.get("data-start")), iso_minutes(axis.get("data-end"))

    # A band per counted period, and one for the time before laytime that the caption of the
    # laytime start closes.
    periods = [line for line in data["sofResult"]
               if not line["Remark"].startswith(CAPTION_MARKER) or
               (line["Remark"] == BEGIN_OF_LAYTIME and
                (line["FromDate"], line["FromTime"]) != (line["UntilDate"], line["UntilTime"]))]
    # The axis runs from the laytime start (this port has no pre-advice, no entries and no line
    # before laytime) to completion.
    expect(not data["informative"] and data["PreAdvDate"] is None, "the example changed")
    count_from = data["LayTimeCountFrom"]
    completed = data["LayTimeOpCompleted"]
    expect(start == minutes(count_from["Date"], count_from["Time"]),
           f"the axis starts at {axis.get('data-start')}")
    expect(end == minutes(completed["Date"], completed["Time"]),
           f"the axis ends at {axis.get('data-end')}")

    def x_of(stamp):
        return x0 + (x1 - x0) * (stamp - start) / (end - start)

    bands = [e for e in root.iter(SVG + "rect") if e.get("class") == "band"]
    expect(len(bands) == len(periods),
           f"{len(bands)} bands for {len(periods)} counted periods")
    sof_ends = [minutes(line["UntilDate"], line["UntilTime"]) for line in data["sof"]]
    for band, period in zip(bands, periods):
        begin = minutes(period["FromDate"], period["FromTime"])
        finish = minutes(period["UntilDate"], period["UntilTime"])
        what = f"band {period['FromDate']} {period['FromTime']}"
        left = float(band.get("x"))
        close(left, x_of(begin), what + " begins")
        close(left + float(band.get("width")), x_of(finish), what + " ends")
        line = next((i for i, until in enumerate(sof_ends) if until > begin), -1)
        expect(int(band.get("data-sof-line")) == line,
               f"{what} names line {band.get('data-sof-line')}, not {line}")
        expect(band.find(SVG + "title") is not None, f"{what} has no title")

    on_demurrage = minutes(data["DemurrageDate"], data["DemurrageTime"])
    kinds = [band.get("data-kind") for band in bands]
    expected_kinds = ["full" if minutes(p["UntilDate"], p["UntilTime"]) <= on_demurrage
                      else "on-demurrage" for p in periods]
    expect(kinds == expected_kinds, f"kinds {kinds}, expected {expected_kinds}")

    expiry = [e for e in root.iter(SVG + "line")
              if e.get("class") == "mark" and e.get("data-kind") == "laytime-expiry"]
    expect(len(expiry) == 1, f"{len(expiry)} expiry marks")
    close(float(expiry[0].get("x1")), x_of(on_demurrage), "the expiry mark")
    close(float(expiry[0].get("x2")), x_of(on_demurrage), "the expiry mark's foot")
    texts = [e.text for e in root.iter(SVG + "text")]
    expect("Laytime expires" in texts, "no caption Laytime expires")
    expect("Fri 2024-08-02 18:00" in texts, "the expiry's moment is not written")
    expect("Discharging at Rotterdam" in texts, "no title")


def check_png(tool, examples, built):
    calculation = tool.make(examples, "drybulk-nonreversible")
    target = os.path.join(tool.work, "loading.PNG")
    tool.run("timeline", calculation, "-o", target)
    with open(target, "rb") as file:
        head = file.read(24)
    expect(head[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file")
    width, height = struct.unpack(">II", head[16:24])
    expect(width == 1520, f"the image is {width} pixels wide")
    expect(150 < height < 1000, f"the image is {height} pixels high")


def pdf_text(tool, calculation, *settings):
    target = os.path.join(tool.work, "report.pdf")
    tool.run("report", calculation, "--pdf", target, *settings)
    return subprocess.run(["pdftotext", "-layout", target, "-"], capture_output=True, text=True,
                          check=True).stdout


def check_report(tool, examples, built):
    calculation = tool.make(examples, "drybulk-nonreversible")
    default = pdf_text(tool, calculation)
    off = pdf_text(tool, calculation, "--set", "PrintPortTimeline=0")
    on = pdf_text(tool, calculation, "--set", "PrintPortTimeline=1")
    expect("Time line" not in default, "a time line page without the setting")
    expect(off == default, "the report with the setting off differs from the default")
    pages = lambda text: text.count("\f")
    expect(pages(on) == pages(default) + 2, f"{pages(on)} pages, {pages(default)} without")
    for title in ("Loading at Richards Bay", "Discharging at Rotterdam"):
        expect(any("Time line" in line and title in line for line in on.splitlines()),
               f"no time line page for {title}")
    for text in ("Laytime commences", "Laytime expires", "(2) Vessel arrived at anchorage",
                 "SHEX window", "Counts in full"):
        expect(text in on, f"no {text!r} on the time line pages")

    rtf = os.path.join(tool.work, "report.rtf")
    tool.run("report", calculation, "--rtf", rtf, "--set", "PrintPortTimeline=1")
    words = subprocess.run(["unrtf", "--text", rtf], capture_output=True, text=True,
                           check=True).stdout
    for text in ("Time line", "Loading at Richards Bay", "Laytime commences",
                 "(2) Vessel arrived at anchorage, NOR tendered", "Laytime expires",
                 "Counts in full"):
        expect(text in words, f"no {text!r} in the RTF")


def check_usage(tool, examples, built):
    calculation = tool.make(examples, "drybulk-nonreversible")
    result = tool.run("timeline", calculation, "-o", "out.pdf", expect_code=2)
    expect("timeline writes .svg or .png files, not \"out.pdf\"" in result.stderr, result.stderr)
    result = tool.run("timeline", calculation, "--port", "2", "-o", "out.svg", expect_code=2)
    expect("--port 2: the calculation has 2 port(s)" in result.stderr, result.stderr)
    result = tool.run("timeline", calculation, expect_code=2)
    expect("timeline needs -o OUT.svg or -o OUT.png" in result.stderr, result.stderr)
    result = tool.run("calc", calculation, "--port", "1", expect_code=2)
    expect("the option --port does not belong to calc" in result.stderr, result.stderr)
    expect(not os.path.exists(os.path.join(tool.work, "out.svg")), "a file was written")


CASES = {"svg": check_svg, "png": check_png, "report": check_report, "usage": check_usage}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--built", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--case", required=True, choices=sorted(CASES))
    args = parser.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    try:
        CASES[args.case](Tool(os.path.abspath(args.cli), args.work), os.path.abspath(args.examples),
                         os.path.abspath(args.built))
    except Failure as failure:
        print(f"FAIL {args.case}: {failure}", file=sys.stderr)
        return 1
    print(f"ok {args.case}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
