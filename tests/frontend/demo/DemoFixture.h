#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FrontEndFiles.h"
#include "FrontEndListWriters.h"
#include "arena/ArenaObjects.h"
#include "frontend/FrontendObjects.h"
#include "game/GameContext.h"
#include "support/FrontEndWorld.h"
#include "support/LoadRequestLog.h"

namespace bex::test {

// Run-in conditions whose entry h is (h, 1000 + h, 2000 + h).
inline datakit::RunInConditionTables DemoRunInConditions() {
    datakit::RunInConditionTables tables{};
    for (uint32_t h = 0; h < datakit::kRunInConditionEntries; ++h) {
        tables[0][h] = h;
        tables[1][h] = 1000 + h;
        tables[2][h] = 2000 + h;
    }
    return tables;
}

// The booted front end at the main menu with a log of every load request; tests choose the
// preset the next set-up plays and call DemoMatch::SetUp as root state 177 would. No sample
// superstar names a related one unless a test says so.
class DemoFixture : public ::testing::Test {
protected:
    static FrontEndWorld::Options WorldOptions(bool withRunInTable) {
        FrontEndWorld::Options options;
        namespace P = datakit::FrontEndPath;
        if (withRunInTable) {
            options.files.push_back(
                {P::kRunInConditions, datakit::RunInConditionBytes(DemoRunInConditions())});
        } else {
            options.without.push_back(P::kRunInConditions);
        }
        return options;
    }

    explicit DemoFixture(bool withRunInTable = true) : DemoFixture(WorldOptions(withRunInTable)) {}
    explicit DemoFixture(const FrontEndWorld::Options& options)
        : world_(std::make_unique<FrontEndWorld>(options)) {}

    void SetUp() override {
        ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == 0; }));
        log_ = std::make_unique<LoadRequestLog>(Game().wrestlers);
        for (CharacterHeader& h : Game().menu.characterHeaders)
            h.relatedIds.fill(255);
    }

    FrontEndWorld& W() { return *world_; }
    GameContext& Game() { return W().Game(); }
    DemoMatch& Demo() { return Game().demo; }
    std::vector<LoggedLoadRequest>& Requests() { return log_->requests; }

    // The next set-up plays this preset whatever the generator draws.
    void Force(int preset) {
        DemoRotation& rotation = Game().demoRotation;
        rotation.played.fill(1);
        rotation.played[static_cast<size_t>(preset)] = 0;
        rotation.count = kDemoPresets - 1;
    }
    void Play(int preset) {
        Force(preset);
        Requests().clear();
        Demo().SetUp();
    }
    void Relate(uint8_t id, std::array<uint8_t, 4> related, std::array<uint8_t, 4> relations) {
        Game().menu.characterHeaders[id].relatedIds = related;
        Game().menu.characterHeaders[id].relations = relations;
    }
    // The roster id whose display name a request carries (255 for none).
    uint8_t IdOf(const LoggedLoadRequest& r) {
        const auto& headers = Game().menu.characterHeaders;
        const auto found = std::find_if(headers.begin(), headers.begin() + 47, [&](const auto& h) {
            return h.DisplayName() == r.displayName;
        });
        return found == headers.begin() + 47 ? 255 : static_cast<uint8_t>(found - headers.begin());
    }
    std::vector<const LoggedLoadRequest*> RunIns() {
        std::vector<const LoggedLoadRequest*> out;
        for (const LoggedLoadRequest& r : Requests())
            if (r.runInTrigger) out.push_back(&r);
        return out;
    }

private:
    std::unique_ptr<FrontEndWorld> world_;
    std::unique_ptr<LoadRequestLog> log_;
};

}  // namespace bex::test
