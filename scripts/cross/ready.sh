# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: readies the Windows cross-build, as root: installs what it needs, builds Qt for Windows once
# (qt.sh), and exports its prefix as TERVANE_QT_WINDOWS, which the windows preset reads.
bash "$(dirname "${BASH_SOURCE[0]}")/../install-deps.sh" windows
TERVANE_QT_WINDOWS=$(bash "$(dirname "${BASH_SOURCE[0]}")/qt.sh")
export TERVANE_QT_WINDOWS
