/*
 * Builds the UTF-8 caption of a race from its venue code and race number: the two-character venue
 * name followed by the padded number, passed through toUtf8.
 */
#include "app/fetch/RaceCaption.h"

#include "jvdata/Cp932.h"
#include "jvdata/NumberFormat.h"
#include "jvdata/RaceRecord.h"
#include "jvdata/VenueTables.h"

namespace zefa {

std::string venueRaceCaption(std::string_view venueCode, std::string_view raceNumber) {
    return toUtf8(venueName(venueCode, 2) + paddedNumber(raceNumber));
}

std::string raceCaption(std::string_view race) {
    return venueRaceCaption(fieldOf(race, RaceRecordView::VenueCode), fieldOf(race, RaceRecordView::RaceNumber));
}

} // namespace zefa
