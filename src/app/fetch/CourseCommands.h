#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zefa {

struct Session;

// "コース図を表示": fetches, through the fetch queue, the course picture and explanation of every
// race of the race list not fetched yet. Does nothing without a day. The window then shows the
// race on show (courseDiagram).
void courseGifMenuClick(Session& session);

// The fetch itself, run by the queue.
void fetchCoursePictures(Session& session);

// What the course window shows of a race (UTF-8 texts).
struct CourseDiagram {
    std::string label;                          // "中山11R 芝右 2000m"
    std::optional<std::filesystem::path> picture; // none: the window keeps the picture it has
    std::string explanation;                    // "説明がありません。" when none was fetched
};

// "コース図": the race on show's diagram: its fetched picture, else JV-Link's default picture in the
// "pictures" folder of its save path, else none. nullopt when no race is on show.
std::optional<CourseDiagram> courseGifBtnClick(const Session& session);

} // namespace zefa
