/*
 * Collects, in one path-to-lines map, the files the sample writes beside its day files: a master
 * line per horse, the SEI file of each horse's runs, the SEIR files of local races, and the jockey
 * and trainer masters. Lines are stored in stored-line form, and keyed files are merged with
 * keyedReplace or kept sorted. Several add calls can fill the same map, and saveAll then writes it
 * in a single batch.
 */
#include "sample/SampleArchive.h"

#include "jvdata/RaceRecord.h"
#include "sample/MasterRecords.h"
#include "store/FileBatch.h"
#include "store/MasterFiles.h"
#include "store/PastRuns.h"
#include "store/StoredLines.h"
#include "store/TextLines.h"

#include <set>

namespace zefa {
namespace {

// Lines of files that hold one record per key, sorted as the store keeps them.
void addKeyed(FileLines& files, const std::filesystem::path& file, const std::string& record,
              std::vector<std::string>* masterRecords) {
    // The raw record goes to `masterRecords`, the stored form to the file. The lines are sorted
    // again after every addition, so the file stays ordered however many records share it.
    if (masterRecords) masterRecords->push_back(record);
    std::vector<std::string>& lines = files[file];
    lines.push_back(storedLineOf(record));
    sortStoredLines(lines);
}

} // namespace

bool addHorseFiles(FileLines& files, const ProgramFolder& folder, const SampleHorse& horse, const SampleWorld& world,
                   std::vector<std::string>* masterRecords) {
    std::string master = umRecord(horse, world, horse.runs);
    // Assigned rather than appended, so the horse master file holds only this horse's line.
    files[*horseMasterFile(folder, horse.id)] = {storedLineOf(master)};
    if (masterRecords) masterRecords->push_back(std::move(master));
    if (horse.runs.empty()) return false;
    std::vector<std::string>& lines = files[*seiFile(folder, horse.id)];
    // Each run is normalised and then replaces any line with the same key under kPastRunFileRule,
    // so a repeated run is stored once.
    for (const std::string& run : horse.runs) keyedReplace(lines, normalised(storedLineOf(run)), kPastRunFileRule);
    return true;
}

void addLocalRaces(FileLines& files, const ProgramFolder& folder, const std::vector<std::string>& races) {
    for (const std::string& ra : races) {
        const auto file = *seirFile(folder, fieldOf(ra, RaceRecordView::RaceDate), fieldOf(ra, RaceRecordView::VenueCode));
        // The first race seen for a SEIR file loads what the file already holds on disk, so new
        // races merge with it. Later races for the same file reuse those lines in memory.
        auto [entry, added] = files.try_emplace(file);
        if (added) entry->second = loadLines(file);
        keyedReplace(entry->second, normalised(storedLineOf(ra)), kPastRunFileRule);
    }
}

void addPersonMasters(FileLines& files, const ProgramFolder& folder, const SampleWorld& world, int year, SampleRandom& random,
                      std::vector<std::string>* masterRecords) {
    // Jockeys are all drawn before trainers, so the random draws, and with them the records,
    // follow this order.
    for (const SamplePerson& jockey : world.jockeys)
        addKeyed(files, *jockeyMasterFile(folder, jockey.code), ksRecord(jockey, world, year, random), masterRecords);
    for (const SamplePerson& trainer : world.trainers)
        addKeyed(files, *trainerMasterFile(folder, trainer.code), chRecord(trainer, year, random), masterRecords);
}

void saveAll(const FileLines& files) {
    std::set<std::filesystem::path> folders;
    for (const auto& entry : files) folders.insert(entry.first.parent_path());
    // Every parent folder is created before the batch is saved.
    for (const auto& f : folders) std::filesystem::create_directories(f);
    std::vector<FileToSave> batch;
    batch.reserve(files.size());
    for (const auto& [path, lines] : files) batch.push_back({path, joinLines(lines)});
    saveFilesTogether(batch);
}

} // namespace zefa
