// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

// What the operating system keeps for the test's process, each system in a file of its own: its memory,
// and on Windows the native windows it owns, which outlive a Qt window that is not given back.
struct ProcessResources {
  long memoryKiB;                    // resident memory: RSS on Linux, the working set on Windows
  std::optional<int> nativeWindows;  // the process's windows, where the system has them
};
ProcessResources MeasureProcess();
