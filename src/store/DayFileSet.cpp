/*
 * Gives the paths of one race day's files: the per-race files and the venue runner grids in the
 * data folder, and the change and change-state files in the CHG folder.
 */
#include "store/DayFileSet.h"

#include "jvdata/Cp932.h"
#include "jvdata/EnumTable.h"
#include "jvdata/VenueTables.h"

namespace zefa {

// dayFileRow indexes kDayFiles by the enum's value, so the rows must keep the enum's order.
static_assert(rowsFollowTheEnum(kDayFiles, &DayFileRow::file));

DayFileSet::DayFileSet(const ProgramFolder& folder, std::string dayBaseName)
    : data_(joinedPathText(folder.root().native(), folder::Data)), chg_(joinedPathText(folder.root().native(), folder::Chg)),
      day_(std::move(dayBaseName)) {}

std::string DayFileSet::fileText(DayFile file) const { return joinedPathText(data_, day_ + std::string(dayFileRow(file).extension)); }

std::filesystem::path DayFileSet::file(DayFile file) const { return fileText(file); }

std::filesystem::path DayFileSet::runnerFile(std::string_view venueCode) const {
    return joinedPathText(data_, day_ + toUtf8(venueName(venueCode, 2)) + ".jvSEr");
}

std::filesystem::path DayFileSet::changeFile() const { return joinedPathText(chg_, day_ + ".TC"); }

std::filesystem::path DayFileSet::changeStateFile() const { return joinedPathText(chg_, day_ + ".NEW"); }

} // namespace zefa
