#pragma once

#include "sample/HorsePopulation.h"
#include "sample/SampleCard.h"
#include "sample/SampleRandom.h"

namespace zefa {

// Where the earlier runs of a horse that comes into the sample may lie.
struct EarlierRunLimits {
    int before = 0;         // the newest lies before this day (days since 1970-01-01)
    bool localOnly = false; // at local tracks only (a horse that moves from there)
};

// Up to ten earlier runs of the horse (an index into the world's horses), `horse.wins` of them
// won, each at the class its wins had then, none before the year it turned two; oldest first.
EarlierRecords earlierRuns(const SampleRace& race, int horse, const SampleWorld& world, EarlierRunLimits limits,
                           SampleRandom& random);

} // namespace zefa
