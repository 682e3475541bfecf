#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EditListWriters.h"
#include "editor/lists/EditLists.h"
#include "engine/EngineTestSupport.h"
#include "support/DebugCapture.h"

namespace bex::test {

// A game whose archives hold only the given list files, an empty set of edit lists and the
// debug lines written after the archive opened.
struct EditListWorld {
    explicit EditListWorld(const std::vector<datakit::ArchiveFile>& files = {}) : game(files) {}
    EditListWorld(const char* path, const std::string& text)
        : EditListWorld(std::vector<datakit::ArchiveFile>{{path, TextBytes(text)}}) {}

    EngineGame game;
    DebugCapture capture;
    std::unique_ptr<EditLists> lists = std::make_unique<EditLists>();
};

// A fixed-width row as text: up to its first NUL, or all of it.
template <size_t Width>
std::string Text(const TextRow<Width>& row) {
    const std::string_view all(row.data(), Width);
    return std::string(all.substr(0, all.find('\0')));
}

inline std::string Numbers(int count, int first, int step = 1) {
    std::string text;
    for (int n = 0; n < count; ++n)
        text += "," + std::to_string(first + n * step);
    return text;
}

}  // namespace bex::test
