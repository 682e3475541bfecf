#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearanceItems.h"
#include "editor/preview/PreviewWrestler.h"
#include "editor/superstar/BodyRecords.h"
#include "frontend/FrontendObjects.h"
#include "frontend/text/MenuTextRenderer.h"

namespace bex::test {

// The editor of a new superstar with one appearance item page open, the category's clock at
// the hold the item is opened from and the page's clock at 0. Queued texts are kept.
class AppearancePageFixture : public EditorFixture {
protected:
    static constexpr int kMaleSet = 1;
    static constexpr int kFemaleSet = 2;

    void SetUp() override {
        EditorFixture::SetUp();
        ASSERT_TRUE(ToProfileMenu());
        ASSERT_TRUE(E().Preview().Loaded());
        Frontend().menu.textRenderer->log = &queued;
    }
    void TearDown() override { Frontend().menu.textRenderer->log = nullptr; }

    // The item's page opened as its menu would, the part model list of a part item loaded.
    void Open(uint8_t item, int bodyGender = kMaleSet) {
        WrestlerEditor& e = E();
        Clock(EditorCategory::kProfile).Close();
        e.activeCategory = EditorCategory::kAppearance;
        const AppearanceItemRow& row = AppearanceItemInfo(item);
        e.wrestler.bodyGender = static_cast<uint8_t>(bodyGender);
        e.Appearance().SetMode(row.accessory >= 0 ? kAccessoriesMode : kBodyPartsMode);
        e.Appearance().SetGroup(row.group);
        Clock(EditorCategory::kAppearance).Set(row.page == AppearancePage::kPart ? 110 : 80);
        if (row.page == AppearancePage::kPart && (row.maleList >= 0 || row.femaleList >= 0))
            LoadPartModelList(e.lists, bodyGender, item);
        e.Appearance().SetItem(item);
        e.Appearance().SetPreviousItem(0);
        P().Close();
        // The page starts in the frame after its clock leaves 0, when the menu's plates see it
        // cross 1.
        ASSERT_TRUE(W().RunUntil([&] { return P().now > 0.0f; }, 5));
        W().Frame();
        ASSERT_EQ(e.Appearance().PreviousItem(), item);
    }

    EditorClock& P() { return E().Appearance().AppearancePageClock(); }

    // Frames until the page's clock reads t.
    ::testing::AssertionResult PageTo(float t, int limit = 300) {
        for (int n = 0; n < limit; ++n) {
            if (P().now == t) return ::testing::AssertionSuccess();
            W().Frame();
        }
        return ::testing::AssertionFailure() << "page clock stopped at " << P().now;
    }

    // One press in the next frame, and that frame.
    void Tap(MenuButton button) {
        W().Press(button);
        W().Frame();
    }

    // A model list of `models` rows of `textures` variants each, named "M<row>" and "T<n>".
    void FillModels(int models, int textures) {
        PartModelTable& table = E().lists.partModels;
        table = PartModelTable{};
        table.rowCount = models;
        for (int r = 0; r < models; ++r) {
            auto& row = table.rows[static_cast<size_t>(r)];
            std::snprintf(row.model.data(), row.model.size(), "M%d", r);
            table.variantCounts[static_cast<size_t>(r)] = static_cast<uint8_t>(textures);
            for (int t = 0; t < textures; ++t)
                std::snprintf(row.variants[static_cast<size_t>(t)].data(), kPartNameWidth, "T%d",
                              t);
        }
    }

    // The accessory list n (0..5) with the numbers given, named "A<number>".
    void FillAccessories(int list, const std::vector<uint8_t>& numbers) {
        AccessoryLists& a = E().lists.accessories;
        for (size_t r = 0; r < numbers.size(); ++r) {
            AccessoryRow& row = list == 5 ? a.weapons[r] : a.lists[static_cast<size_t>(list)][r];
            row = AccessoryRow{};
            row.number = numbers[r];
            std::snprintf(row.name.data(), row.name.size(), "A%d", numbers[r]);
        }
        a.counts[static_cast<size_t>(list)] = static_cast<uint8_t>(numbers.size());
    }

    void Unlock(int number) {
        E().wrestler.appearanceUnlockMask[static_cast<size_t>(number / 8)] |=
            static_cast<uint8_t>(1u << (number % 8));
    }

    // The codes the preview would wear with one part slot changed.
    BodyPartCodes Wearing(int slot, int model, int texture) {
        PartAppearance a = AppearanceOf(E().wrestler);
        a.models[static_cast<size_t>(slot)] = static_cast<uint8_t>(model);
        a.textures[static_cast<size_t>(slot)] = static_cast<uint8_t>(texture);
        return PackBodyPartCodes(a);
    }
    static bool Same(const BodyPartCodes& a, const BodyPartCodes& b) {
        return a.gender == b.gender && a.bodyType == b.bodyType && a.parts == b.parts;
    }

    // The texts queued since the last call.
    std::vector<std::string> TakeTexts() {
        std::vector<std::string> texts;
        for (const TextDraw& d : queued)
            texts.push_back(d.text);
        queued.clear();
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::vector<TextDraw> queued;
};

}  // namespace bex::test
