#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# The release command refuses, before any work and touching nothing, a folder that holds anything but a
# previous release: a folder with a file of the user's, the checkout it runs in, a folder of a previous
# release with one more file; and an unknown option. Options are read wherever they stand. Each case runs
# in a clone of the checkout with the release command under test, so that a command that deletes its folder
# deletes only the clone.
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "release_folder: $*"
  exit 1
}

clone=$scratch/clone
git clone --quiet --no-hardlinks "$source" "$clone"
cp "$source/scripts/release.sh" "$clone/scripts/release.sh"

# Everything under a folder, with each file's checksum, to tell that nothing in it changed.
listing() { (cd "$1" && find . | sort && find . -type f ! -path ./.git/index -print0 | sort -z | xargs -0r sha256sum); }

user=$scratch/user
mkdir "$user"
echo "my notes" >"$user/notes.txt"
mixed=$scratch/mixed
mkdir "$mixed"
echo tarball >"$mixed/tervane-0.1.tar.gz"
(cd "$mixed" && sha256sum tervane-0.1.tar.gz >SHA256SUMS)
echo "mine" >"$mixed/.hidden"
plain=$scratch/plain.txt
echo "a file" >"$plain"

# Arguments (run in the clone), the folder that must stay as it was, and what the refusal says.
cases=(
  "$user|$user|holds files that are not a release"
  "--linux $user|$user|holds files that are not a release"
  "$user --linux|$user|holds files that are not a release"
  ".|$clone|holds files that are not a release"
  ". --linux|$clone|holds files that are not a release"
  "$mixed|$mixed|holds files that are not a release"
  "$plain|$scratch|is not a folder"
  "--bogus $scratch/new|$scratch|unknown option --bogus"
  "$user $scratch/other|$scratch|one folder only"
)
for row in "${cases[@]}"; do
  IFS='|' read -r arguments kept says <<<"$row"
  before=$(listing "$kept")
  status=0
  # shellcheck disable=SC2086 # the arguments are words
  message=$(cd "$clone" && bash scripts/release.sh $arguments 2>&1 </dev/null) || status=$?
  [ "$status" -ne 0 ] || fail "release.sh $arguments succeeded"
  grep -qF -- "$says" <<<"$message" || fail "release.sh $arguments said: $message"
  [ "$(listing "$kept")" = "$before" ] || fail "release.sh $arguments changed $kept"
  [ ! -e "$clone/--linux" ] && [ ! -e "$clone/--bogus" ] || fail "release.sh $arguments made a folder of an option"
done
[ -d "$clone/.git" ] && [ -f "$user/notes.txt" ] || fail "a folder was lost"
echo "release_folder: ${#cases[@]} folders and options refused, nothing touched"
