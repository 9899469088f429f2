#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints, as deb822 entries, where this machine gets Debian's packages of its own release: every entry of
# /etc/apt/sources.list and sources.list.d that names one of the release's suites, of the type asked for,
# and with the release renamed when another is given. Fails, saying why, when there is none.
# Usage: bash scripts/archive.sh TYPE [RELEASE]      (TYPE: deb or deb-src)
set -euo pipefail
type=${1:?usage: archive.sh TYPE [RELEASE]}
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$release" ] || { echo "archive: /etc/os-release names no release (VERSION_CODENAME)" >&2; exit 1; }
target=${2:-$release}

shopt -s nullglob
deb822=(/etc/apt/sources.list.d/*.sources)
one_line=(/etc/apt/sources.list.d/*.list)
[ -f /etc/apt/sources.list ] && one_line+=(/etc/apt/sources.list)
entries=$(
  {
    # deb822 entries, a paragraph each.
    awk -v release="$release" 'BEGIN { RS = ""; ORS = "\n\n" }
      $0 ~ "(^|\n)Types:([^\n]* )?deb( [^\n]*)?(\n|$)" && $0 ~ "(^|\n)Suites:([^\n]* )?" release "(-[a-z]+)?( |\n|$)" &&
      $0 !~ "(^|\n)Enabled: *no" { print }' ${deb822[@]+"${deb822[@]}"} /dev/null
    # One-line entries: deb [options] URI suite components.
    awk -v release="$release" '$1 == "deb" {
      options = ""; uri = 2
      if ($2 ~ /^\[/) { options = $2; uri = 3; while ($(uri - 1) !~ /\]$/) options = options " " $(uri++) }
      if ($(uri + 1) !~ "^" release "(-|$)") next
      printf "Types: deb\nURIs: %s\nSuites: %s\nComponents:", $uri, $(uri + 1)
      for (i = uri + 2; i <= NF; i++) printf " %s", $i
      if (match(options, /signed-by=[^] ]*/)) printf "\nSigned-By: %s", substr(options, RSTART + 10, RLENGTH - 10)
      printf "\n\n" }' ${one_line[@]+"${one_line[@]}"} /dev/null
  } | awk -v type="$type" -v release="$release" -v target="$target" 'BEGIN { RS = ""; ORS = "\n\n" }
    {
      n = split($0, lines, "\n"); entry = ""
      for (i = 1; i <= n; i++) {
        line = lines[i]
        if (line ~ /^Types:/) line = "Types: " type
        if (line ~ /^Suites:/) {
          count = split(substr(line, 8), suites, " "); line = "Suites:"
          for (j = 1; j <= count; j++) {
            suite = suites[j]
            if (suite == release || index(suite, release "-") == 1) suite = target substr(suite, length(release) + 1)
            line = line " " suite
          }
        }
        entry = entry (i > 1 ? "\n" : "") line
      }
      print entry
    }'
)
[ -n "$entries" ] || {
  echo "archive: no entry for Debian '$release' in /etc/apt/sources.list or sources.list.d" >&2
  exit 1
}
printf '%s\n' "$entries"
