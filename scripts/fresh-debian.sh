#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as root on a fresh minimal Debian of another release, built in a chroot from the archive
# this machine uses: a clone of this checkout's HEAD at /root/project, and the folder given, if any, at
# /root/files, read-only, where the caller may go on adding files while the command runs. The chroot is a
# new folder, removed at the end. Run as root.
# Usage: bash scripts/fresh-debian.sh RELEASE COMMAND [FOLDER]     e.g. trixie 'bash scripts/test.sh'
set -euo pipefail
trap 'echo "fresh-debian: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
fail() {
  echo "fresh-debian: $*" >&2
  exit 1
}
[ $# -ge 2 ] && [ $# -le 3 ] || fail "usage: bash scripts/fresh-debian.sh RELEASE COMMAND [FOLDER]"
release=$1
command=$2
files=${3:+$(realpath "$3")}
[ "$(id -u)" = 0 ] || fail "building a Debian needs root"
[ -z "$files" ] || [ -d "$files" ] || fail "no folder $3"
cd "$(dirname "$0")/.."
[[ $(dpkg-query -W -f='${Status}' debootstrap 2>/dev/null) == "install ok installed" ]] ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 \
    debootstrap >/dev/null
sources=$(bash scripts/archive.sh deb "$release")
mirror=$(awk '/^URIs:/ { print $2; exit }' <<<"$sources")

root=$(mktemp -d /var/tmp/tervane-"$release"-XXXXXX)
chmod 755 "$root"  # a system's root, which apt's own user reads too
log=$(mktemp)
# Only what this script made goes: the processes left running in the chroot (a wineserver ending, say),
# the mounts, and the folder only once nothing is mounted in it.
cleanup() {
  local mount signal process left
  for signal in TERM KILL; do
    left=()
    for process in /proc/[0-9]*; do
      [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ] && left+=("${process#/proc/}")
    done
    [ ${#left[@]} -eq 0 ] && break
    kill -s $signal "${left[@]}" 2>/dev/null || true
    sleep 1
  done
  for mount in root/files dev sys proc; do umount -R "$root/$mount" 2>/dev/null || true; done
  if grep -q " $root/" /proc/mounts; then
    echo "fresh-debian: $root still has mounts; left in place" >&2
  else
    rm -rf --one-file-system "$root"
  fi
  rm -f "$log"
}
trap cleanup EXIT

echo "fresh-debian: Debian '$release' from $mirror in $root"
debootstrap --variant=minbase "$release" "$root" "$mirror" >"$log" 2>&1 || fail "debootstrap failed: $(tail -5 "$log")"
rm -f "$root/etc/apt/sources.list"
printf '%s\n' "$sources" >"$root/etc/apt/sources.list.d/debian.sources"
cp /etc/resolv.conf "$root/etc/" 2>/dev/null || true
# The machine's own apt settings (a proxy, say), but none that a package of this release installed there.
for setting in /etc/apt/apt.conf.d/*; do
  dpkg -S "$setting" >/dev/null 2>&1 || cp -a "$setting" "$root/etc/apt/apt.conf.d/"
done
mount -t proc proc "$root/proc"
# Slaves: an unmount inside the chroot must never reach this machine's own /sys and /dev.
mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"
git clone -q "$PWD" "$root/root/project"
mkdir "$root/root/files"
[ -z "$files" ] || { mount --bind "$files" "$root/root/files" && mount -o remount,bind,ro "$root/root/files"; }
chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c "cd /root/project && $command"
