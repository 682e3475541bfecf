#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "SaveWriter.h"
#include "editor/EditorFixture.h"
#include "shell/messages/SystemMessages.h"
#include "support/ForwardingFiles.h"

namespace bex::test {

// The platform's files with writes that fail while `failWrites` is set; the old file stays.
class WriteFailingFiles : public ForwardingFiles {
public:
    using ForwardingFiles::ForwardingFiles;

    bool WriteFileAtomic(const std::string& hostPath, std::span<const uint8_t> bytes) override {
        return !failWrites && inner_.WriteFileAtomic(hostPath, bytes);
    }

    bool failWrites = false;
};

// The editor's save screen over the sample install, with the edit save written by the test.
class SaveScreenFixture : public EditorFixture {
protected:
    SaveScreenFixture() : files(*W().Game().platform.files) {
        original_ = W().Game().platform.files;
        W().Game().platform.files = &files;
    }
    ~SaveScreenFixture() override { W().Game().platform.files = original_; }

    std::filesystem::path Install() { return W().booted.headless.Install().Path(); }
    std::filesystem::path EditSave() { return Install() / "SaveData" / "Edit.bin"; }
    void WriteSave(const datakit::EditSaveDescription& save) {
        datakit::WriteEditSave(Install(), save);
    }
    void WriteRaw(const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(EditSave().parent_path());
        std::filesystem::remove(EditSave());
        std::ofstream out(EditSave(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    EditorClock& Save() { return E().saveMenuTimeline; }
    SystemMessages& Messages() { return W().Game().systemMessages; }
    int TopMessage() {
        const MessageDef* top = Messages().Top();
        return top ? top->number : -1;
    }

    // Frames until done() holds after one; every time the save screen's clock stood at in a
    // frame (where it was set to, and where it stepped to) is kept in visited.
    bool Until(const std::function<bool()>& done, int limit = 600) {
        for (int n = 0; n < limit; ++n) {
            W().Frame();
            for (float t : {Save().previous, Save().now})
                if (visited.empty() || visited.back() != t) visited.push_back(t);
            if (done()) return true;
        }
        return false;
    }
    // Frames until the save screen's clock reads t.
    ::testing::AssertionResult SaveTo(float t, int limit = 600) {
        if (Save().now == t || Until([&] { return Save().now == t; }, limit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the save screen stopped at " << Save().now;
    }
    bool Visited(float t) const {
        return std::find(visited.begin(), visited.end(), t) != visited.end();
    }

    // From a new superstar's profile menu into the save screen's slot grid.
    ::testing::AssertionResult ToGrid() {
        if (auto r = ToProfileMenu(); !r) return r;
        W().Press(MenuButton::kStart);
        return SaveTo(60.0f);
    }
    // When the message window waits for an answer, the button.
    ::testing::AssertionResult Answer(MenuButton button) {
        if (!W().RunUntil([&] { return Messages().state == 1; }, 300))
            return ::testing::AssertionFailure() << "no message waits for an answer";
        W().Press(button);
        return ::testing::AssertionSuccess();
    }
    // The cursor moved onto a slot of the grid, one press at a time.
    void CursorTo(int slot) {
        while (E().slotCursor % 8 != slot % 8) {
            W().Press(MenuButton::kRight);
            W().RunFrames(8);
        }
        if (E().slotCursor != slot) {
            W().Press(MenuButton::kDown);
            W().RunFrames(8);
        }
    }

    WriteFailingFiles files;
    std::vector<float> visited;

private:
    FileSystem* original_ = nullptr;
};

}  // namespace bex::test
