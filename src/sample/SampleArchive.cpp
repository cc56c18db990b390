#include "sample/SampleArchive.h"

#include "jvdata/RaceRecord.h"
#include "sample/MasterRecords.h"
#include "store/MasterFiles.h"
#include "store/PastRuns.h"
#include "store/StoredLines.h"
#include "store/TextLines.h"

#include <exception>
#include <set>
#include <thread>

namespace zefa {
namespace {

constexpr size_t kSavingThreads = 4; // file saves wait on the disk, so a few at once go faster

// Lines of files that hold one record per key, sorted as the store keeps them.
void addKeyed(FileLines& files, const std::filesystem::path& file, const std::string& record) {
    std::vector<std::string>& lines = files[file];
    lines.push_back(storedLineOf(record));
    sortStoredLines(lines);
}

} // namespace

bool addHorseFiles(FileLines& files, const ProgramFolder& folder, const SampleHorse& horse, const SampleWorld& world) {
    files[*horseMasterFile(folder, horse.id)] = {storedLineOf(umRecord(horse, world, horse.runs))};
    if (horse.runs.empty()) return false;
    std::vector<std::string>& lines = files[*seiFile(folder, horse.id)];
    for (const std::string& run : horse.runs) keyedReplace(lines, normalised(storedLineOf(run)), kPastRunFileRule);
    return true;
}

void addLocalRaces(FileLines& files, const ProgramFolder& folder, const std::vector<std::string>& races) {
    for (const std::string& ra : races) {
        const auto file = *seirFile(folder, fieldOf(ra, RaceRecordView::RaceDate), fieldOf(ra, RaceRecordView::VenueCode));
        auto [entry, added] = files.try_emplace(file);
        if (added) entry->second = loadLines(file);
        keyedReplace(entry->second, normalised(storedLineOf(ra)), kPastRunFileRule);
    }
}

void addPersonMasters(FileLines& files, const ProgramFolder& folder, const SampleWorld& world, int year, SampleRandom& random) {
    for (const SamplePerson& jockey : world.jockeys) addKeyed(files, *jockeyMasterFile(folder, jockey.code), ksRecord(jockey, world, year, random));
    for (const SamplePerson& trainer : world.trainers) addKeyed(files, *trainerMasterFile(folder, trainer.code), chRecord(trainer, year, random));
}

void saveAll(const FileLines& files) {
    std::set<std::filesystem::path> folders;
    for (const auto& entry : files) folders.insert(entry.first.parent_path());
    for (const auto& f : folders) std::filesystem::create_directories(f);
    std::vector<const FileLines::value_type*> entries;
    for (const auto& entry : files) entries.push_back(&entry);
    std::vector<std::exception_ptr> failures(kSavingThreads);
    {
        std::vector<std::jthread> savers;
        for (size_t t = 0; t < kSavingThreads; ++t)
            savers.emplace_back([&, t] {
                try {
                    for (size_t i = t; i < entries.size(); i += kSavingThreads) saveLines(entries[i]->first, entries[i]->second);
                } catch (...) {
                    failures[t] = std::current_exception();
                }
            });
    }
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

} // namespace zefa
