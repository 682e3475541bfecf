/*
 * Checks which count numbers are drawn beside the banners for falls, pin counts and count-outs.
 * The tests write the rule words and counts, call Draw, and compare the resulting quads in drawing
 * order by quad, colour and horizontal extent. Draw works from the current rules and counts, so
 * most cases need no Frame in between. Digits fly in on two matrices held by the banner object,
 * and the last one used stays behind as the device's world transform.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/overlays/BannerWorld.h"
#include "engine/ModelTestSupport.h"

namespace bex::test {
namespace {

constexpr uint32_t kRed = InfoDraw::kPinColour;
constexpr uint32_t kBlue = InfoDraw::kCountOutColour;

// The default extent is a lone digit, 32 wide and centred. In a two-digit number the tens take -32
// to 0 and the units 0 to 32.
DrawnBanner Digit(int digit, uint32_t colour, float left = -16, float right = 16) {
    return {digit, colour, left, right};
}

class InfoDrawNumbers : public ::testing::Test {
protected:
    InfoDrawNumbers() { EXPECT_TRUE(world.Banners().Load()); }

    std::vector<DrawnBanner> Drawn() {
        return Quads(world.DrawsOf([&] { banners.Draw(); }));
    }
    Matrix World() { return world.Device().GetTransform(TransformType::World); }

    BannerWorld world;
    InfoDraw& banners = world.Banners();
    MatchRules& rules = world.Rules();
};

TEST_F(InfoDrawNumbers, AFallShowsThreeOverTwoInRedThenThreeMovesOff) {
    struct Case {
        float pinCount;
        std::vector<DrawnBanner> drawn;
    };
    const DrawnBanner fall{InfoDraw::kFall, 0xFFFFFFFFu, -120, 120};
    // The order within a list matters: the banner first, then the 3, then the 2. By 230 the 2 has
    // gone, and by 280 the 3 as well.
    const Case cases[] = {
        {150.0f, {fall}},
        {170.0f, {fall, Digit(3, kRed), Digit(2, kRed)}},
        {219.0f, {fall, Digit(3, kRed), Digit(2, kRed)}},
        {230.0f, {fall, Digit(3, kRed)}},
        {280.0f, {fall}},
    };
    rules.pinState = 0x4 | 0x2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pinCount);
        rules.pinCount = c.pinCount;
        EXPECT_EQ(Drawn(), c.drawn);
    }
    // 3 flew in on the first matrix and 2 on the second; at s = 190 they are 10 ticks in.
    rules.pinCount = 170.0f;
    Drawn();
    // The sine is about 0.707, which puts the 3 at x = 58.6 and the 2 at z = 265.5.
    const float x = std::sin(0.0785f * 10.0f);
    EXPECT_FLOAT_EQ(banners.firstDigit(3, 0), 200.0f - 200.0f * x);
    EXPECT_FLOAT_EQ(banners.secondDigit(3, 2), 800.0f * x - 300.0f);
    // The 2 is drawn last, so its matrix is the one left on the device.
    ExpectNear(World(), banners.secondDigit);
    // Past 3 and 2, the 3 has moved to the second matrix.
    rules.pinCount = 230.0f;
    Drawn();
    ExpectNear(World(), banners.secondDigit);
}

TEST_F(InfoDrawNumbers, ACountInProgressShowsItsLastTwoNumbers) {
    struct Case {
        const char* name;
        uint8_t pinState, countOutState;
        float count;
        std::vector<DrawnBanner> drawn;
    };
    const DrawnBanner pin{InfoDraw::kPinCount, 0xFFFFFFFFu, -120, 120};
    // A pin count of 100 shows 2 with 1 after it, and a count-out of 700 shows 12 followed by 11,
    // four digits in all. At count-out 0 there is nothing to show.
    const Case cases[] = {
        {"pin count 1", 0x1, 0, 50.0f, {pin, Digit(1, kRed)}},
        {"pin count 2", 0x1, 0, 100.0f, {pin, Digit(2, kRed), Digit(1, kRed)}},
        {"count-out 0", 0, 0x1, 30.0f, {}},
        {"count-out 12",
         0,
         0x1,
         700.0f,
         {Digit(1, kBlue, -32, 0), Digit(2, kBlue, 0, 32), Digit(1, kBlue, -32, 0),
          Digit(1, kBlue, 0, 32)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules.pinState = c.pinState;
        // Both counters get the same value, so the state words alone decide which count appears
        // and in which colour.
        rules.pinCount = c.count;
        rules.countOutState = c.countOutState;
        rules.countOutCount = c.count;
        banners.Frame();
        EXPECT_EQ(Drawn(), c.drawn);
    }
}

TEST_F(InfoDrawNumbers, ADecidedCountOutStopsItsNumbersAtItsLastCount) {
    struct Case {
        uint32_t ruleWord;
        float countCopy;
        std::vector<DrawnBanner> numbers;
    };
    // Under the 600 rule, 580 shows 10 and 9, 640 only the 10, and 700 nothing. The 1200 rule ends
    // the same way at 20. With kNoCountOut2 set the numbers are missing even at 100.
    const Case cases[] = {
        {RuleFlag::kCountOut600,
         580.0f,
         {Digit(1, kBlue, -32, 0), Digit(0, kBlue, 0, 32), Digit(9, kBlue)}},
        {RuleFlag::kCountOut600, 640.0f, {Digit(1, kBlue, -32, 0), Digit(0, kBlue, 0, 32)}},
        {RuleFlag::kCountOut600, 700.0f, {}},
        {RuleFlag::kCountOut1200, 1240.0f, {Digit(2, kBlue, -32, 0), Digit(0, kBlue, 0, 32)}},
        {RuleFlag::kCountOut1200, 1300.0f, {}},
        {RuleFlag::kCountOut600 | RuleFlag::kNoCountOut2, 100.0f, {}},
        {RuleFlag::kCountOut1200 | RuleFlag::kNoCountOut2, 100.0f, {}},
    };
    // 0x4 is a decided count-out, where 0x1 above was one in progress.
    rules.countOutState = 0x4;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rule " << c.ruleWord << " count " << c.countCopy);
        rules.ruleWord = c.ruleWord;
        // Written by hand, since no Frame runs in this test.
        banners.countCopy = c.countCopy;
        std::vector<DrawnBanner> drawn = Drawn();
        // Guards the access to the first element and the erase that follow.
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn[0].quad, InfoDraw::kCountOut);
        // Removes the banner itself, leaving the digits to compare.
        drawn.erase(drawn.begin());
        EXPECT_EQ(drawn, c.numbers);
    }
}

}  // namespace
}  // namespace bex::test
