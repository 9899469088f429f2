#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when two of the paths on stdin differ only in case: a checkout on a case-insensitive file system
# (Windows, macOS) keeps one of them, and the build breaks.
set -uo pipefail
clashes=$(sort -f | uniq -Di)
[ -z "$clashes" ] && exit 0
echo "paths that differ only in case:"
echo "$clashes"
exit 1
