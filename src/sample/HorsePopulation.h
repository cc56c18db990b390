#pragma once

#include "sample/SampleCard.h"
#include "sample/SampleRandom.h"

#include <string>
#include <vector>

namespace zefa {

// The earlier runs that horses bring with them when they come into the sample: SE records and
// the RA records of the runs at local tracks (data category "A").
struct EarlierRecords {
    std::vector<std::string> runs;
    std::vector<std::string> localRaces;
};

// The horses in training. A race takes the ready horses of its class that have waited longest;
// a horse rests a few weeks after each run, moves up a class with each win and retires after a
// career of its own length, when it is too old or when no race has taken it for months. Where too
// few horses are ready, new ones come in: newcomers without runs, horses with a record from
// before the first sample day in its first weeks, and later horses from the local tracks.
class HorsePopulation {
public:
    HorsePopulation(SampleWorld& world, const DateTime& firstDay);

    SampleWorld& world() { return world_; }
    const SampleWorld& world() const { return world_; }

    // Races of one class (newcomers, a class of flat horses by age and wins, or jumpers) draw on
    // the same horses: equal keys, one class.
    static int classKey(const SampleRace& race);
    // The horses (indexes into the world's horses) of `count` runners of `race`; each rests from
    // now. `racesLeft` races of its class that day, this one included, share the ready horses.
    std::vector<int> enter(const SampleRace& race, int count, int racesLeft, SampleRandom& random);
    // Records a run of the horse (its SE record, with its CR LF) in its history.
    void ran(int horse, std::string run, int finish);
    // Takes the horses whose careers end after `date` out of the world (all of them with `everyone`).
    std::vector<SampleHorse> retire(const DateTime& date, bool everyone = false);
    // The earlier runs of the horses that came in since the last call.
    EarlierRecords takeEarlierRecords();

private:
    int newHorse(const SampleRace& race, SampleRandom& random);
    bool fits(const SampleHorse& horse, const SampleRace& race, int day) const;

    SampleWorld& world_;
    int firstDay_;
    int horsesMade_ = 0;
    std::vector<int> freeSlots_;
    EarlierRecords earlier_;
};

} // namespace zefa
