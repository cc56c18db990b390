#pragma once

#include <string>
#include <string_view>

namespace zefa {

class SettingsFile;
struct RaceAnalysis;
struct Session;

// The loaded day is live: it is today, or tomorrow while the clock is at or after 18:00.
bool isLiveDay(const Session& session);

// "Time"/"First" as "hhmm", read as the options window reads it (anything but a valid time is "0945").
std::string morningOddsTime(const SettingsFile& settings);

// A race's latest-odds fetch times: `beforePost` minutes before its post time, and two minutes later.
void setOddsFetchTimes(RaceAnalysis& analysis, std::string_view postTime, int beforePost);

// At the start of a day load: the result and change timers stop, the busy flag and the quiet
// flag clear, and no race counts as fetched automatically.
void stopAcquisitionForLoad(Session& session);

// At the end of a day load: every race's fetch times, the result timer's interval and, on a live
// day, the result and change timers, automatic odds and the change reading.
void armAcquisition(Session& session);

// The automatic odds check box "ｵｯｽﾞ自動取得" was toggled (its new state is in the session):
// arms or stops the odds timer. It refuses, with a message, without a day, on a day that is not
// live, and when the race card is not final yet; then the box is unticked.
void autoOzCheckClick(Session& session);

} // namespace zefa
