// The edit save as the exhibition screen shows it. Input: two bytes (the position, and the
// carousel index and profile entry), then an edit save image of any size. The image is the
// edit save a position's list opens, then, padded or cut to 7696 bytes, the position's copy as
// a block changed in memory, shown by the list caption and both profiles.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DataWriter.h"
#include "FuzzSampleFolder.h"
#include "FuzzSeeds.h"
#include "SampleInstall.h"
#include "SaveWriter.h"
#include "frontend/menu/EditedSuperstarBlock.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "game/GameContext.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "platform/null/NullPlatform.h"
#include "shell/app/StartUp.h"
#include "shell/save/StorageDevices.h"

namespace {

constexpr size_t kImage = bex::ExhibitionScreen::kEditBlockBytes;

// The sample install booted to the front end and switched to the exhibition screen, once.
class ExhibitionWorld {
public:
    ExhibitionWorld() : platform_(SampleInstallFolder().Folder()) {
        game = std::make_unique<bex::GameContext>(platform_.Services());
        if (!bex::StartUp(*game).proceed) std::abort();
        Run([&] { return game->root.state == 160; });
        game->menu.screenIndex = bex::GameMenu::kExhibition;
        Run([&] { return game->menu.GetScreen() == bex::GameMenu::kExhibition; });
        screen =
            dynamic_cast<bex::ExhibitionScreen*>(game->menu.Screen(bex::GameMenu::kExhibition));
        if (!screen || !game->menu.textRenderer) std::abort();
        platform_.graphics.lastDevice->recording = false;
    }
    // Shut down as the game does, which frees what the boot loaded.
    ~ExhibitionWorld() {
        platform_.window.PostClose();
        for (int pass = 0; pass < 200 && game->app.RunPass(); ++pass) {
        }
        game->app.FinishRun();
        bex::EndProgram(*game);
    }

private:
    // The game goes before the platform it runs on.
    bex::NullPlatform platform_;

public:
    std::unique_ptr<bex::GameContext> game;
    bex::ExhibitionScreen* screen = nullptr;

private:
    template <class Done>
    void Run(Done done) {
        for (int pass = 0; pass < 200 && !done(); ++pass) {
            platform_.clock.Advance(18'000'000);
            game->app.RunPass();
        }
        if (!done()) std::abort();
    }
};

std::vector<uint8_t> Seed(uint8_t position, uint8_t entry, std::vector<uint8_t> image) {
    image.insert(image.begin(), {position, entry});
    return image;
}

datakit::EditedSuperstarDescription Superstar(int8_t feet, uint8_t inches, uint16_t weight) {
    datakit::EditedSuperstarDescription record;
    record.name = "Edited";
    record.heightFeet = feet;
    record.heightInches = inches;
    record.weightLbs = weight;
    return record;
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::EditSaveDescription plain;
    plain.Place(0, datakit::EditedSuperstarDescription{});
    datakit::EditSaveDescription odd;
    odd.Place(0, Superstar(9, 3, 603));
    odd.Place(3, Superstar(9, 0, 600));
    odd.Place(15, Superstar(-3, 200, 65535));
    odd.statuses[7] = 99;
    odd.slotNames[3] = std::string(21, 'N');
    datakit::EditSaveDescription untagged = odd;
    untagged.tagged = false;
    const std::vector<uint8_t> full = datakit::EditSaveBytes(odd);
    return {
        Seed(0, 1, datakit::EditSaveBytes(plain)),
        Seed(2, 1, full),
        Seed(4, 4, full),
        Seed(5, 16, full),
        Seed(1, 8, full),
        Seed(3, 0, datakit::EditSaveBytes(untagged)),
        Seed(0, 4, std::vector<uint8_t>(full.begin(), full.end() - 1)),
        Seed(0, 1, {}),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static ExhibitionWorld world;
    bex::ExhibitionScreen& x = *world.screen;
    const int position = data[0] % bex::ExhibitionScreen::kPositions;
    const size_t p = static_cast<size_t>(position);
    const uint8_t entry = data[1];
    const std::vector<uint8_t> file(data + 2, data + size);
    datakit::WriteFile(FuzzArchiveFolder::Scratch().Path(), bex::kEditSavePath, file);

    // Opening the list: a save is taken whole or not at all.
    bex::SuperstarCarousel& carousel = *x.apEditCarousel[p];
    const bool read = x.LoadEditedSuperstarBlock(position);
    const bool tagged =
        file.size() == kImage && std::equal(bex::kEditSaveTag, bex::kEditSaveTag + 9,
                                            file.begin() + bex::kEditSaveTagOffset);
    if (read != tagged) std::abort();
    if (carousel.abEntry[0] != 119) std::abort();
    for (int e = 1; e < bex::SuperstarCarousel::kEntries; ++e) {
        const uint8_t id = carousel.abEntry[static_cast<size_t>(e)];
        const bool enabled = carousel.abDisabled[static_cast<size_t>(e)] == 0;
        if (e > 16 ? id != 125 : (id != 124 && id >= 100)) std::abort();
        if (enabled != (read && e <= 16 && id < 100)) std::abort();
    }
    if (!read && std::any_of(x.aEditBlock[p].begin(), x.aEditBlock[p].end(),
                             [](uint8_t b) { return b != 0; }))
        std::abort();

    // The same image as a block changed in memory, shown.
    std::fill(x.aEditBlock[p].begin(), x.aEditBlock[p].end(), uint8_t{0});
    std::copy_n(file.begin(), std::min(file.size(), kImage), x.aEditBlock[p].begin());
    const bex::EditedSuperstarBlock block(x.aEditBlock[p]);
    for (int k = 0; k < bex::EditedSuperstarBlock::kSlots; ++k)
        carousel.abEntry[static_cast<size_t>(k + 1)] = block.SlotStatus(k);
    carousel.SetIndex(entry % carousel.nCount);
    x.pickTimelines[p].Set(40.0f);
    x.abProfileId[p] = static_cast<uint8_t>(entry >> 1);
    bex::MenuTextRenderer& text = *world.game->menu.textRenderer;
    text.Clear();
    x.DrawSourceCaption(position, bex::Matrix::Identity());
    // No caption is longer than a slot name.
    if (text.count > 20) std::abort();
    x.DrawSuperstarProfile(entry % 20, position, bex::Matrix::Identity());
    x.DrawPresetProfile(entry, bex::Matrix::Identity());
    text.Clear();
    x.pickTimelines[p].Set(0.0f);
    return 0;
}
