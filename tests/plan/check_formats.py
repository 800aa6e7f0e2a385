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
ONE_DAY = datetime.timedelta(days=1)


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


def plan(talact, board, *words, start="2026-06-01", days=365):
    result = subprocess.run([talact, f"--plan={days}", "-d", start, *words], cwd=board,
                            capture_output=True, env={"LC_ALL": "C", "TZ": "UTC"})
    if result.returncode != 1:
        sys.exit(f"status {result.returncode}, not 1: {result.stderr.decode()}")
    return result.stdout


def json_days(talact, board, start="2026-06-01", days=365):
    lines = plan(talact, board, "--format=json", start=start, days=days).splitlines()
    return [value for value in map(json.loads, lines) if value["kind"] == "day"]


def stretches(days):
    """Runs of days one after the other that the same season holds: (first, last, season)."""
    found = []
    for value in days:
        season, date = value["season"], datetime.date.fromisoformat(value["date"])
        if season is None:
            continue
        if found and found[-1][2] == season and found[-1][1] + ONE_DAY == date:
            found[-1] = (found[-1][0], date, season)
        else:
            found.append((date, date, season))
    return found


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


def season_events(calendar, talact, board, start, days):
    """The season events of a calendar, checked against the stretches of the JSON plan of the
    same range; returns the stretches and the UID of the event of each of their days."""
    expected = {(first, last, season["range"], " or ".join(season["codes"]))
                for first, last, season in stretches(json_days(talact, board, start, days))}
    found, uids = set(), {}
    for event in calendar.walk("VEVENT"):
        uid = str(event["UID"])
        if "-season-" not in uid:
            continue
        first, end = event["DTSTART"].dt, event["DTEND"].dt
        codes = str(event["SUMMARY"]).removeprefix("season ")
        description = str(event["DESCRIPTION"])
        if any(f"\ncode {code}\nWELCOME.BBS gets " not in description for code in codes.split(" or ")):
            sys.exit(f"{uid}: the description does not say what each code gives")
        found.add((first, end - ONE_DAY, uid.split("-season-")[1].removesuffix("@talact"), codes))
        for day in range((end - first).days):
            uids[first + day * ONE_DAY] = uid
    if found != expected:
        sys.exit(f"from {start}: the season events are not the stretches of the JSON plan: "
                 f"{sorted(found ^ expected)[:3]}")
    return expected, uids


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
    holidays = {value["date"]: value["holiday"]["code"] for value in json_days(talact, example)
                if value["holiday"] is not None}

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
        stamp = event["DTSTAMP"].dt
        if stamp.utcoffset() != datetime.timedelta(0) or not before <= stamp <= after:
            sys.exit(f"{event['UID']}: DTSTAMP {stamp} is not the time of the run in UTC")
        if "WELCOME.BBS gets " not in str(event["DESCRIPTION"]):
            sys.exit(f"{event['UID']}: the description does not say what the targets get")
        if "-season-" in str(event["UID"]):
            continue
        code = str(event["SUMMARY"])
        if str(event["UID"]) != f"{start:%Y%m%d}-{code}@talact":
            sys.exit(f"{event['UID']}: not made from the date {start} and the code {code}")
        found[start.isoformat()] = code
    if found != holidays:
        sys.exit(f"the events are not the holidays of the JSON plan: {sorted(set(found.items()) ^ set(holidays.items()))[:3]}")

    # One event for each stretch of a season's days, its UID made from its first day and the
    # season's range; a range that starts and ends inside stretches cuts them, and the cut
    # events keep the UIDs of the whole stretches.
    year, uids = season_events(calendar, talact, example, "2026-06-01", 365)
    for first, _, range_, _ in year:
        if uids[first] != f"{first:%Y%m%d}-season-{range_}@talact":
            sys.exit(f"{uids[first]}: not made from the first day {first} and the season {range_}")
    longer = sorted(stretch for stretch in year if stretch[1] - stretch[0] >= 2 * ONE_DAY)
    if len(longer) < 2 or len({stretch[2] for stretch in year}) < 2:
        sys.exit("the year holds neither two stretches of three days or more nor two seasons")
    first, last = longer[0][0] + ONE_DAY, longer[-1][1] - ONE_DAY
    count = (last - first).days + 1
    cut_raw = plan(talact, example, "--format=ics", start=first.isoformat(), days=count)
    cut, cut_uids = season_events(icalendar.Calendar.from_ical(cut_raw), talact, example,
                                  first.isoformat(), count)
    if not {first, last} <= {day for stretch in cut for day in stretch[:2]}:
        sys.exit(f"the range {first} to {last} does not cut the stretches at its ends")
    changed = [day for day, uid in cut_uids.items() if uids[day] != uid]
    if changed:
        sys.exit(f"{cut_uids[changed[0]]}: the UID of {changed[0]} in a shorter range, not {uids[changed[0]]}")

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
    shown = dict(holidays)
    for first, last, _, codes in year:
        for day in range((last - first).days + 1):
            shown[(first + day * ONE_DAY).isoformat()] = "season " + codes
    for date, summary in shown.items():
        day = datetime.date.fromisoformat(date)
        if f"{day:%m/%d/%y}:\n * {summary}\n" not in listed:
            sys.exit(f"calcurse does not show {summary} on {date}:\n{listed[:400]}")
    print(f"{len(events)} events parsed and imported, {len(year)} of them stretches of a season")
    return 0


def main():
    what, talact, source = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    with tempfile.TemporaryDirectory() as scratch:
        check = check_json if what == "json" else check_ics
        return check(talact, source, pathlib.Path(scratch))


if __name__ == "__main__":
    sys.exit(main())
