/*
 * Applies one received line to its stored file on disk. It first creates the file's folders, then
 * picks a keyed, runner-slot or master update by the LineUpdate kind.
 */
#include "store/MasterLines.h"
#include "store/RunnerGrid.h"
#include "store/StoredFileSink.h"

#include "jvdata/Error.h"
#include "store/WholeFile.h"

namespace zefa {

void makeFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error_code form turns a failure into an Error that names the folder.
    if (error) throw Error("フォルダ[" + displayPath(folder) + "]を作成できません。(" + error.message() + ")");
}

void LiteralStoredFiles::makeFolder(const std::filesystem::path& folder) { makeFolders(folder); }

void LiteralStoredFiles::update(const std::filesystem::path& file, std::string line, const LineUpdate& how) {
    makeFolders(file.parent_path());
    switch (how.kind) {
    case LineUpdate::Kind::Keyed: updateStoredFile(file, std::move(line), how.rule); break;
    case LineUpdate::Kind::RunnerSlot: writeRunner(file, line, true); break;
    case LineUpdate::Kind::Master: updateMasterFile(file, std::move(line), how.masterKey); break;
    }
}

} // namespace zefa
