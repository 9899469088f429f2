#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine in the project's prefix, made on first use: the Windows build's test
# emulator. QtTest reports nothing to the console under Wine, so a report written with "-o FILE,txt" is
# shown once the program has ended.
set -uo pipefail
source "$(dirname "$0")/wine-prefix.sh"
ensure_wine_prefix
$WINE "$@"
status=$?
for argument in "$@"; do
  if [[ $argument == *,txt ]] && [ -f "${argument%,txt}" ]; then cat "${argument%,txt}"; fi
done
exit $status
