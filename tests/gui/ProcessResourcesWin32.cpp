// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "ProcessResources.h"
// This needs <windows.h> before it.
#include <psapi.h>

namespace {
BOOL CALLBACK CountOwnWindow(HWND window, LPARAM count) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId()) ++*reinterpret_cast<int*>(count);
  return TRUE;
}
}  // namespace

// The working set and the top-level windows that Windows keeps for the process. Wine leaves the private
// bytes at 0; the working set it takes from Linux.
ProcessResources MeasureProcess() {
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
  int windows = 0;
  EnumWindows(CountOwnWindow, reinterpret_cast<LPARAM>(&windows));
  return {long(memory.WorkingSetSize / 1024), windows};
}
