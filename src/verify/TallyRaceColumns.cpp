/*
 * Turns a race's RA record into the texts of the tally's race columns. Each field is cut from the
 * record, numeric fields are reformatted right-aligned, and code fields are mapped through the
 * label tables. CP932 texts are converted to UTF-8, while the position and skip labels are copied
 * as given and the eliminated count is formatted directly.
 */
#include "verify/TallyRaceColumns.h"

#include "jvdata/Cp932.h"
#include "jvdata/NumberFormat.h"
#include "jvdata/RaRecord.h"
#include "jvdata/RaceClassTexts.h"
#include "jvdata/RaceCodeTables.h"
#include "jvdata/VenueTables.h"

namespace zefa {
namespace {

constexpr int kPlainGoing = 0; // "良", "稍重" … without the surface

// Reads the field as a number and writes it right-aligned in `width`, so a field's leading zeros
// give way to padding.
std::string number(std::string_view raceRecord, Field field, int width) {
    return rightAligned(fieldNumber(fieldOf(raceRecord, field)), width);
}

} // namespace

// Every column of TallyRaceTexts is set once, each by its enumerator rather than by position.
TallyRaceTexts tallyRaceTexts(std::string_view raceRecord, std::string_view positionLabel, std::string_view skipLabel,
                              int eliminated) {
    const auto field = [raceRecord](Field f) { return fieldOf(raceRecord, f); };
    TallyRaceTexts texts;
    // The date joins the year field with the first two and last two bytes of MonthDay. For
    // example, "2024" and "0309" give "2024/03/09" before conversion. The race number gets an "R"
    // suffix, so "11" becomes "11R".
    const auto set = [&texts](TallyRaceColumn column, std::string text) { texts[size_t(column)] = std::move(text); };
    set(TallyRaceColumn::Date, toUtf8(std::string(field(RaRecord::Year)) + "/" +
                                      std::string(field({RaRecord::MonthDay.position, 2})) + "/" +
                                      std::string(field({RaRecord::MonthDay.position + 2, 2}))));
    set(TallyRaceColumn::Venue, toUtf8(venueName(field(RaRecord::VenueCode), 2)));
    set(TallyRaceColumn::Race, number(raceRecord, RaRecord::RaceNumber, 2) + "R");
    set(TallyRaceColumn::Runners, number(raceRecord, RaRecord::RegisteredRunners, 2));
    set(TallyRaceColumn::Track, toUtf8(trackLabel(field(RaRecord::TrackCode))));
    set(TallyRaceColumn::Distance, number(raceRecord, RaRecord::Distance, 4));
    set(TallyRaceColumn::Condition,
        toUtf8(csvConditionLabel(field(RaRecord::RaceTypeCode), field(RaRecord::YoungestConditionCode))));
    set(TallyRaceColumn::Grade, toUtf8(gradeLabel(field(RaRecord::GradeCode))));
    set(TallyRaceColumn::Name, toUtf8(field(RaRecord::RaceShortName3)));
    set(TallyRaceColumn::Position, std::string(positionLabel));
    set(TallyRaceColumn::Skip, std::string(skipLabel));
    set(TallyRaceColumn::Eliminated, rightAligned(eliminated, 2));
    set(TallyRaceColumn::TurfGoing, toUtf8(goingLabel(field(RaRecord::TurfGoingCode), kPlainGoing)));
    set(TallyRaceColumn::DirtGoing, toUtf8(goingLabel(field(RaRecord::DirtGoingCode), kPlainGoing)));
    // The distance is four wide and the runners, race and eliminated counts two wide.
    return texts;
}

} // namespace zefa
