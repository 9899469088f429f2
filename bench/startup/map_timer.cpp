// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts programs one after another on the X display, each until the first window of its own is mapped, and reports
// per program the median time from exec to that MapNotify, the median peak resident memory (VmHWM) 0.3 s
// after it, and the medians of its ratios to the first program within each round. The programs alternate,
// and the ratios are taken round by round, so that drift of the machine falls on all of them alike.
// Usage: map_timer RUNS PROGRAM...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double milliseconds;
  long peakKiB;
};

long PeakKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// The process that owns a window, as _NET_WM_PID tells; -1 where it is not set.
long WindowPid(xcb_connection_t* connection, xcb_atom_t pidAtom, xcb_window_t window) {
  const auto cookie = xcb_get_property(connection, false, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(xcb_get_property_reply(connection, cookie, nullptr),
                                                                   free);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) return -1;
  return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

// The first map of a window of the program's own process: another process's windows (Wine's, or those of
// a program still going away) do not count.
Sample Run(xcb_connection_t* connection, xcb_atom_t pidAtom, const char* program) {
  char* argv[] = {const_cast<char*>(program), nullptr};
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) std::exit(2);
  while (true) {
    std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_wait_for_event(connection), free);
    if (!event) std::exit(3);
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
    if (WindowPid(connection, pidAtom, map->window) == pid) break;
  }
  const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const long peak = PeakKiB(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return {took, peak};
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  const int runs = std::atoi(argv[1]);
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) return 4;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);
  const char name[] = "_NET_WM_PID";
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> pidAtom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr), free);
  if (!pidAtom) return 4;
  std::vector<std::vector<Sample>> samples(argc - 2);
  for (int run = 0; run < runs; ++run)
    for (int p = 2; p < argc; ++p) samples[p - 2].push_back(Run(connection, pidAtom->atom, argv[p]));
  for (int p = 2; p < argc; ++p) {
    std::vector<double> times, timeRatios, memoryRatios;
    std::vector<long> peaks;
    for (int run = 0; run < runs; ++run) {
      const Sample& s = samples[p - 2][run];
      const Sample& first = samples[0][run];
      times.push_back(s.milliseconds);
      peaks.push_back(s.peakKiB);
      timeRatios.push_back(first.milliseconds / s.milliseconds);
      memoryRatios.push_back(double(first.peakKiB) / s.peakKiB);
    }
    std::printf("%s %.2f %ld %.3f %.3f\n", argv[p], Median(times), Median(peaks), Median(timeRatios),
                Median(memoryRatios));
  }
  xcb_disconnect(connection);
}
