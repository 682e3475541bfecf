#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ItemFileWriters.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/museum/MuseumScreen.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"
#include "platform/null/RecordingDevice.h"
#include "support/FrontEndWorld.h"

namespace bex::test {

// An item header file of count items with ids 0..count - 1, each named "Item n" with the
// sample chair's model, attack n and effectiveness n mod 11.
inline datakit::ArchiveFile ItemHeaderFile(int count) {
    std::vector<datakit::ItemHeaderRecord> records;
    for (int id = 0; id < count; ++id) {
        datakit::ItemHeaderRecord record = datakit::ChairAndBinHeaders()[0];
        record.id = id;
        record.displayName = "Item " + std::to_string(id);
        record.power = static_cast<uint8_t>(id);
        record.hitValue = static_cast<uint8_t>(id % 11);
        record.ruleMarker = id % 2 == 0 ? 1 : 0;
        records.push_back(record);
    }
    return {"RuvexFiles\\ITH\\it0000.ith", datakit::ItemHeaderFileBytes(records)};
}

// The booted front end switched to the museum, over 44 items (two grid pages and a bit).
class MuseumFixture : public ::testing::Test {
protected:
    using Kind = SoundManager::Request::Kind;
    static constexpr int kItems = 44;

    explicit MuseumFixture(FrontEndWorld::Options options = DefaultOptions(kItems))
        : world_(std::make_unique<FrontEndWorld>(options)) {}

    static FrontEndWorld::Options DefaultOptions(int items = kItems) {
        FrontEndWorld::Options options;
        options.files.push_back(ItemHeaderFile(items));
        return options;
    }

    void SetUp() override { Enter(); }

    void Enter() {
        ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == 0; }));
        W().Menu().screenIndex = GameMenu::kMuseum;
        // The frame that enters the screen re-enters it, at 30.
        W().Frame();
        W().TakeSoundRequests();
    }

    MuseumScreen& M() {
        auto* screen = dynamic_cast<MuseumScreen*>(W().Menu().Screen(GameMenu::kMuseum));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    GameContext& G() { return W().Game(); }

    bool RunToMenu() {
        return W().RunUntil([&] { return M().mainClock == 120.0f; }, 400);
    }
    bool RunToProfile(float t, int limit = 600) {
        return W().RunUntil([&] { return M().profileClock == t; }, limit);
    }
    bool RunToItem(float t, int limit = 600) {
        return W().RunUntil([&] { return M().itemClock == t; }, limit);
    }
    // The menu stands, the chosen section's plate is current and the section is open at its
    // grid.
    void OpenSection(int8_t section) {
        ASSERT_TRUE(RunToMenu());
        if (section == MuseumScreen::kItems) {
            W().Press(MenuButton::kDown);
            ASSERT_TRUE(W().RunUntil(
                [&] { return M().plates->GetCurrent() == 1 && M().plates->scrollClock == 0.0f; }));
        }
        W().Press(MenuButton::kConfirm);
        W().Frame();
        ASSERT_EQ(M().section, section);
        ASSERT_TRUE(section == MuseumScreen::kProfiles ? RunToProfile(50.0f) : RunToItem(50.0f));
    }

    std::vector<int> TakeEffects() {
        std::vector<int> rows;
        for (const SoundManager::Request& r : W().TakeSoundRequests())
            if (r.kind == Kind::kEffect) rows.push_back(r.number);
        return rows;
    }
    static bool Has(const std::vector<int>& rows, int row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    static int Cue(int cue) { return MenuSoundRow(cue); }

    // One frame's draws with a picture, as the texture coordinates of each quad's first corner.
    using Corner = std::pair<float, float>;
    std::vector<Corner> FrameCorners(const TextureEntry* picture) {
        const std::vector<RecordedDraw>& draws = W().Device().Draws();
        const size_t mark = draws.size();
        W().Frame();
        const BaseTexture* texture = TextureOf(picture).get();
        std::vector<Corner> corners;
        for (size_t i = mark; i < draws.size(); ++i) {
            if (!texture || draws[i].texture != texture ||
                draws[i].vertices.size() < sizeof(MuseumScreen::Vertex))
                continue;
            MuseumScreen::Vertex first{};
            std::memcpy(&first, draws[i].vertices.data(), sizeof first);
            corners.push_back({first.u, first.v});
        }
        return corners;
    }

    // Held buttons and the pad's own direction, as the menu reads them in the next direct call.
    void Hold(uint32_t bits, uint8_t direction = 5) {
        PadRecord& pad = G().pads.Pad(0);
        pad.held[0] = bits;
        pad.direction = direction;
    }

    FrontEndWorld& W() { return *world_; }

private:
    std::unique_ptr<FrontEndWorld> world_;
};

}  // namespace bex::test
