#!/usr/bin/python3
"""The plan's holidays against real peers, from --plan's JSON on a board with every holiday on.

  check_peers.py feasts TALACT   1900-2199: Easter and the days counted from it against
                                 `ncal -e`; 15 Nisan, 1 and 10 Tishrei and 25 Kislev against hebcal
  check_peers.py us TALACT       2000-2099: the built-in holidays that python3-holidays' US
                                 calendar has with the same rule

The only exceptions are the documented gaps of the feast table of 1990-1997. Exits 77 (a skip,
for ctest) when a peer is not installed.
"""
import collections
import datetime
import importlib
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

SKIP = 77

# Feasts: entry, code, days from Easter Sunday.
EASTER_FEASTS = [(17, "EAST", 0), (18, "ASHW", -46), (35, "PALM", -7), (36, "GOOD", -2),
                 (97, "MAUN", -3), (99, "PENT", 49)]
# Feasts: entry, code, the Hebrew date as hebcal writes it.
HEBREW_FEASTS = [(98, "PASS", "15th of Nisan"), (100, "ROSH", "1st of Tishrei"),
                 (101, "YOMK", "10th of Tishrei"), (102, "HANU", "25th of Kislev")]
# The feast table of 1990-1997 gives these entries no date in these years.
TABLE_GAPS = {1990: {35, 36, 97, 98, 99, 100, 101, 102}, 1991: {35, 36, 97, 98, 99, 100, 101, 102},
              1994: {98, 100, 101, 102}, 1995: {98, 100, 101, 102}, 1996: {98, 100, 101, 102},
              1997: {98, 100, 101, 102}}

# The built-in holidays that the US calendar has with the same rule: entry, code, its name there.
US_SAME_RULE = [(1, "NewY", "New Year's Day"), (27, "king", "Martin Luther King, Jr. Day"),
                (12, "Pres", "Washington's Birthday"), (13, "Memo", "Memorial Day"),
                (5, "Inde", "Independence Day"), (14, "LABO", "Labor Day"),
                (15, "Colu", "Columbus Day"), (8, "Vets", "Veterans Day"),
                (16, "Than", "Thanksgiving"), (10, "xmas", "Christmas Day")]
# Left out, as their rule differs on purpose.
US_LEFT_OUT = [
    "the US calendar's '(Observed)' days: a holiday on a weekend moved to a weekday; the board "
    "shows it on the day itself",
    "29 elec, Election Day: the first Tuesday of November, not the Tuesday after the first Monday "
    "(the state calendars), e.g. 2033",
    "20 wash, Washington's Birthday: 22 February, while the US calendar's is the third Monday of "
    "February (entry 12, Pres)",
    "64 INAU, Inauguration Day: 20 January of every year, not of every fourth (the DC calendar)",
    "84 ARMC, Armistice Day: 11 November, a name the US calendar uses before 1954 only",
]


def skip(what):
    print(f"skipped: {what} is not installed (scripts/setup installs it)")
    sys.exit(SKIP)


def planned_dates(talact, first_year, last_year):
    """{(year, entry): set of dates} of every switched-on entry, winner or beaten."""
    dates = collections.defaultdict(set)
    with tempfile.TemporaryDirectory() as scratch:
        board = pathlib.Path(scratch)
        (board / "TALACT.CFG").write_bytes(b"peers\r\nevery holiday on\r\nWELCOME.BBS\r\nHOL\r\n"
                                           b"BOARD\\\r\nA\r\n0\r\n")
        (board / "HOL").mkdir()
        (board / "BOARD").mkdir()
        (board / "HOL" / "TALACT.BBS").write_bytes(b"@CLS@\r\ndefault\r\n")
        for start in range(first_year, last_year + 1, 10):
            end = min(start + 9, last_year)
            days = (datetime.date(end, 12, 31) - datetime.date(start, 1, 1)).days + 1
            result = subprocess.run([talact, f"--plan={days}", "-d", f"{start:04}-01-01",
                                     "--format=json"], cwd=board, capture_output=True,
                                    env={"LC_ALL": "C", "TZ": "UTC"})
            if result.returncode not in (0, 1):
                sys.exit(f"talact failed: {result.stderr.decode()}")
            for line in result.stdout.splitlines():
                value = json.loads(line)
                if value["kind"] != "day":
                    continue
                day = datetime.date.fromisoformat(value["date"])
                entries = value["beats"] + ([value["holiday"]] if value["holiday"] else [])
                for entry in entries:
                    dates[(day.year, entry["entry"])].add((day, entry["code"]))
    return dates


def compare(dates, year, entry, code, expected, failures):
    got = dates.get((year, entry), set())
    if year in TABLE_GAPS and entry in TABLE_GAPS[year] and not got:
        return
    if got != {(expected, code)}:
        failures.append(f"{year} {entry} {code}: talact {sorted(d for d, _ in got)}, peer {expected}")


def check_feasts(talact):
    ncal = shutil.which("ncal")
    hebcal = shutil.which("hebcal")
    if ncal is None:
        skip("ncal")
    if hebcal is None:
        skip("hebcal")
    dates = planned_dates(talact, 1900, 2199)
    failures = []
    for year in range(1900, 2200):
        text = subprocess.run([ncal, "-e", str(year)], capture_output=True, text=True).stdout
        month, day, _ = text.strip().split("/")
        easter = datetime.date(year, int(month), int(day))
        for entry, code, offset in EASTER_FEASTS:
            compare(dates, year, entry, code, easter + datetime.timedelta(days=offset), failures)
        hebrew = subprocess.run([hebcal, "-d", "-g", "-h", "-x", str(year)],
                                capture_output=True, text=True).stdout.splitlines()
        for entry, code, name in HEBREW_FEASTS:
            found = [datetime.date.fromisoformat(line.split()[0]) for line in hebrew
                     if f" {name}, " in line]
            if len(found) != 1:
                failures.append(f"{year} {code}: hebcal gives {found}")
                continue
            compare(dates, year, entry, code, found[0], failures)
    if failures:
        sys.exit("\n".join(failures[:20]))
    print("feasts of 1900-2199 agree with ncal -e and hebcal; the feast table's gaps of "
          "1990-1997 aside")
    return 0


def check_us(talact):
    try:
        holidays = importlib.import_module("holidays")
    except ImportError:
        skip("the Python module holidays")
    dates = planned_dates(talact, 2000, 2099)
    us = holidays.US(years=range(2000, 2100))
    failures = []
    for year in range(2000, 2100):
        for entry, code, name in US_SAME_RULE:
            days = [day for day, named in us.items() if named == name and day.year == year]
            if len(days) != 1:
                failures.append(f"{year} {name}: the US calendar gives {days}")
                continue
            compare(dates, year, entry, code, days[0], failures)
    if failures:
        sys.exit("\n".join(failures[:20]))
    print(f"{len(US_SAME_RULE)} built-in holidays agree with the US calendar, 2000-2099; "
          "left out:")
    for reason in US_LEFT_OUT:
        print(f"  {reason}")
    return 0


def main():
    what, talact = sys.argv[1], sys.argv[2]
    return check_feasts(talact) if what == "feasts" else check_us(talact)


if __name__ == "__main__":
    sys.exit(main())
