#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file includes upward. Layers, bottom up: core and platform, then forms, then app;
# a file may include its own layer and those below it, and core may include no Qt GUI or widget header.
# Project headers are included by folder ("core/Module1.h"), so a bare quoted include is a fault too.
# Usage: check_layers.sh SOURCE_ROOT QT_INCLUDE_DIR
set -uo pipefail
root=$1
qt=$2
declare -A allowed=([core]="core" [platform]="platform core" [forms]="forms platform core" [app]="app forms platform core")
include_pattern='include[[:space:]]*[<"]([^>"]+)'
faults=0
fault() { echo "$1: $2"; faults=$((faults + 1)); }

for layer in core platform forms app; do
  [ -d "$root/$layer" ] || continue
  while IFS=: read -r file line text; do
    [[ $text =~ $include_pattern ]] && name=${BASH_REMATCH[1]}
    where="${file#"$root"/}:$line"
    if [[ $text == *'"'* ]]; then
      folder=${name%%/*}
      if [[ $name != */* ]]; then
        fault "$where" "\"$name\" names no folder"
      elif [[ " ${allowed[$layer]} " != *" $folder "* ]]; then
        fault "$where" "$layer includes $folder ($name)"
      fi
    elif [ "$layer" = core ]; then
      module=${name%%/*}
      if [[ $module == QtGui || $module == QtWidgets ]] || [ -e "$qt/QtGui/$name" ] || [ -e "$qt/QtWidgets/$name" ]; then
        fault "$where" "core includes the GUI header <$name>"
      fi
    fi
  done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include' -r --include='*.h' --include='*.cpp' "$root/$layer" | sort)
done
[ $faults -eq 0 ] || exit 1
