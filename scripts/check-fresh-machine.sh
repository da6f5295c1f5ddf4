#!/usr/bin/env bash
# Proves that scripts/setup.sh names every package the build, the game and the tests need: a minimal
# Debian 12 (debootstrap --variant=minbase) is made under build/fresh-machine/, the committed tree (HEAD)
# is unpacked into it, and there, as root in a chroot, scripts/setup.sh installs what it names (without
# recommended packages), then the main build is made and all its tests run, the end-to-end ones included.
# Nothing of this machine's own packages reaches the chroot. Run by hand, as root; it downloads several
# hundred MiB and builds for a while.
#   scripts/check-fresh-machine.sh          setup.sh, the main build and its ctest
#   scripts/check-fresh-machine.sh --all    setup.sh and ./test.sh (sanitizer builds and fuzzing too)
# ZX_JOBS sets the build's parallelism (6 by default).
set -euo pipefail
cd "$(dirname "$0")/.."

[ "$(id -u)" -eq 0 ] || { echo "run as root: debootstrap and chroot need it" >&2; exit 2; }
whole=0
[ "${1:-}" = "--all" ] && whole=1
jobs=${ZX_JOBS:-6}
base=$PWD/build/fresh-machine
root=$base/root

if ! command -v debootstrap >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
fi

unmount_all() {
  for point in dev/pts dev sys proc; do
    mountpoint -q "$root/$point" && umount -l "$root/$point"
  done
  return 0
}
trap unmount_all EXIT

# This machine's Debian sources, so the chroot gets the same package versions; debootstrap's own
# default mirror where there are none.
sources=/etc/apt/sources.list.d/debian.sources
mirror=()
if [ -f "$sources" ]; then
  mirror=("$(awk '/^URIs:/ {print $2; exit}' "$sources")")
fi

unmount_all
rm -rf "$base"
mkdir -p "$base"
echo "== debootstrap (minbase, bookworm) into $root"
debootstrap --variant=minbase bookworm "$root" "${mirror[@]}" >"$base/debootstrap.log" 2>&1 ||
  { tail -20 "$base/debootstrap.log"; exit 1; }
if [ -f "$sources" ]; then
  rm -f "$root/etc/apt/sources.list"
  cp "$sources" "$root/etc/apt/sources.list.d/"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "== the committed tree ($(git rev-parse --short HEAD)) into /work/zenthorix"
mkdir -p "$root/work/zenthorix"
git archive HEAD | tar -x -C "$root/work/zenthorix"

mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"

if [ $whole -eq 1 ]; then
  run='./test.sh'
else
  run="scripts/setup.sh &&
    cmake -S . -B build/test -G Ninja -DZX_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
    cmake --build build/test -j $jobs &&
    ctest --test-dir build/test -j $jobs --output-on-failure --timeout 600"
fi
echo "== in the chroot: $run"
status=0
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c "cd /work/zenthorix && $run" 2>&1 | tee "$base/run.log" || status=$?
echo "== packages the chroot installed: $(chroot "$root" dpkg-query -W -f='${binary:Package}\n' | wc -l)"
echo "== the run ended with $status; its output is in $base/run.log"
exit "$status"
