#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FrontEndFiles.h"
#include "FrontEndListWriters.h"
#include "SaveWriter.h"
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/RulePanel.h"
#include "game/GameContext.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "support/FrontEndWorld.h"
#include "support/LoadRequestLog.h"

namespace bex::test {

// The entrance music list of the loader tests: row 3 holds a format sequence, row 4 is a name
// of 31 characters.
inline const std::vector<std::string>& LoaderEntranceMusic() {
    static const std::vector<std::string> rows = {"mu_game_1", "mu_game_2", "mu_game_3",
                                                  "theme%d%s", std::string(31, 'm')};
    return rows;
}

// Run-in conditions whose entry h is (h, 1000 + h, 2000 + h).
inline datakit::RunInConditionTables LoaderRunInConditions() {
    datakit::RunInConditionTables tables{};
    for (uint32_t h = 0; h < datakit::kRunInConditionEntries; ++h) {
        tables[0][h] = h;
        tables[1][h] = 1000 + h;
        tables[2][h] = 2000 + h;
    }
    return tables;
}

// The booted front end on the exhibition screen with the loader's kit files, a log of every
// load request with its blocks and the trace of the common load order. Tests set the screen's
// choices directly and call LoadMatch.
class LoaderFixture : public ::testing::Test {
protected:
    static FrontEndWorld::Options WorldOptions(bool withRunInTable = true) {
        FrontEndWorld::Options options;
        namespace P = datakit::FrontEndPath;
        const std::string music = datakit::TextLines(LoaderEntranceMusic());
        options.files.push_back({P::kEntranceMusic, {music.begin(), music.end()}});
        if (withRunInTable) {
            options.files.push_back(
                {P::kRunInConditions, datakit::RunInConditionBytes(LoaderRunInConditions())});
        } else {
            options.without.push_back(P::kRunInConditions);
        }
        return options;
    }

    explicit LoaderFixture(bool withRunInTable = true)
        : world_(std::make_unique<FrontEndWorld>(WorldOptions(withRunInTable))) {}

    void SetUp() override {
        ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == 0; }));
        W().Menu().screenIndex = GameMenu::kExhibition;
        W().Frame();
        log_ = std::make_unique<LoadRequestLog>(Game().wrestlers);
        X().matchLoader.trace = &trace;
        Game().random.Reset();
    }
    void TearDown() override {
        // A title or tournament load frees the exhibition screen.
        if (auto* screen =
                dynamic_cast<ExhibitionScreen*>(W().Menu().Screen(GameMenu::kExhibition)))
            screen->matchLoader.trace = nullptr;
    }

    FrontEndWorld& W() { return *world_; }
    GameContext& Game() { return W().Game(); }
    ExhibitionScreen& X() {
        return *dynamic_cast<ExhibitionScreen*>(W().Menu().Screen(GameMenu::kExhibition));
    }
    std::vector<LoggedLoadRequest>& Requests() { return log_->requests; }

    // A match type with its participants (by participant index), the owners of the load slots
    // and the rules; no run-ins unless the rules ask.
    void Choose(uint8_t type, std::array<uint8_t, 6> participants,
                std::array<uint8_t, 6> owners = {4, 4, 4, 4, 4, 4},
                RuleValues rules = {0, 3, 2, 1, 1, 1, 1, 0}) {
        X().bExhibitionType = type;
        X().abParticipant = participants;
        X().abSlotPad = owners;
        X().pRulePanel->SetValues(rules);
    }
    // Participant p is an edited superstar: the record in slot 0 of its copy of the edit save.
    void ChooseEdited(int p, const datakit::EditedSuperstarDescription& record) {
        const std::vector<uint8_t> bytes = datakit::EditedSuperstarBytes(record);
        auto& block = X().aEditBlock[static_cast<size_t>(p)];
        std::copy(bytes.begin(), bytes.end(),
                  block.begin() + EditedSuperstarBlock::RecordOffset(0));
        X().abEditSlot[static_cast<size_t>(p)] = 0;
        X().abParticipant[static_cast<size_t>(p)] = ExhibitionScreen::kEdited;
    }

    void Load() { X().LoadMatch(); }
    // A further load as after a match: the wrestlers unloaded first.
    void LoadAgain() {
        Game().wrestlers.UnloadAll();
        Requests().clear();
        trace.clear();
        Load();
    }

    // The logged request of a slot (the last one, run-ins included).
    const LoggedLoadRequest* Request(int slot) {
        const LoggedLoadRequest* found = nullptr;
        for (const LoggedLoadRequest& r : Requests())
            if (r.fields.slot == slot) found = &r;
        return found;
    }
    std::vector<int> LoadedSlots() {
        std::vector<int> slots;
        for (const LoggedLoadRequest& r : Requests())
            slots.push_back(r.fields.slot);
        return slots;
    }
    std::array<uint8_t, 6> RosterIds() { return W().Menu().entrants.rosterIds; }

    std::vector<std::string> trace;

private:
    std::unique_ptr<FrontEndWorld> world_;
    std::unique_ptr<LoadRequestLog> log_;
};

}  // namespace bex::test
