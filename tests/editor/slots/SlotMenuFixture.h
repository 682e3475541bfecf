#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SaveWriter.h"
#include "editor/EditorFixture.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"
#include "shell/input/KeyNames.h"
#include "support/EditedSlots.h"
#include "support/WatchedFiles.h"

namespace bex::test {

// The platform's files, except that every write fails after the old file was left as it was.
class RefusedWrites : public WatchedFiles {
public:
    using WatchedFiles::WatchedFiles;
    bool WriteFileAtomic(const std::string&, std::span<const uint8_t>) override { return false; }
};

// The editor over an install whose edit save the test writes, driven along the edit path.
class SlotMenuFixture : public EditorFixture {
protected:
    static constexpr int kNinth = 9;

    std::filesystem::path SavePath() {
        return W().booted.headless.Install().Path() / "SaveData" / "Edit.bin";
    }
    void WriteSave(const datakit::EditSaveDescription& save) {
        datakit::WriteEditSave(W().booted.headless.Install().Path(), save);
    }
    std::vector<uint8_t> SaveBytes() {
        std::vector<uint8_t> bytes(std::filesystem::file_size(SavePath()));
        std::FILE* file = std::fopen(SavePath().c_str(), "rb");
        if (file) {
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
            std::fclose(file);
        }
        return bytes;
    }

    // Slots 3 and 9 used, dated; slot 12 holds a status of 80, which the editor treats as empty.
    static datakit::EditSaveDescription TwoUsedSlots() {
        datakit::EditSaveDescription save;
        datakit::EditedSuperstarDescription third = EditedSuperstar("Third", 5);
        third.voice = 3;
        datakit::EditedSuperstarDescription ninth = EditedSuperstar("Ninth", 30);
        ninth.voice = 7;
        ninth.heightInches = 4;
        // Past every move group's count in the editor's move headers.
        ninth.moveIds[0] = 60000;
        save.Place(3, third);
        save.Place(kNinth, ninth);
        save.slotDates[3] = {2, 10, 5, 9, 7, 3};
        save.slotDates[kNinth] = {3, 1, 2, 12, 30, 0};
        save.statuses[12] = 80;
        save.slotNames[12] = "Eighty";
        return save;
    }

    // From the start, the edit plate chosen at the create/edit choice.
    ::testing::AssertionResult ChooseEdit() {
        if (auto r = driver.RunTo(120.0f); !r) return r;
        E().menus[WrestlerEditor::kCreateOrEditMenu]->current = 1;
        W().Press(MenuButton::kConfirm);
        W().Frame();
        if (E().createOrEditChoice != 2) return ::testing::AssertionFailure() << "not on edit";
        return ::testing::AssertionSuccess();
    }

    // Frames until the main clock reads t, confirming every message the load leaves waiting.
    ::testing::AssertionResult RunConfirmingTo(float t, int limit = 1500) {
        for (int n = 0; n < limit; ++n) {
            if (E().mainTimeline.now == t) return ::testing::AssertionSuccess();
            if (n % 20 == 19) W().Press(MenuButton::kConfirm);
            driver.Step();
        }
        return ::testing::AssertionFailure() << "main clock stopped at " << E().mainTimeline.now;
    }

    // The grid, held at 240 with the directory loaded.
    ::testing::AssertionResult ToGrid() {
        if (auto r = ChooseEdit(); !r) return r;
        if (auto r = driver.RunTo(240.0f); !r) return r;
        W().RunFrames(2);
        W().TakeSoundRequests();
        return ::testing::AssertionSuccess();
    }

    // The first pad's delete button (0x100) under the keyboard's menu keys.
    void PressDelete() { W().PressKey(Key::kC); }
};

}  // namespace bex::test
