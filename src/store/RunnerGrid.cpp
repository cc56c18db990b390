/*
 * Maps a runner's SE line to a fixed slot of a race-by-horse grid and puts it there, either in
 * lines held in memory or through a whole-file load and save.
 */
#include "store/RunnerGrid.h"

#include "jvdata/RecordKind.h"
#include "jvdata/RecordView.h"
#include "jvdata/RaceRecord.h"
#include "store/TextLines.h"

namespace zefa {
namespace {

constexpr Field kHorseNumber{29, 2};

std::optional<int> slotOf(std::string_view line) {
    // Both numbers are read from the line itself, so a line whose race or horse number falls
    // outside the grid has no slot.
    return runnerGridLine(int(fieldNumber(fieldOf(line, RaceRecordView::RaceNumber))), int(fieldNumber(fieldOf(line, kHorseNumber))));
}

} // namespace

std::optional<int> runnerGridLine(int race, int horse) {
    if (race < 1 || race > kGridRaces || horse < 1 || horse > kGridHorses) return std::nullopt;
    // Race 3, horse 5 gives (3-1)*18 + (5-1) = 40.
    return (race - 1) * kGridHorses + (horse - 1);
}

std::vector<std::string> blankRunnerGrid() {
    return std::vector<std::string>(kRunnerGridLines, std::string(size_t(storedLineLength(RecordKind::SE)), ' '));
}

bool placeRunner(std::vector<std::string>& lines, std::string_view line) {
    const auto slot = slotOf(line);
    if (!slot) return false;
    // A grid cut short by hand is made whole again rather than written shifted.
    if (lines.size() < size_t(kRunnerGridLines)) lines.resize(kRunnerGridLines, blankRunnerGrid().front());
    lines[size_t(*slot)] = std::string(line);
    return true;
}

bool writeRunner(const std::filesystem::path& file, std::string_view line, bool createWhenMissing) {
    // The slot is checked before the file is touched, so a runner without a slot never creates or
    // rewrites a file, and placeRunner below cannot fail.
    if (!slotOf(line)) return false;
    const bool exists = std::filesystem::exists(file);
    if (!exists && !createWhenMissing) return false;
    auto lines = exists ? loadLines(file) : blankRunnerGrid();
    placeRunner(lines, line);
    saveLines(file, lines);
    return true;
}

} // namespace zefa
