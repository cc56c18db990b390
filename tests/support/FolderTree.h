#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace zefa::test {

// Every folder and file under a root by its relative path; a folder has no bytes. Two trees are
// equal when they hold the same folders and byte-identical files.
using FolderTree = std::map<std::string, std::optional<std::string>>;

inline FolderTree folderTree(const std::filesystem::path& root, const std::filesystem::path& below = {}) {
    FolderTree tree;
    const auto start = below.empty() ? root : root / below;
    if (!std::filesystem::exists(start)) return tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(start)) {
        const std::string name = std::filesystem::relative(entry.path(), root).string();
        if (entry.is_directory()) {
            tree[name] = std::nullopt;
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        tree[name] = bytes.str();
    }
    return tree;
}

// The paths of the files that differ (or are in one tree only), for a readable failure.
inline std::string treeDifferences(const FolderTree& a, const FolderTree& b) {
    std::string out;
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        if (other == b.end()) out += "only in the first: " + name + "\n";
        else if (other->second != bytes) out += "differs: " + name + "\n";
    }
    for (const auto& [name, bytes] : b)
        if (!a.contains(name)) out += "only in the second: " + name + "\n";
    return out;
}

} // namespace zefa::test
