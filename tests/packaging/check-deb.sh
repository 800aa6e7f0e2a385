#!/usr/bin/env bash
# Builds the Debian package in BUILD_DIR, installs it, checks that `talact --version` runs from
# PATH and that `man -w talact` finds the manual page, then removes the package again, also when
# a check fails. Needs root (or sudo) for dpkg.
# Usage: tests/packaging/check-deb.sh BUILD_DIR
set -euo pipefail

if (($# != 1)); then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
repo=$(cd "$(dirname "$0")/../.." && pwd)
if [[ ! -f $build/CPackConfig.cmake ]]; then
  echo "check-deb: $build has no CPackConfig.cmake; is cmake/packaging.cmake included?" >&2
  exit 1
fi
# cpack's DEB generator needs dpkg-shlibdeps (dpkg-dev) and file; man -w needs man-db.
"$repo/scripts/setup" dpkg-dev file man-db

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
# A dynamically linked program must name the libraries it needs; a static one needs none.
if dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/talact | file - | grep -q 'dynamically linked'; then
  dpkg-deb -f "$deb" Depends | grep -q 'libc6' || fail "no shared-library dependencies in $deb"
fi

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
[[ -f /usr/share/doc/$name/README.md ]] || fail "README.md not in /usr/share/doc/$name"
[[ -f /usr/share/doc/$name/examples/board/TALACT.CFG ]] || fail "example board not installed"
[[ -f /usr/share/doc/$name/examples/systemd/talact.timer ]] || fail "systemd units not installed"

installed=""
$sudo apt-get -o DPkg::Lock::Timeout=600 remove -y -qq "$name" </dev/null >/dev/null ||
  fail "removing $name"
[[ ! -e /usr/bin/talact ]] || fail "/usr/bin/talact left behind by dpkg -r"
echo "check-deb: $name installs, runs as '$version', has its manual page at $manual, and removes"
