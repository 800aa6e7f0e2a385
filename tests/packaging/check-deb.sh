#!/usr/bin/env bash
# Builds the Debian package in BUILD_DIR and checks it: lintian reports no error and no warning,
# the packaged program carries the hardening of Debian's builds, the changelog's version is the
# package's. Then installs it, checks that `talact --version` runs from PATH, that `man -w talact`
# finds the manual page, that bash-completion loads the completion, and that the page and the
# installed systemd units pass their checks, and removes the package again, also when a check
# fails. A talact package that was installed before is put back as it was: a copy of it is made
# first (dpkg-repack). Needs root (or sudo) for apt-get.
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
# checks need lintian, readelf (binutils), groff and mandoc, and the completion's bash-completion.
"$repo/scripts/setup" dpkg-dev file man-db lintian binutils groff-base mandoc bash-completion
# The unit checks need systemd-analyze (the package, not a running init) and strace; where they
# cannot be installed, check-systemd.sh says which check it skips.
"$repo/scripts/setup" systemd strace ||
  echo "check-deb: could not install systemd and strace; the unit checks skip what needs them"

sudo=""
[[ $(id -u) == 0 ]] || sudo=sudo
out=$(mktemp -d)
installed=""
earlier=""      # the version of the package installed before the check, if one was
earlier_deb=""  # a copy of it, to put back
cleanup() {
  if [[ -n $installed ]]; then
    $sudo apt-get -o DPkg::Lock::Timeout=600 remove -y -qq "$installed" </dev/null >/dev/null ||
      echo "check-deb: could not remove $installed" >&2
  fi
  if [[ -n $earlier_deb ]]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --reinstall \
      --allow-downgrades "$earlier_deb" </dev/null >/dev/null || true
    [[ ! -f $out/earlier-auto ]] || $sudo apt-mark auto "$name" >/dev/null || true
    if [[ $(dpkg-query -W -f='${Status} ${Version}' "$name" 2>/dev/null) != \
      "install ok installed $earlier" ]]; then
      echo "check-deb: FAILED to put $name $earlier back; its copy is $earlier_deb" >&2
      exit 1
    fi
    echo "check-deb: $name $earlier is installed again, as it was before"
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
# A program that carries the C++ run-time names, in Built-Using, the source of the one linked.
if ! readelf -d "$out/talact" | grep -q 'NEEDED.*libstdc++'; then
  compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
  runtime=$(dpkg-query -S "$(realpath -s "$("$compiler" -print-file-name=libstdc++.a)")")
  source=$(dpkg-query -W -f='${source:Package} (= ${source:Version})' "${runtime%%: *}")
  [[ $(dpkg-deb -f "$deb" Built-Using) == "$source" ]] ||
    fail "Built-Using is '$(dpkg-deb -f "$deb" Built-Using)', not '$source'"
fi

changelog=$(dpkg-parsechangelog -l "$repo/doc/changelog" -S Version)
[[ $changelog == "$(dpkg-deb -f "$deb" Version)" ]] ||
  fail "doc/changelog is at $changelog, the package at $(dpkg-deb -f "$deb" Version)"

# A package of the name that is installed already is copied, to be put back at the end.
if [[ $(dpkg-query -W -f='${Status}' "$name" 2>/dev/null) == "install ok installed" ]]; then
  version_before=$(dpkg-query -W -f='${Version}' "$name")
  "$repo/scripts/setup" dpkg-repack
  if apt-mark showauto "$name" | grep -qx "$name"; then touch "$out/earlier-auto"; fi
  mkdir "$out/earlier"
  (cd "$out/earlier" && $sudo dpkg-repack "$name" >"$out/repack.log" 2>&1) || {
    cat "$out/repack.log" >&2
    fail "cannot copy the installed $name $version_before to put it back afterwards"
  }
  copies=("$out"/earlier/*.deb)
  ((${#copies[@]} == 1)) || fail "dpkg-repack made ${#copies[@]} packages of $name"
  earlier=$version_before earlier_deb=${copies[0]}
  echo "check-deb: $name $earlier was installed; a copy of it goes back at the end"
fi

installed=$name
# apt-get waits for a dpkg lock that another install holds; dpkg -i would fail at once. The
# package goes in over one of its name, of whatever version.
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --reinstall \
  --allow-downgrades "$deb" </dev/null >/dev/null || fail "installing $deb"
cmp -s /usr/bin/talact "$out/talact" || fail "/usr/bin/talact is not the program of $deb"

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
[[ -f /usr/share/bash-completion/completions/talact ]] || fail "no bash completion installed"
loaded=$(bash --norc --noprofile -c \
  'source /usr/share/bash-completion/bash_completion && __load_completion talact && complete -p talact') ||
  fail "bash-completion does not load the completion"
[[ $loaded == 'complete -F _talact talact' ]] || fail "bash-completion loaded: $loaded"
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
