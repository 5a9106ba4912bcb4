#!/usr/bin/env bash
# Runs the README's two commands as a newcomer types them, on a bare Debian 12
# that holds only the packages of the README's `apt-get install` line: the
# demonstration command (with a letter that ends its wait), then the test
# command, each in a fresh copy of this checkout's files. Prints how many
# tests ran; fails if either command fails.
#
# The commands and the packages are read from the README itself, so that the
# two cannot drift apart. The base root is built once with mmdebstrap (root
# needed, a few minutes) and kept in ~/.cache/csort-bare-debian/, under a
# name made of its packages; each run works in a copy of it, which it removes.
# Usage: scripts/readme_on_bare_debian.sh
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "readme_on_bare_debian: $*" >&2
  exit 1
}

# The lines of the first code block after the README's line that matches $1.
block_after() {
  awk -v heading="$1" '
    state == 0 && $0 ~ heading { state = 1; next }
    state == 1 && /^```/ { state = 2; next }
    state == 2 && /^```/ { exit }
    state == 2 { print }' README.md
}

packages=$(grep -o -m 1 '`apt-get install [^`]*`' README.md | sed 's/^`apt-get install //; s/`$//')
demo=$(block_after '^Build and run the demonstration')
tests=$(block_after '^Build and run every test')
[ -n "$packages" ] || fail "the README has no \`apt-get install ...\` line"
[ -n "$demo" ] || fail "the README has no demonstration command"
[ -n "$tests" ] || fail "the README has no test command"
[ "$(id -u)" -eq 0 ] || fail "needs root (mmdebstrap, chroot)"
for tool in mmdebstrap unshare chroot; do
  command -v "$tool" >/dev/null || fail "missing $tool (apt-get install mmdebstrap)"
done

suite=bookworm
cache=${XDG_CACHE_HOME:-$HOME/.cache}/csort-bare-debian
base="$cache/$suite-$(echo "$packages" | tr -s ' ' '\n' | sort | tr '\n' '-' | tr -cd 'a-z0-9.+-')root"
echo "packages: $packages"
if [ ! -e "$base/ready" ]; then
  echo "building the base root in $base (a few minutes, once)"
  rm -rf "$base" "$base.new"
  mkdir -p "$cache"
  sources=/etc/apt/sources.list.d/debian.sources
  [ -e "$sources" ] || sources=http://deb.debian.org/debian
  # shellcheck disable=SC2086  # the packages are words
  if ! timeout 1800 mmdebstrap --quiet --variant=apt \
      --aptopt='Acquire::Check-Valid-Until "false"' \
      --include="$(echo $packages | tr ' ' ',')" \
      --customize-hook='rm -rf "$1"/var/cache/apt/archives/*.deb "$1"/var/lib/apt/lists/*' \
      "$suite" "$base.new" "$sources" >"$cache/mmdebstrap.log" 2>&1; then
    tail -n 30 "$cache/mmdebstrap.log" >&2
    rm -rf "$base.new"
    fail "mmdebstrap could not build the base root"
  fi
  mv "$base.new" "$base"
  touch "$base/ready"
  # Roots of older package lists are of no more use.
  find "$cache" -mindepth 1 -maxdepth 1 -type d ! -path "$base" -exec rm -rf {} +
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Runs the command $1 in a fresh copy of the root that holds the checkout's
# files in /src, with /dev and /proc mounted in a mount namespace of its own,
# which takes them away again when the command ends.
in_root() {
  rm -rf "$work/root"
  cp -a "$base" "$work/root"
  rm "$work/root/ready"
  mkdir "$work/root/src"
  git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$work/root/src"
  printf 'cd /src\n%s\n' "$1" >"$work/root/command.sh"
  unshare --mount --fork sh -c '
    mount --rbind /dev "$0/dev" && mount -t proc proc "$0/proc" &&
    exec chroot "$0" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/root \
      LANG=C.UTF-8 sh -e /command.sh' "$work/root"
}

echo "== the README's demonstration command"
printf 'q\n' >"$work/letter"
if ! in_root "$demo" <"$work/letter" >"$work/demo.log" 2>&1; then
  tail -n 40 "$work/demo.log" >&2
  fail "the demonstration command failed"
fi
sorted=$(grep -c '^Setrideno: ' "$work/demo.log" || true)
[ "$sorted" -eq 3 ] || { tail -n 40 "$work/demo.log" >&2; fail "the demonstration did not show three sorted lists"; }
echo "the demonstration ran its three cycles"

echo "== the README's test command"
if ! in_root "$tests" </dev/null >"$work/tests.log" 2>&1; then
  tail -n 80 "$work/tests.log" >&2
  fail "the test command failed"
fi
grep -E '^-- (Enabled|Disabled) features|^ \* ' "$work/tests.log" || true
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$work/tests.log") ||
  fail "the test command ran no test"
echo "on a bare Debian 12: $summary"
