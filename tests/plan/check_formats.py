#!/usr/bin/python3
"""Reads --plan's JSON and iCalendar output with the clients its users have.

  check_formats.py json TALACT SOURCE   validates every line against doc/plan.schema.json
  check_formats.py ics TALACT SOURCE    parses the calendar with python3-icalendar and imports it
                                        into calcurse in a throw-away home

Exits 77 (a skip, for ctest) when a client is not installed.
"""
import datetime
import importlib
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

SKIP = 77


def need_module(name):
    try:
        return importlib.import_module(name)
    except ImportError:
        print(f"skipped: the Python module {name} is not installed (scripts/setup installs it)")
        sys.exit(SKIP)


def board_copies(source, scratch):
    """The example board, and a copy without its default screen, whose holidays fail. The
    example gets a second season without screens, which starts the day after its winter ends
    in 2027."""
    example = scratch / "board"
    shutil.copytree(source / "example" / "board", example)
    broken = scratch / "broken"
    shutil.copytree(example, broken)
    (broken / "HOL" / "TALACT.BBS").unlink()
    (broken / "HOL" / "NORMAL1.BBS").unlink()
    (example / "HOL" / "xmas.BBS").write_bytes("@CLS@\r\n\u2554\u2550\u2557\r\n".encode())
    with open(example / "SEASONS.LST", "ab") as seasons:
        seasons.write(b"0301-0310 THAW\r\n")
    return example, broken


def plan(talact, board, *words):
    result = subprocess.run([talact, "--plan", "-d", "2026-06-01", *words], cwd=board,
                            capture_output=True, env={"LC_ALL": "C", "TZ": "UTC"})
    if result.returncode != 1:
        sys.exit(f"status {result.returncode}, not 1: {result.stderr.decode()}")
    return result.stdout


def check_json(talact, source, scratch):
    jsonschema = need_module("jsonschema")
    schema = json.loads((source / "doc" / "plan.schema.json").read_text())
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    for board in board_copies(source, scratch):
        lines = plan(talact, board, "--format=json").decode().splitlines()
        objects = [json.loads(line) for line in lines]
        for line, value in zip(lines, objects):
            errors = sorted(validator.iter_errors(value), key=str)
            if errors:
                sys.exit(f"{board.name}: {line}\n  {errors[0].message}")
        kinds = [value["kind"] for value in objects]
        days = kinds.count("day")
        if kinds != ["day"] * days + ["finding"] * (len(kinds) - days - 1) + ["summary"]:
            sys.exit(f"{board.name}: the days, the findings and the summary are out of order")
        dates = [datetime.date.fromisoformat(value["date"]) for value in objects[:days]]
        if days != 365 or any(b - a != datetime.timedelta(days=1) for a, b in zip(dates, dates[1:])):
            sys.exit(f"{board.name}: {days} days, not 365 days one after the other")
        if objects[-1]["days"] != days:
            sys.exit(f"{board.name}: the summary counts {objects[-1]['days']} days")
        season_days = [value for value in objects[:days] if value["season"] is not None]
        if not season_days or objects[-1]["season_days"] != len(season_days):
            sys.exit(f"{board.name}: {len(season_days)} season days, the summary counts "
                     f"{objects[-1]['season_days']}")
        if any(value["holiday"] is not None for value in season_days):
            sys.exit(f"{board.name}: a day of a season has a holiday")
        print(f"{board.name}: {len(lines)} lines valid")
    return 0


def check_ics(talact, source, scratch):
    icalendar = need_module("icalendar")
    calcurse = shutil.which("calcurse")
    if calcurse is None:
        print("skipped: calcurse is not installed (scripts/setup installs it)")
        return SKIP
    example, _ = board_copies(source, scratch)
    before = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
    raw = plan(talact, example, "--format=ics")
    after = datetime.datetime.now(datetime.timezone.utc)
    days = [json.loads(line) for line in plan(talact, example, "--format=json").splitlines()]
    holidays = {value["date"]: value["holiday"]["code"] for value in days
                if value["kind"] == "day" and value["holiday"] is not None}

    if not raw.endswith(b"\r\n") or b"\n" in raw.replace(b"\r\n", b""):
        sys.exit("a line does not end in CR LF")
    long_lines = [line for line in raw.split(b"\r\n") if len(line) > 75]
    if long_lines:
        sys.exit(f"a line longer than 75 octets: {long_lines[0]!r}")

    calendar = icalendar.Calendar.from_ical(raw)
    events = list(calendar.walk("VEVENT"))
    found = {}
    for event in events:
        start = event["DTSTART"].dt
        if isinstance(start, datetime.datetime):
            sys.exit(f"{event['UID']}: not an all-day event")
        code = str(event["SUMMARY"])
        if str(event["UID"]) != f"{start:%Y%m%d}-{code}@talact":
            sys.exit(f"{event['UID']}: not made from the date {start} and the code {code}")
        stamp = event["DTSTAMP"].dt
        if stamp.utcoffset() != datetime.timedelta(0) or not before <= stamp <= after:
            sys.exit(f"{event['UID']}: DTSTAMP {stamp} is not the time of the run in UTC")
        if "WELCOME.BBS gets " not in str(event["DESCRIPTION"]):
            sys.exit(f"{event['UID']}: the description does not say what the targets get")
        found[start.isoformat()] = code
    if found != holidays:
        sys.exit(f"the events are not the holidays of the JSON plan: {sorted(set(found.items()) ^ set(holidays.items()))[:3]}")

    home = scratch / "home"
    data = home / "calcurse"
    data.mkdir(parents=True)
    (scratch / "plan.ics").write_bytes(raw)
    environment = {"HOME": str(home), "LC_ALL": "C", "TZ": "UTC", "PATH": "/usr/bin:/bin"}
    imported = subprocess.run([calcurse, "-D", str(data), "-i", str(scratch / "plan.ics")],
                              capture_output=True, text=True, env=environment,
                              stdin=subprocess.DEVNULL, timeout=60)
    report = imported.stdout + imported.stderr
    if imported.returncode != 0 or f"{len(events)} events" not in report or " 0 skipped" not in report:
        sys.exit(f"calcurse did not import the {len(events)} events:\n{report}")
    listed = subprocess.run([calcurse, "-D", str(data), "-Q", "--from", "06/01/2026", "--days", "365"],
                            capture_output=True, text=True, env=environment,
                            stdin=subprocess.DEVNULL, timeout=60).stdout
    for date, code in holidays.items():
        day = datetime.date.fromisoformat(date)
        if f"{day:%m/%d/%y}:\n * {code}\n" not in listed:
            sys.exit(f"calcurse does not show {code} on {date}:\n{listed[:400]}")
    print(f"{len(events)} events parsed and imported")
    return 0


def main():
    what, talact, source = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    with tempfile.TemporaryDirectory() as scratch:
        check = check_json if what == "json" else check_ics
        return check(talact, source, pathlib.Path(scratch))


if __name__ == "__main__":
    sys.exit(main())
