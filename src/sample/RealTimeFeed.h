#pragma once

#include "store/DayFileSet.h"

#include <filesystem>

namespace zefa {

// Writes what JV-Link's real-time services would announce through a race day, taken from the
// day's complete files, into a feed folder (docs/feed.md):
// - 0B30/<RaceKey>/: the morning odds (.jvO1a) at 09:30; the latest odds of every bet type 30, 20
//   and 12 minutes before post (those after 09:30), moving from the morning odds to the final ones;
//   then the final odds of every bet type (.jvO1 … .jvO6) at the race's post time;
// - 0B12/<date>/: the results (RA, SE, HR) of every race run so far, ten minutes after each post time;
// - 0B14/<date>/: the day's post-time changes (.TC), each at its announcement time;
// - pictures/: a course diagram with its explanation for every course, distance and track the day
//   uses, in use since 2000, and the default picture.
void writeRealTimeFeed(const DayFileSet& day, const std::filesystem::path& feed);

} // namespace zefa
