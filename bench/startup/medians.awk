# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# map_timer's report in words: each program's medians, then the first program's ratios to each other one.
# Variables: runs (the rounds), memory (what the peak memory is called).
{ name[NR] = $1; sub(".*/", "", name[NR]); ms[NR] = $2; kib[NR] = $3; time[NR] = $4; ratio[NR] = $5 }
END {
  printf "start-up to map and peak %s, medians of %d alternated rounds:\n", memory, runs
  for (i = 1; i <= NR; ++i) printf "  %-20s %7.2f ms %8d KiB\n", name[i], ms[i], kib[i]
  for (i = 2; i <= NR; ++i)
    printf "%s / %s, median of the rounds: start-up %.3f, peak %s %.3f\n", name[1], name[i], time[i], memory, ratio[i]
}
