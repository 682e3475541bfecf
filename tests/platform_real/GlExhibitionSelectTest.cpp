#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "SaveWriter.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "game/GameContext.h"
#include "modes/exhibition/ExhibitionScreen.h"

namespace bex::test {
namespace {

constexpr uint8_t kOneOnOne = 0;
constexpr uint8_t kFatalFourWay = 4;

// The exhibition screen entered from the front end, with the background movies off so that no
// decoding enters the pictures.
class GlExhibitionSelect : public GlFrontEnd {
protected:
    ExhibitionScreen& Enter(uint8_t type) {
        g_.movieLayer.SetBackgroundMovies(false);
        g_.frame.delta = 1.0f;
        for (int i = 0; i < 400 && g_.menu.GetScreen() != 0; ++i)
            g_.menu.Frame();
        g_.menu.screenIndex = GameMenu::kExhibition;
        g_.menu.Frame();
        auto* screen = dynamic_cast<ExhibitionScreen*>(g_.menu.Screen(GameMenu::kExhibition));
        EXPECT_NE(screen, nullptr);
        screen->bExhibitionType = type;
        return *screen;
    }
    // Each of the first n positions takes the superstar its carousel shows.
    static void PickShown(ExhibitionScreen& x, int first, int n) {
        for (int p = first; p < first + n; ++p) {
            const size_t i = static_cast<size_t>(p);
            x.abParticipant[i] = x.apPresetCarousel[i]->GetCurrentId();
        }
    }
    // Frames from the clock `from` until it holds at `hold`, then the hold's frame.
    bool RunToHold(ExhibitionScreen& x, float from, float hold) {
        x.clockTimeline.Set(from);
        for (int i = 0; i < 400 && x.fClock != hold; ++i)
            g_.menu.Frame();
        if (x.fClock != hold) return false;
        g_.menu.Frame();
        return true;
    }
};

// A one-on-one at the mains' hold: position 0 stamped (the kept pick comes down at 110 and is
// at rest at 10 by 120), the marker moved on to position 1.
TEST_F(GlExhibitionSelect, OneOnOneWithTheFirstPositionStamped) {
    ExhibitionScreen& x = Enter(kOneOnOne);
    PickShown(x, 0, 1);
    x.bSelectCursor = 1;
    x.bPreviousCursor = 1;
    ASSERT_TRUE(RunToHold(x, 1.0f, 120.0f));
    ASSERT_EQ(x.abStamp[0], ExhibitionScreen::kStampDown);
    ASSERT_EQ(x.abStamp[1], 0);
    ExpectGolden("exhibition_select_one_on_one", ReadBackBuffer(g_));
}

// A fatal 4-way at the mains' hold with all four positions picked and stamped.
TEST_F(GlExhibitionSelect, FatalFourWayWithFourPicks) {
    ExhibitionScreen& x = Enter(kFatalFourWay);
    PickShown(x, 0, 4);
    x.bSelectCursor = 3;
    x.bPreviousCursor = 3;
    ASSERT_TRUE(RunToHold(x, 1.0f, 120.0f));
    for (size_t p = 0; p < 4; ++p)
        ASSERT_EQ(x.abStamp[p], ExhibitionScreen::kStampDown);
    ExpectGolden("exhibition_select_fatal_four_way", ReadBackBuffer(g_));
}

// The seconds of a one-on-one at their hold: position 4 left empty on "NONE" and stamped, the
// marker on position 5.
TEST_F(GlExhibitionSelect, SecondsWithNoneOnTheFirst) {
    ExhibitionScreen& x = Enter(kOneOnOne);
    PickShown(x, 0, 2);
    ASSERT_EQ(x.apPresetCarousel[4]->GetCurrentId(), 101) << "the seconds start on \"NONE\"";
    x.abParticipant[4] = ExhibitionScreen::kNoParticipant;
    x.bSelectCursor = 1;
    x.bPreviousCursor = 1;
    ASSERT_TRUE(RunToHold(x, 151.0f, 240.0f));
    ASSERT_EQ(x.abStamp[4], ExhibitionScreen::kStampDown);
    ExpectGolden("exhibition_select_seconds_none", ReadBackBuffer(g_));
}

// Position 0's edited-superstar list open at its hold over an edit save with slots 0 and 3
// used, the carousel on slot 0's entry.
TEST_F(GlExhibitionSelect, EditListOpenOnAUsedSlot) {
    datakit::EditSaveDescription save;
    datakit::EditedSuperstarDescription first;
    first.name = "Box Brawler";
    first.pictureId = 47;
    first.heightFeet = 6;
    first.heightInches = 5;
    first.weightLbs = 275;
    save.Place(0, first);
    datakit::EditedSuperstarDescription fourth;
    fourth.name = "Crate Crusher";
    fourth.pictureId = 12;
    save.Place(3, fourth);
    datakit::WriteEditSave(game_.Install().Path(), save);

    ExhibitionScreen& x = Enter(kOneOnOne);
    x.bSelectCursor = 0;
    x.bPreviousCursor = 0;
    ASSERT_TRUE(RunToHold(x, 1.0f, 120.0f));
    x.LoadEditedSuperstarBlock(0);
    x.apEditCarousel[0]->SetIndex(1);
    x.pickTimelines[0].Set(40.0f);
    for (int i = 0; i < 8; ++i)
        g_.menu.Frame();
    ASSERT_EQ(x.afPickClock[0], 40.0f);
    ExpectGolden("exhibition_select_edit_list", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
