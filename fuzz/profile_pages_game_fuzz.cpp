// The editor's profile pages over any superstar. Input: a 452-byte edited-superstar record
// (padded or cut), then a key script, one key a byte. The record goes into the working
// wrestler through the checked read and the unpack; every page is opened by its plate, plays
// the script, and is then backed out of until it has closed; the menu must be back each time.
// A whole-game target: every input plays the editor's pages frame by frame, a few inputs a
// second; the record's checked read and unpack alone run thousands a second in
// edit_save_record_fuzz.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSampleFolder.h"
#include "FuzzSeeds.h"
#include "SampleInstall.h"
#include "SaveWriter.h"
#include "editor/WrestlerEditor.h"
#include "editor/profile/ProfileCategory.h"
#include "editor/superstar/UnpackEditedSuperstar.h"
#include "frontend/menu/CheckedEditSave.h"
#include "frontend/menu/EditedSuperstarBlock.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"
#include "platform/null/NullPlatform.h"
#include "shell/app/StartUp.h"
#include "shell/input/KeyNames.h"

namespace {

constexpr size_t kRecord = bex::EditedSuperstarRecord::kBytes;
constexpr size_t kScriptLimit = 200;
constexpr int kPages = 9;
// Confirm, back, start, the four directions, and nothing.
constexpr std::array<uint8_t, 8> kKeys = {
    bex::Key::kS,    bex::Key::kA,    bex::Key::kReturn, bex::Key::kUp,
    bex::Key::kDown, bex::Key::kLeft, bex::Key::kRight,  0};

// The sample install booted to the front end, switched to the editor and standing at the
// profile menu of a new superstar, once.
class EditorWorld {
public:
    EditorWorld() : platform_(SampleInstallFolder().Folder()) {
        game = std::make_unique<bex::GameContext>(platform_.Services());
        if (!bex::StartUp(*game).proceed) std::abort();
        Run([&] { return game->root.state == 160; }, 400);
        game->menu.screenIndex = bex::GameMenu::kEditor;
        Run([&] { return game->menu.GetScreen() == bex::GameMenu::kEditor; }, 10);
        editor = dynamic_cast<bex::WrestlerEditor*>(game->menu.Screen(bex::GameMenu::kEditor));
        if (!editor) std::abort();
        platform_.graphics.lastDevice->recording = false;
        Run([&] { return editor->MainHeldAt(120); }, 400);
        Frame(bex::Key::kS);
        Run([&] { return AtMenu(); }, 600);
    }
    ~EditorWorld() {
        platform_.window.PostClose();
        for (int pass = 0; pass < 200 && game->app.RunPass(); ++pass) {
        }
        game->app.FinishRun();
        bex::EndProgram(*game);
    }

    // One frame with the key held (0: none).
    void Frame(uint8_t key) {
        platform_.input.HoldKeys(key ? std::vector<uint8_t>{key} : std::vector<uint8_t>{});
        platform_.clock.Advance(18'000'000);
        game->app.RunPass();
    }
    template <class Done>
    void Run(Done done, int limit) {
        for (int pass = 0; pass < limit && !done(); ++pass)
            Frame(0);
        if (!done()) std::abort();
    }
    // The menu takes a plate: no page open, no plate returning.
    bool AtMenu() const {
        const bex::EditorClock& profile = editor->CategoryClock(bex::EditorCategory::kProfile);
        return profile.now == 20.0f && editor->Profile().ProfilePage() == 0 &&
               editor->inputLockClock.IsClosed() && editor->pageClock.IsClosed() &&
               editor->quitDialogTimeline.IsClosed();
    }

private:
    bex::NullPlatform platform_;

public:
    std::unique_ptr<bex::GameContext> game;
    bex::WrestlerEditor* editor = nullptr;
};

std::vector<uint8_t> Seed(std::vector<uint8_t> record, const std::vector<uint8_t>& script) {
    record.resize(kRecord);
    record.insert(record.end(), script.begin(), script.end());
    return record;
}

std::vector<uint8_t> RecordOf(const datakit::EditedSuperstarDescription& superstar) {
    datakit::EditSaveDescription save;
    save.Place(0, superstar);
    const std::vector<uint8_t> block = datakit::EditSaveBytes(save);
    const size_t first = bex::EditedSuperstarBlock::RecordOffset(0);
    return {block.begin() + static_cast<long>(first),
            block.begin() + static_cast<long>(first + kRecord)};
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::EditedSuperstarDescription plain;
    plain.name = "Plain";
    const std::vector<uint8_t> record = RecordOf(plain);
    std::vector<uint8_t> odd = record;
    std::fill(odd.begin(), odd.begin() + 86, uint8_t{0xFF});
    // Confirm, then moves and confirms; left and right through the pages; typing on the
    // keyboards; nothing.
    return {
        Seed(record, {0}),
        Seed(record, {4, 4, 0, 6, 6, 0, 4, 7, 7, 0, 0}),
        Seed(odd, {0, 6, 6, 6, 6, 0, 5, 5, 5, 4, 4, 4, 0, 1, 0}),
        Seed(odd,
             {3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}),
        Seed(std::vector<uint8_t>(kRecord, 0x7F), {6, 6, 0, 3, 0, 5, 0, 1, 0}),
        Seed({}, {}),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static EditorWorld world;
    bex::WrestlerEditor& e = *world.editor;
    std::array<uint8_t, kRecord> record{};
    std::copy_n(data, std::min(size, kRecord), record.begin());
    const bex::EditedRecordBytes checked = bex::CheckedEditRecord(record, "fuzz", 0);
    bex::UnpackEditedSuperstar(e.wrestler, checked);
    const size_t scriptSize = size > kRecord ? std::min(size - kRecord, kScriptLimit) : 0;

    for (int page = 1; page <= kPages; ++page) {
        if (!world.AtMenu()) std::abort();
        e.menus[bex::WrestlerEditor::kProfileMenu]->current = static_cast<int8_t>(page - 1);
        e.Profile().ChooseProfilePlate();
        // The script plays while the page is open; what it would do on the menu is not asked.
        for (size_t k = 0; k < scriptSize && e.Profile().ProfilePage() != 0; ++k) {
            world.Frame(kKeys[data[kRecord + k] % kKeys.size()]);
            world.Frame(0);
        }
        // Back out: every page closes through back presses (the keyboards by emptying and
        // closing), then folds away.
        for (int pass = 0; pass < 600 && e.Profile().ProfilePage() != 0; ++pass)
            world.Frame(pass % 2 ? bex::Key::kA : 0);
        if (e.Profile().ProfilePage() != 0 || !e.quitDialogTimeline.IsClosed()) std::abort();
        world.Run([&] { return e.Profile().ProfilePageClock(page).IsClosed() && world.AtMenu(); },
                  300);
    }
    return 0;
}
