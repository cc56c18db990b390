#pragma once

#include "sample/SampleCard.h"
#include "sample/SampleRandom.h"
#include "store/ProgramFolder.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zefa {

// The files of the sample beside its day files, built in memory with the store's rules.
using FileLines = std::map<std::filesystem::path, std::vector<std::string>>;

// The SEI file of a horse (every run it has, as the import stores them) and its horse master.
// Returns whether the horse has an SEI file (a horse that never ran has none). The master record
// (with its CR LF) is also added to `masterRecords` when it is given.
bool addHorseFiles(FileLines& files, const ProgramFolder& folder, const SampleHorse& horse, const SampleWorld& world,
                   std::vector<std::string>* masterRecords = nullptr);

// The RA records of local races (data category "A") in their SEIR files, together with what
// those files already hold on disk.
void addLocalRaces(FileLines& files, const ProgramFolder& folder, const std::vector<std::string>& races);

// The jockey and trainer masters, their records also added to `masterRecords` when it is given.
void addPersonMasters(FileLines& files, const ProgramFolder& folder, const SampleWorld& world, int year, SampleRandom& random,
                      std::vector<std::string>* masterRecords = nullptr);

// Saves every file whole, all of them with one flush of the disk.
void saveAll(const FileLines& files);

} // namespace zefa
