#!/usr/bin/env bash
# Installs BUILD_DIR with `cmake --install` below a scratch DESTDIR, at the default prefix
# /usr/local, checks that the manual page, the crontab line and the systemd unit name the
# program at /usr/local/bin/talact and that bash-completion finds the program's completion, then
# runs the uninstall target and checks that it leaves no file behind. The build directory's own install_manifest.txt is kept as it was.
# Usage: tests/packaging/check-install.sh BUILD_DIR
set -euo pipefail

if (($# != 1)); then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
repo=$(cd "$(dirname "$0")/../.." && pwd)
fail() {
  echo "check-install: FAILED: $*" >&2
  exit 1
}
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
[[ $prefix == /usr/local ]] || fail "$build is configured for $prefix, not the default /usr/local"

work=$(mktemp -d)
manifest=$build/install_manifest.txt
[[ ! -e $manifest ]] || cp -p "$manifest" "$work/manifest"
restore() {
  if [[ -e $work/manifest ]]; then
    cp -p "$work/manifest" "$manifest"
  else
    rm -f "$manifest"
  fi
  rm -rf "$work"
}
trap restore EXIT
root=$work/root

DESTDIR=$root cmake --install "$build" >"$work/install.log" || {
  cat "$work/install.log" >&2
  fail "cmake --install"
}
doc=$root/usr/local/share/doc/talact
[[ -x $root/usr/local/bin/talact ]] || fail "no program at /usr/local/bin/talact"
for file in "$doc/examples/systemd/talact.service" "$doc/examples/cron/talact.crontab"; do
  grep -Eq '/usr/local/bin/talact( |$)' "$file" || fail "$file does not run /usr/local/bin/talact"
done
zgrep -Eq '/usr/local/bin/talact( |$)' "$root/usr/local/share/man/man1/talact.1.gz" ||
  fail "the manual page does not name /usr/local/bin/talact"
zgrep -q '^cp /usr/local/share/doc/talact/examples/systemd/' \
  "$root/usr/local/share/man/man1/talact.1.gz" ||
  fail "the manual page does not name the examples in /usr/local/share/doc/talact"
# bash-completion looks in bash-completion/completions below each directory of XDG_DATA_DIRS,
# /usr/local/share and /usr/share by default; here the one below the scratch root.
"$repo/scripts/setup" bash-completion
completion=$root/usr/local/share/bash-completion/completions/talact
[[ -f $completion ]] || fail "no bash completion at /usr/local/share/bash-completion/completions"
loaded=$(XDG_DATA_DIRS=$root/usr/local/share bash --norc --noprofile -c \
  'source /usr/share/bash-completion/bash_completion && __load_completion talact && complete -p talact') ||
  fail "bash-completion does not load the installed completion"
[[ $loaded == 'complete -F _talact talact' ]] || fail "bash-completion loaded: $loaded"
listed=$(wc -l <"$manifest")
echo "check-install: cmake --install put $listed files below /usr/local, naming /usr/local/bin/talact"

DESTDIR=$root cmake --build "$build" --target uninstall >"$work/uninstall.log" || {
  cat "$work/uninstall.log" >&2
  fail "the uninstall target"
}
left=$(find "$root" -type f -o -type l)
[[ -z $left ]] || fail "the uninstall target left: $left"
[[ ! -e $doc ]] || fail "the uninstall target left $doc"
echo "check-install: the uninstall target removed all $listed files and the documentation directory"
