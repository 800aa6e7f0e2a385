#!/usr/bin/env bash
# Checks the installed systemd units: `systemd-analyze verify` prints nothing, `systemd-analyze
# security` rates the service below 2.0, and every system call of a swap run on the example
# board (traced with strace) is one the service's SystemCallFilter= lets through. Needs the
# systemd package, not a running init; the units must name an installed program.
# Usage: tests/packaging/check-systemd.sh SERVICE TIMER EXAMPLE_BOARD
set -euo pipefail

if (($# != 3)); then
  echo "usage: $0 SERVICE TIMER EXAMPLE_BOARD" >&2
  exit 2
fi
service=$1
timer=$2
board=$3
fail() {
  echo "check-systemd: FAILED: $*" >&2
  exit 1
}
if ! command -v systemd-analyze >/dev/null; then
  echo "check-systemd: SKIPPED: systemd-analyze not found (Debian package systemd)"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# verify looks a unit's Documentation= up with man, and its ExecStart= program on disk.
verify=$(systemd-analyze verify "$service" "$timer" 2>&1) || fail "systemd-analyze verify: $verify"
[[ -z $verify ]] || fail "systemd-analyze verify printed: $verify"
echo "check-systemd: systemd-analyze verify: clean"

security=$(systemd-analyze security --offline=yes --no-pager "$service" 2>&1) ||
  fail "systemd-analyze security: $security"
level=$(sed -n 's/.*Overall exposure level for [^:]*: \([0-9.]*\) .*/\1/p' <<<"$security")
[[ -n $level ]] || fail "no exposure level in: $security"
awk -v level="$level" 'BEGIN { exit !(level < 2.0) }' ||
  fail "exposure level $level, not below 2.0: $security"
echo "check-systemd: systemd-analyze security: $(grep 'Overall exposure level' <<<"$security")"

if ! command -v strace >/dev/null; then
  echo "check-systemd: SKIPPED the system-call check: strace not found"
  exit 0
fi
# The calls a filter entry stands for: a call by its name, or a @group with its nested groups.
expand() {
  if [[ $1 != @* ]]; then
    echo "$1"
    return
  fi
  systemd-analyze syscall-filter --no-pager "$1" | tail -n +2 | sed -e 's/#.*//' -e 's/[[:space:]]//g' |
    while read -r name; do
      if [[ $name == @* ]]; then
        expand "$name"
      elif [[ -n $name ]]; then
        echo "$name"
      fi
    done
}
# The lines apply in order, as systemd applies them after an allow list: a line that starts
# with ~ takes all it names out of the allowed calls, any other line adds its calls back.
: >"$work/filter"
lines=0
while read -r line; do
  lines=$((lines + 1))
  names_line=${line#\~}
  read -ra names <<<"$names_line"
  [[ $lines == 1 && $line == "~"* ]] && fail "$service: its first SystemCallFilter= is no allow list"
  for group in "${names[@]}"; do expand "$group"; done | sort -u >"$work/names"
  if [[ $line == "~"* ]]; then
    comm -23 "$work/filter" "$work/names" >"$work/next"
  else
    sort -u "$work/filter" "$work/names" >"$work/next"
  fi
  mv "$work/next" "$work/filter"
done < <(sed -n 's/^SystemCallFilter=//p' "$service")
((lines)) || fail "$service has no SystemCallFilter= allow list"

program=$(sed -n 's/^ExecStart=//p' "$service")
cp -R "$board" "$work/board"
(cd "$work/board" && LANG=C.UTF-8 strace -f -qq -o "$work/trace" "$program" >/dev/null) ||
  fail "the traced swap run of $program failed"
sed -n 's/^[0-9]*[[:space:]]*\([a-z_0-9]*\)(.*/\1/p' "$work/trace" | sort -u >"$work/used"
blocked=$(comm -23 "$work/used" "$work/filter")
[[ -z $blocked ]] || fail "the service's filter refuses system calls of a swap run:" $blocked
echo "check-systemd: the $(wc -l <"$work/used") system calls of a swap run pass SystemCallFilter="
