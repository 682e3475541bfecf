/*
 * Checks the text drawn on the profile plates and the sideways slide of the save plate. The text
 * cases set the wrestler's fields and page clocks, draw the plates once with a log attached to the
 * message text, and compare the logged strings in drawing order. The slide is sampled as a plain
 * function of the save menu's clock, and one further case looks at whether the plate is drawn at
 * all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/profile/ProfileCategory.h"
#include "editor/profile/ProfileFixture.h"
#include "editor/save/SaveScreen.h"
#include "frontend/text/MessageText.h"
#include "support/DrawsDuring.h"

namespace bex::test {
namespace {

using Editor = WrestlerEditor;

class ProfilePlateTextsTest : public ProfileFixture {
protected:
    // The strings the plates show, with the middle plate current so that all nine are near.
    std::vector<std::string> PlateTexts() {
        Carousel().current = 4;
        std::vector<TextDraw> log;
        // The log points at a local vector, so it has to be detached before this method returns.
        W().Menu().messageText->log = &log;
        E().Profile().DrawProfilePlateTexts();
        W().Menu().messageText->log = nullptr;
        std::vector<std::string> texts;
        for (const TextDraw& d : log)
            texts.push_back(d.text);
        return texts;
    }
    // Draws the plates afresh on each call, so it reflects the fields and clocks as they are now.
    // The match is on the whole string: "KOV" doesn't match "KOV|".
    bool Shows(const std::string& text) {
        const auto texts = PlateTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // With texts, gender and voice reset no plate draws a string, as the row {0, 0} shows, so what
    // appears comes from the case.
    void Blank() {
        E().wrestler.profile = ProfileTexts{};
        E().wrestler.gender = 0;
        E().wrestler.voice = 0;
    }
};

TEST_F(ProfilePlateTextsTest, GenderAndVoiceShowTheirLabels) {
    struct Case {
        uint8_t gender, voice;
        std::vector<std::string> texts;
    };
    // Gender 3 has a label of its own, while gender 9 and voice 11 draw nothing. Where both show,
    // gender comes before voice.
    const Case cases[] = {{3, 0, {"?????"}},
                          {1, 6, {"male", "Women 1"}},
                          {2, 10, {"female", "Robot 2"}},
                          {0, 0, {}},
                          {9, 11, {}}};
    for (const Case& c : cases) {
        Blank();
        E().wrestler.gender = c.gender;
        E().wrestler.voice = c.voice;
        EXPECT_EQ(PlateTexts(), c.texts) << int(c.gender) << " " << int(c.voice);
    }
}

TEST_F(ProfilePlateTextsTest, AWaitingKeyboardShowsTheLiveTextWithABarAtTheEnd) {
    Blank();
    SetText(E().wrestler.profile.name, "KOV");
    SetText(E().wrestler.profile.nickname, "bex");
    SetText(E().wrestler.profile.faction, "FA");
    EXPECT_EQ(PlateTexts(), (std::vector<std::string>{"KOV", "bex", "FA"})) << "at rest";

    // The name has three characters, so position 3 is its end and adds the bar; position 1 lies
    // inside the text and adds none.
    E().wrestler.editPosition = 3;
    PageClock(ProfileCategory::kNamePage).Set(60);
    EXPECT_TRUE(Shows("KOV|"));
    E().wrestler.editPosition = 1;
    EXPECT_TRUE(Shows("KOV")) << "the mark inside the text";
    PageClock(ProfileCategory::kNamePage).Close();

    // The nickname's keyboard waits at 90 of its page while it is typed.
    E().wrestler.editPosition = 3;
    PageClock(ProfileCategory::kNicknamePage).Set(90);
    E().Profile().SetNicknameMode(0);
    EXPECT_TRUE(Shows("bex|"));
    E().Profile().SetNicknameMode(1);
    EXPECT_TRUE(Shows("bex"));
    EXPECT_FALSE(Shows("bex|")) << "plain in list mode";
    PageClock(ProfileCategory::kNicknamePage).Close();

    SetText(E().wrestler.profile.shortName, "");
    // Position 0 is also the end when the text is empty.
    E().wrestler.editPosition = 0;
    PageClock(ProfileCategory::kShortNamePage).Set(60);
    EXPECT_TRUE(Shows("|")) << "an empty text shows the bar alone";
}

TEST_F(ProfilePlateTextsTest, TheSavePlateSlidesAlongItsStairs) {
    struct Case {
        float s, x;
    };
    // The samples include neighbours where the value changes: x is still 0 at 121 and 0.1 at 122.
    // It reaches 1 at 215 and 305 and is back at 0 by 240 and 330.
    const Case cases[] = {{0.5f, -43.5f}, {1.0f, -40.6f}, {30.0f, 0.0f},  {75.0f, 0.0f},
                          {120.0f, 0.0f}, {121.0f, 0.0f}, {122.0f, 0.1f}, {180.0f, 0.0f},
                          {215.0f, 1.0f}, {240.0f, 0.0f}, {305.0f, 1.0f}, {330.0f, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(SaveScreen::SavePlateX(c.s), c.x, 1e-4f) << c.s;

    // One value on either side of 400: the plate is drawn at 60 and gone at 401.
    for (float s : {60.0f, 401.0f}) {
        E().saveMenuTimeline.Set(s);
        const auto draws = DrawsDuring(W().Device(), [&] { E().Save().DrawSavePlate(); });
        EXPECT_EQ(draws.empty(), s > 400.0f) << s;
    }
}

}  // namespace
}  // namespace bex::test
