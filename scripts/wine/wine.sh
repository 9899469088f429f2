#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine in the project's prefix, made on first use: the Windows build's test
# emulator. With --display first, on a private X display with a window manager, where the program's
# windows are real ones on Windows' own platform. QtTest reports nothing to the console under Wine, so a
# report written with "-o FILE,txt" is shown once the program has ended.
set -uo pipefail
source "$(dirname "$0")/prefix.sh"
if [ "${1:-}" = --display ]; then
  shift
  set -e
  start_wine_session
  set +e
else
  ensure_wine_prefix
fi
$WINE "$@"
status=$?
for argument in "$@"; do
  if [[ $argument == *,txt ]] && [ -f "${argument%,txt}" ]; then cat "${argument%,txt}"; fi
done
exit $status
