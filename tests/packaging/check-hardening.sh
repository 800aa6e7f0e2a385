#!/usr/bin/env bash
# Checks a built program for the hardening of Debian's builds, from the ELF file itself: a
# position-independent executable, a read-only relocation table bound at start-up (RELRO and
# BIND_NOW), stack canaries (__stack_chk_fail) and fortified calls (__*_chk). Also checks that
# the C library stays a shared library, so that LD_PRELOAD tools and libc updates reach it.
# Usage: tests/packaging/check-hardening.sh PROGRAM
set -euo pipefail

if (($# != 1)); then
  echo "usage: $0 PROGRAM" >&2
  exit 2
fi
program=$1
command -v readelf >/dev/null || {
  echo "check-hardening: readelf not found (Debian package binutils)" >&2
  exit 1
}
failed=0
check() {
  if "${@:2}"; then
    echo "check-hardening: $1: yes"
  else
    echo "check-hardening: FAILED: $program: $1" >&2
    failed=1
  fi
}

header=$(readelf -hW "$program")
segments=$(readelf -lW "$program")
dynamic=$(readelf -dW "$program")
symbols=$(readelf --dyn-syms -W "$program")

check "position-independent executable" \
  grep -qE 'Type:[[:space:]]+DYN' <<<"$header"
check "PIE flag" grep -qE '\(FLAGS_1\).*\bPIE\b' <<<"$dynamic"
check "read-only relocations (RELRO)" grep -qE '^[[:space:]]*GNU_RELRO\b' <<<"$segments"
check "immediate binding (BIND_NOW)" grep -qE '\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b' <<<"$dynamic"
check "stack protector (__stack_chk_fail)" grep -qE '\b__stack_chk_fail\b' <<<"$symbols"
check "fortified calls (__*_chk)" grep -qE '\bUND[[:space:]]+__[a-z0-9_]+_chk\b' <<<"$symbols"
check "shared C library (libc.so.6)" grep -qE '\(NEEDED\).*\[libc\.so\.6\]' <<<"$dynamic"
check "program interpreter" grep -qE '^[[:space:]]*INTERP\b' <<<"$segments"
check "non-executable stack" grep -qE '^[[:space:]]*GNU_STACK([[:space:]]+[^[:space:]]+){5}[[:space:]]+RW[[:space:]]' <<<"$segments"
exit "$failed"
