#!/usr/bin/env bash
# Builds the Debian package in BUILD_DIR and checks it: lintian reports no error and no warning,
# the packaged program carries the hardening of Debian's builds, the changelog's version is the
# package's. Then installs it, checks that `talact --version` runs from PATH, that `man -w talact`
# finds the manual page and that the page and the installed systemd units pass their checks, and
# removes the package again, also when a check fails. Needs root (or sudo) for apt-get.
# Usage: tests/packaging/check-deb.sh BUILD_DIR
set -euo pipefail

if (($# != 1)); then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
repo=$(cd "$(dirname "$0")/../.." && pwd)
here=$repo/tests/packaging
if [[ ! -f $build/CPackConfig.cmake ]]; then
  echo "check-deb: $build has no CPackConfig.cmake; is cmake/packaging.cmake included?" >&2
  exit 1
fi
# cpack's DEB generator needs dpkg-shlibdeps (dpkg-dev) and file; man -w needs man-db; the
# checks need lintian, readelf (binutils), groff and mandoc.
"$repo/scripts/setup" dpkg-dev file man-db lintian binutils groff-base mandoc
# The unit checks need systemd-analyze (the package, not a running init) and strace; where they
# cannot be installed, check-systemd.sh says which check it skips.
"$repo/scripts/setup" systemd strace ||
  echo "check-deb: could not install systemd and strace; the unit checks skip what needs them"

sudo=""
[[ $(id -u) == 0 ]] || sudo=sudo
out=$(mktemp -d)
installed=""
cleanup() {
  if [[ -n $installed ]]; then
    $sudo apt-get -o DPkg::Lock::Timeout=600 remove -y -qq "$installed" </dev/null >/dev/null ||
      echo "check-deb: could not remove $installed" >&2
  fi
  rm -rf "$out"
}
trap cleanup EXIT

fail() {
  echo "check-deb: FAILED: $*" >&2
  exit 1
}

cmake --build "$build"
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || {
  cat "$out/cpack.log" >&2
  fail "cpack -G DEB"
}
shopt -s nullglob
debs=("$out"/*.deb)
((${#debs[@]} == 1)) || fail "expected one package in $out, found ${#debs[@]}"
deb=${debs[0]}
name=$(dpkg-deb -f "$deb" Package)
echo "check-deb: $(basename "$deb")"

# Every tag is shown; errors and warnings fail the check.
lintian --fail-on error,warning --info --display-info --pedantic "$deb" 2>&1 |
  grep -v '^running with root privileges' || true
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian reports errors or warnings"
echo "check-deb: lintian: no error, no warning"

dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/talact >"$out/talact"
"$here/check-hardening.sh" "$out/talact" || fail "hardening of the packaged program"
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || fail "no shared-library dependencies in $deb"

changelog=$(dpkg-parsechangelog -l "$repo/doc/changelog" -S Version)
[[ $changelog == "$(dpkg-deb -f "$deb" Version)" ]] ||
  fail "doc/changelog is at $changelog, the package at $(dpkg-deb -f "$deb" Version)"

installed=$name
# apt-get waits for a dpkg lock that another install holds; dpkg -i would fail at once.
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$deb" \
  </dev/null >/dev/null || fail "installing $deb"

binary=$(command -v talact) || fail "talact is not on PATH after the install"
[[ $binary == /usr/bin/talact ]] || fail "talact found at $binary, not /usr/bin/talact"
version=$(cd / && talact --version | head -n 1)
[[ $version == "talact $(dpkg-deb -f "$deb" Version)" ]] || fail "talact --version says '$version'"
manual=$(man -w talact) || fail "man -w talact finds no manual page"
[[ $manual == /usr/share/man/man1/talact.1* ]] || fail "manual page at $manual"
"$here/check-manual.sh" "$manual" || fail "manual page $manual"
doc=/usr/share/doc/$name
[[ -f $doc/README.md ]] || fail "README.md not in $doc"
[[ -f $doc/examples/board/TALACT.CFG ]] || fail "example board not installed"
grep -q '^License: Expat$' "$doc/copyright" || fail "$doc/copyright names no licence"
# The files that name the program name it where the package put it.
for file in "$doc/examples/systemd/talact.service" "$doc/examples/cron/talact.crontab"; do
  grep -Eq '/usr/bin/talact( |$)' "$file" || fail "$file does not run /usr/bin/talact"
done
zgrep -Eq '/usr/bin/talact( |$)' "$manual" || fail "$manual does not name /usr/bin/talact"
! grep -rq '@TALACT_' "$doc/examples" || fail "a template name is left in $doc/examples"
"$here/check-systemd.sh" "$doc/examples/systemd/talact.service" \
  "$doc/examples/systemd/talact.timer" "$doc/examples/board" || fail "systemd units"

installed=""
$sudo apt-get -o DPkg::Lock::Timeout=600 remove -y -qq "$name" </dev/null >/dev/null ||
  fail "removing $name"
[[ ! -e /usr/bin/talact ]] || fail "/usr/bin/talact left behind by dpkg -r"
echo "check-deb: $name is lintian-clean and hardened, installs, runs as '$version', has its" \
  "manual page at $manual, and removes"
