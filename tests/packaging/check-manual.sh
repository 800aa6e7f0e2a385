#!/usr/bin/env bash
# Checks a manual page, plain or gzipped: `groff -ww` and `mandoc -Tlint` print nothing, and its
# sections come in the order man-pages(7) gives.
# Usage: tests/packaging/check-manual.sh PAGE
set -euo pipefail

if (($# != 1)); then
  echo "usage: $0 PAGE" >&2
  exit 2
fi
fail() {
  echo "check-manual: FAILED: $*" >&2
  exit 1
}
# mandoc checks the section of the file name against .TH.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(basename "$1" .gz)
page=$work/$name
if [[ $1 == *.gz ]]; then
  gzip -dc "$1" >"$page"
else
  cp "$1" "$page"
fi

groff=$(groff -ww -man -Tutf8 -z "$page" 2>&1) || fail "groff -ww: $groff"
[[ -z $groff ]] || fail "groff -ww printed: $groff"
mandoc=$(mandoc -Tlint "$page" 2>&1) || fail "mandoc -Tlint: $mandoc"
[[ -z $mandoc ]] || fail "mandoc -Tlint printed: $mandoc"

# man-pages(7): the sections a page has, in this order.
order=(NAME SYNOPSIS CONFIGURATION DESCRIPTION OPTIONS "EXIT STATUS" "RETURN VALUE" ERRORS
  ENVIRONMENT FILES ATTRIBUTES VERSIONS STANDARDS HISTORY NOTES CAVEATS BUGS EXAMPLES AUTHORS
  "REPORTING BUGS" COPYRIGHT "SEE ALSO")
last=-1
while read -r section; do
  section=${section#.SH }
  section=${section//\"/}
  rank=-1
  for i in "${!order[@]}"; do
    [[ ${order[$i]} == "$section" ]] && rank=$i
  done
  ((rank >= 0)) || fail "section '$section' is not one of man-pages(7)"
  ((rank > last)) || fail "section '$section' out of the order of man-pages(7)"
  last=$rank
done < <(grep '^\.SH ' "$page")
echo "check-manual: $1: clean under groff -ww and mandoc -Tlint, sections in order"
