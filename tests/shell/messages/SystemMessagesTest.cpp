/*
 * Boots a whole headless game for every case and drives its system message window by calling Show,
 * Draw, Hide and Close directly, then checks state, geometry, sounds and text. Show turns a
 * numbered definition from the message file into a message, Draw carries out the change over
 * several frames, and Close or Hide takes messages off again. The window's state field is the
 * thread through it all: 0 while something is in progress, 1 when the text waits for input, -1
 * when closed. The requests take effect in later draws, so a case has to draw until the wanted
 * state before it looks at the result. Pads, frame delta, storage flags and font vertices are
 * shared with the booted game, and cases set or read them there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SysMessageWriter.h"
#include "common/DebugText.h"
#include "shell/input/KeyNames.h"
#include "support/BootedGame.h"
#include "support/DebugCapture.h"

namespace bex {
namespace {

using test::BootedGame;

// Sound rows as TakePlayedRows hands them out. Taking them also empties the list, so cases call it
// once beforehand to drop rows from the boot or the opening and then compare the whole list.
constexpr int kRowOpen = 51, kRowClose = 52, kRowCursor = 68, kRowConfirm = 69;

// The framework builds a new fixture for each case, so every case has its own booted game and
// nothing set on the pads, the storage or the window carries over to the next.
class SystemMessagesTest : public ::testing::Test {
protected:
    // The message file must be chosen here because the game boots while the member is constructed.
    // A null pointer boots with the standard sample file.
    explicit SystemMessagesTest(const std::string* text = nullptr) : booted(text) {}

    SystemMessages& Messages() { return booted.Game().systemMessages; }
    // Draws until the window waits for input (state 1); false when it never does.
    bool DrawUntilShown(int limit = 40) {
        // The limit makes a window that hangs fail the case instead of looping forever. At a frame
        // delta of 1 an opening takes 21 draws, 20 for ticks 0 to 19 and one more for the text, so
        // 40 leaves room.
        for (int i = 0; i < limit; ++i) {
            Messages().Draw();
            if (Messages().state == 1) return true;
        }
        return false;
    }
    // Looks at the state after drawing, so it costs at least one frame even when the window is
    // closed already. Closing a shown message takes 20 draws: one that starts it and 19 for clock
    // 0 to 18.
    bool DrawUntilClosed(int limit = 40) {
        for (int i = 0; i < limit; ++i) {
            Messages().Draw();
            if (Messages().state == -1) return true;
        }
        return false;
    }
    // Corners 0 and 2 of a strip lie on opposite sides, so their x difference is the width; a
    // collapsed piece gives 0.
    static float Width(const std::array<FrameVertex, 4>& quad) { return quad[2].x - quad[0].x; }
    // Writes the pressed word directly, without polling any input. The other pads are zeroed in
    // the same pass, so a press left on another pad by an earlier case of a table can't be
    // mistaken for this one.
    void Press(int pad, uint32_t bits) {
        for (int p = 0; p < PadState::kPads; ++p)
            booted.Game().pads.Pad(p).pressed[0] = p == pad ? bits : 0;
    }

    BootedGame booted;
};

// The expected left edge follows from a 640-pixel screen and a 440-pixel window: (640 - 440) / 2 =
// 100.
TEST_F(SystemMessagesTest, TheWindowIsCentredAndTheTextStartsBesideItsLeftEdge) {
    ASSERT_EQ(booted.Game().root.state, 160) << "the first init chain ran";
    const WindowLayout& layout = Messages().Layout();
    EXPECT_FLOAT_EQ(layout.left, 100.0f);
    EXPECT_FLOAT_EQ(layout.top, 161.5f);
    EXPECT_EQ(booted.Game().letterFont.centreX, 315);
    EXPECT_EQ(booted.Game().letterFont.secondValue, 200);
    EXPECT_DOUBLE_EQ(Messages().fontSize, 1.0);

    // The second argument is a mask of pads that may answer. 15 sets bits 0 to 3, so pads 0 to 3
    // are admitted.
    ASSERT_TRUE(Messages().Show(2, 15));
    ASSERT_TRUE(DrawUntilShown());
    // One line of 20-pixel glyphs, moved up by half a line; line 1 is centred in the sample,
    // so take it off to see the start.
    Messages().Top()->centring = 0;
    // Calling DrawText directly lays the text out again with the changed centring. It replaces the
    // vertices left by the last Draw, so index 0 below is the first glyph of this call.
    Messages().DrawText(*Messages().Top());
    const std::vector<LetterVertex>& vertices = booted.Game().letterFont.Vertices();
    ASSERT_FALSE(vertices.empty());
    // The text begins 5 pixels inside the window: 100 + 5.
    EXPECT_FLOAT_EQ(vertices[0].x, 105.0f);
    EXPECT_FLOAT_EQ(vertices[0].y, 230.0f);
    EXPECT_EQ(vertices[0].colour, 0xFFFFFFFFu);
}

// Comparing the count first and then finding each of the 28 distinct numbers proves the set exact:
// a missing definition fails the lookup, an extra one fails the count.
TEST_F(SystemMessagesTest, TheSampleDefinesEveryNumberWithTheTypeItsCallersNeed) {
    enum Kind { kPrompt, kQuestion, kNotice };
    struct Case {
        uint8_t number;
        Kind kind;
    };
    const Case cases[] = {
        {0, kNotice},    {1, kNotice},    {7, kNotice},    {8, kNotice},    {33, kNotice},
        {34, kNotice},   {35, kNotice},   {36, kNotice},   {5, kNotice},    {22, kNotice},
        {6, kQuestion},  {12, kQuestion}, {13, kQuestion}, {23, kQuestion}, {26, kQuestion},
        {27, kQuestion}, {31, kQuestion}, {2, kPrompt},    {9, kPrompt},    {10, kPrompt},
        {11, kPrompt},   {14, kPrompt},   {15, kPrompt},   {21, kPrompt},   {29, kPrompt},
        {30, kPrompt},   {32, kPrompt},   {37, kPrompt},
    };
    EXPECT_EQ(Messages().Definitions().size(), std::size(cases));
    for (const Case& c : cases) {
        const MessageDef* definition = Messages().FindDefinition(c.number);
        // Asserts rather than expects because the pointer is read next. The number is printed as
        // an int since a uint8_t would come out as a character.
        ASSERT_NE(definition, nullptr) << int{c.number};
        // Type 0 is a prompt, 1 a question and anything above 3 a notice; 2 and 3 fall through to
        // prompt. A type of 4 therefore counts as a notice.
        const Kind kind = definition->type == 0   ? kPrompt
                          : definition->type == 1 ? kQuestion
                          : definition->type > 3  ? kNotice
                                                  : kPrompt;
        EXPECT_EQ(kind, c.kind) << int{c.number};
    }
}

// A delta of 1 makes one draw equal one tick, which lets the loop name the exact tick at which
// each piece appears.
TEST_F(SystemMessagesTest, OpeningGrowsTheFrameUntilTick19AndTheTextShowsNextFrame) {
    booted.TakePlayedRows();
    ASSERT_TRUE(Messages().Show(2, 15));
    EXPECT_EQ(booted.TakePlayedRows(), std::vector<int>{kRowOpen});
    EXPECT_EQ(Messages().state, 0);
    booted.Game().frame.delta = 1.0f;
    for (int tick = 0; tick <= 19; ++tick) {
        // The clock is read before the draw and the widths after it, so the widths belong to this
        // tick. Reading the clock after the draw would give the next tick, or -1 after tick 19.
        ASSERT_FLOAT_EQ(Messages().animationClock, static_cast<float>(tick));
        Messages().Draw();
        const float bar = Width(Messages().pieces[kTopBar]);
        const float side = Width(Messages().pieces[kLeftSide]);
        EXPECT_EQ(bar > 0.0f, tick >= 11) << "tick " << tick;
        EXPECT_EQ(side > 0.0f, tick >= 10) << "tick " << tick;
        // The background has to follow the top bar through the whole opening, or it would stick
        // out of a frame that is still growing.
        EXPECT_FLOAT_EQ(Messages().background[2].x - Messages().background[0].x, bar);
    }
    // -1 is the clock's resting value and means no animation is running.
    EXPECT_FLOAT_EQ(Messages().animationClock, -1.0f);
    EXPECT_EQ(Messages().windowOpen, 1);
    EXPECT_FLOAT_EQ(Width(Messages().pieces[kTopBar]), 440.0f);
    // The right side begins where the full width ends: 100 + 440 = 540.
    EXPECT_FLOAT_EQ(Messages().pieces[kRightSide][0].x, 540.0f);
    // The window is fully open here, yet the state is still 0, because the text waits for the
    // following draw. Code that reads windowOpen as "ready for input" would be one frame early.
    EXPECT_EQ(Messages().state, 0);
    Messages().Draw();
    EXPECT_EQ(Messages().state, 1);
    EXPECT_EQ(Messages().textAlpha, 255);
}

// The animation steps from key to key and does not blend. At clock 18.5 the factor 0.8 still
// holds, giving 352 pixels, although the width at tick 19 is the full 440; blending would give
// something in between.
TEST_F(SystemMessagesTest, BetweenKeysTheEarlierKeyHolds) {
    ASSERT_TRUE(Messages().Show(2, 15));
    // Sets the clock by hand and calls AnimateWindow alone, since whole ticks from Draw would not
    // land between two keys.
    Messages().animationClock = 18.5f;
    Messages().AnimateWindow();
    EXPECT_FLOAT_EQ(Width(Messages().pieces[kTopBar]), 0.8f * 440.0f);
    EXPECT_FLOAT_EQ(Width(Messages().pieces[kBottomBar]), 0.8f * 440.0f);
    // The clock went past 19 in this call but the animation did not end, because the key at 19 had
    // not been applied yet. Ending here would leave the frame at 0.8 of its width.
    EXPECT_FLOAT_EQ(Messages().animationClock, 19.5f) << "a key at 19 was still ahead";
}

TEST_F(SystemMessagesTest, ClosingEndsAtTick18WithTheFrameGone) {
    ASSERT_TRUE(Messages().Show(2, 15));
    ASSERT_TRUE(DrawUntilShown());
    ASSERT_TRUE(Messages().Close());
    booted.Game().frame.delta = 1.0f;
    // Close by itself moves nothing. This draw is kept out of the count below, which covers the
    // animation alone.
    Messages().Draw();  // the toggle starts the closing
    int frames = 0;
    while (Messages().state != -1 && frames < 40) {
        Messages().Draw();
        ++frames;
    }
    EXPECT_EQ(frames, 19) << "clock 0 to 18";
    EXPECT_FLOAT_EQ(Width(Messages().pieces[kTopBar]), 0.0f);
    EXPECT_EQ(Messages().windowOpen, 0);
    // Counted after the window has closed, so the comparison covers just the one extra draw.
    const size_t draws = booted.Device().Draws().size();
    Messages().Draw();
    EXPECT_EQ(booted.Device().Draws().size(), draws) << "a closed window draws nothing";
}

// Both requests arrive in the middle of an animation that runs the other way, and the later
// request has to win.
TEST_F(SystemMessagesTest, ShowWhileClosingReopensAndCloseWhileOpeningCloses) {
    ASSERT_TRUE(Messages().Show(2, 15));
    ASSERT_TRUE(DrawUntilShown());
    ASSERT_TRUE(Messages().Close());
    // The first of these draws starts the closing and the other four advance it, far short of the
    // 19 ticks it needs, so the frame is still partly there when the new message arrives.
    for (int i = 0; i < 5; ++i)
        Messages().Draw();
    ASSERT_EQ(Messages().state, 0) << "closing";
    ASSERT_TRUE(Messages().Show(9, 15, {"Hard Disk"}));
    ASSERT_TRUE(DrawUntilShown()) << "the new message is shown, not closed away";
    EXPECT_EQ(Messages().Top()->number, 9);
    EXPECT_FLOAT_EQ(Width(Messages().pieces[kTopBar]), 440.0f);

    ASSERT_TRUE(Messages().Close());
    ASSERT_TRUE(DrawUntilClosed());
    ASSERT_TRUE(Messages().Show(2, 15));
    // Five draws are well inside the 20 ticks of the opening, so the text of this message has not
    // been shown when Close is called.
    for (int i = 0; i < 5; ++i)
        Messages().Draw();
    ASSERT_TRUE(Messages().Close()) << "while still opening";
    EXPECT_TRUE(DrawUntilClosed());
    // No message, open flag or text flag may survive the interrupted opening, or the next Show
    // would start from a half-open window.
    EXPECT_EQ(Messages().ShownCount(), 0u);
    EXPECT_EQ(Messages().windowOpen, 0);
    EXPECT_EQ(Messages().textShown, 0);
}

// The order matters because later draws cover earlier ones. One frame makes 8 calls: 1 background,
// 6 frame pieces and 1 text.
TEST_F(SystemMessagesTest, TheBackgroundIsDrawnFirstThenTheSixPiecesThenTheText) {
    ASSERT_TRUE(Messages().Show(2, 15));
    ASSERT_TRUE(DrawUntilShown());
    const size_t first = booted.Device().Draws().size();
    Messages().Draw();
    const auto& draws = booted.Device().Draws();
    ASSERT_EQ(draws.size(), first + 8);
    EXPECT_EQ(draws[first].fvf, Fvf::kXyzRhw | Fvf::kDiffuse);
    // 20 bytes are four position floats and a colour; the pieces below need 28 because they add
    // two floats of texture coordinates.
    EXPECT_EQ(draws[first].stride, 20u);
    for (size_t i = first + 1; i <= first + 6; ++i) {
        EXPECT_EQ(draws[i].fvf, Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1) << i;
        EXPECT_EQ(draws[i].stride, 28u);
        EXPECT_EQ(draws[i].type, PrimitiveType::TriangleStrip);
        EXPECT_EQ(draws[i].primitiveCount, 2u);
    }
    // A result of 0 from rfind with start 0 means the recorded call begins with this name,
    // whatever arguments follow it.
    EXPECT_EQ(draws[first + 7].call.rfind("DrawIndexedPrimitive", 0), 0u) << draws[first + 7].call;
    // The pieces carry the corners of their texture rectangles: bottom-left first.
    const FrameVertex& corner = Messages().pieces[kLeftOrnament][0];
    EXPECT_FLOAT_EQ(corner.u, 33.0f / 256.0f);
    EXPECT_FLOAT_EQ(corner.v, 200.0f / 256.0f);
    EXPECT_FLOAT_EQ(corner.x, 71.0f);
    EXPECT_FLOAT_EQ(corner.y, 161.5f - 8.0f + 176.0f);
}

TEST_F(SystemMessagesTest, AQuestionMovesItsCursorAndConfirmsWithSounds) {
    // Past the new title's opening movies, which read the pads inside their frames.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(booted.headless.Step());
    ASSERT_TRUE(Messages().ShowYesNo(23, 15, true));
    ASSERT_TRUE(DrawUntilShown());
    booted.TakePlayedRows();
    ScriptedInput& input = booted.headless.Platform().input;
    // One entry is used per step. The empty one in the middle lets go of Down, so Return arrives
    // alone as a new press.
    input.Queue({InputFrame{{Key::kDown}, {}}, InputFrame{}, InputFrame{{Key::kReturn}, {}}});
    // Step brings the next queued input to the pads, and the Draw after it lets the window react
    // to that input before the following Step replaces it.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(booted.headless.Step());
        Messages().Draw();
    }
    EXPECT_EQ(booted.TakePlayedRows(), (std::vector<int>{kRowCursor, kRowConfirm}));
    EXPECT_EQ(Messages().answer, MessageAnswer::kSecond);
    EXPECT_EQ(Messages().firstMarker, MessageMarker::kNotSelected);
    EXPECT_EQ(Messages().secondMarker, MessageMarker::kSelected);
    // The markers are bytes inside the message text, so moving the cursor has to rewrite the text
    // as well as the two marker fields. The casts make the search byte match the text whether char
    // is signed or not.
    const std::string& text = Messages().Top()->text;
    const size_t first = text.find(static_cast<char>(189));
    ASSERT_NE(first, std::string::npos);
    EXPECT_GT(text.find(static_cast<char>(186)), first);
}

// Every row starts on the answer opposite to the one expected, so a key that did nothing would
// give the wrong answer.
TEST_F(SystemMessagesTest, UpOrLeftChoosesTheFirstAnswerDownOrRightTheSecond) {
    const struct {
        uint32_t key;
        bool startOnFirst;
        uint16_t answer;
    } cases[] = {
        {PadBit::kUp, false, MessageAnswer::kFirst},
        {PadBit::kLeft, false, MessageAnswer::kFirst},
        {PadBit::kDown, true, MessageAnswer::kSecond},
        {PadBit::kRight, true, MessageAnswer::kSecond},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Messages().ShowYesNo(23, 15, c.startOnFirst));
        ASSERT_TRUE(DrawUntilShown());
        // The direction and the button go into separate draws: the first moves the cursor, the
        // second confirms where it stands.
        Press(0, c.key);
        Messages().Draw();
        Press(0, PadBit::kButton0);
        Messages().Draw();
        EXPECT_EQ(Messages().answer, c.answer) << c.key;
        EXPECT_EQ(Messages().cancelled, 0) << c.key;
        // The two answers end differently: the first gets the chosen marker, with byte 188 in the
        // text, while the second keeps the selected one.
        if (c.answer == MessageAnswer::kFirst) {
            EXPECT_EQ(Messages().firstMarker, MessageMarker::kChosen);
            EXPECT_NE(Messages().Top()->text.find(static_cast<char>(188)), std::string::npos);
        } else {
            EXPECT_EQ(Messages().secondMarker, MessageMarker::kSelected);
        }
        // The button is released before closing, so it is no longer down when the next row opens
        // its question.
        Press(0, 0);
        Messages().Close();
        ASSERT_TRUE(DrawUntilClosed());
    }
}

// Starts on the first answer, so getting the second shows that the cancel button itself decided
// and not the cursor. The cancelled field is what tells callers the two apart.
TEST_F(SystemMessagesTest, CancelAnswersSecondWithoutASound) {
    ASSERT_TRUE(Messages().ShowYesNo(12, 15, true));
    ASSERT_TRUE(DrawUntilShown());
    booted.TakePlayedRows();
    Press(0, PadBit::kButton1);
    Messages().Draw();
    EXPECT_EQ(Messages().answer, MessageAnswer::kSecond);
    EXPECT_EQ(Messages().cancelled, 1) << "told apart from choosing the second answer";
    EXPECT_TRUE(booted.TakePlayedRows().empty());
    EXPECT_EQ(Messages().lastAnswerFlag, 1);
}

// Bit n of the mask stands for pad n. Mask 6 is 2 + 4 and so admits pads 1 and 2 but not 0, and a
// mask of 0 shuts out pad 0 as well.
TEST_F(SystemMessagesTest, ThePadMaskAdmitsEachPadWhoseBitIsSet) {
    struct Case {
        uint8_t mask;
        int pad;
        uint32_t expected;
    };
    // Masks other than 15 or one bit admit each pad of the set.
    const Case cases[] = {
        {4, 2, PadBit::kButton1},
        {4, 0, 0},
        {4, 3, 0},
        {15, 3, PadBit::kButton1},
        {6, 1, PadBit::kButton1},
        {6, 2, PadBit::kButton1},
        {6, 0, 0},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Messages().Show(2, c.mask));
        ASSERT_TRUE(DrawUntilShown());
        Press(c.pad, PadBit::kButton1);
        Messages().Draw();
        // A press from a pad outside the mask has to read as no buttons at all, not merely be left
        // unanswered.
        EXPECT_EQ(Messages().pressedButtons, c.expected)
            << "mask " << int{c.mask} << " pad " << c.pad;
        Messages().Close();
        ASSERT_TRUE(DrawUntilClosed());
    }
}

// A Show over a shown message keeps the old one underneath. The new one waits as pending, the next
// draw takes the old text away, and the draw after that shows the new text.
TEST_F(SystemMessagesTest, APushedMessageHidesAndTheFirstReturns) {
    ASSERT_TRUE(Messages().Show(2, 15));
    ASSERT_TRUE(DrawUntilShown());
    // Kept as a copy, because Top refers to another message once the second one is shown.
    const std::string first = Messages().Top()->text;
    ASSERT_TRUE(Messages().Show(9, 15, {"Hard Disk"}));
    // The argument is already in the text before any draw, so the formatting happens in Show.
    EXPECT_EQ(Messages().Pending()->text, "The data was saved to Hard Disk.");
    Messages().Draw();
    EXPECT_EQ(Messages().state, 0) << "one frame without text";
    Messages().Draw();
    EXPECT_EQ(Messages().state, 1);
    EXPECT_EQ(Messages().ShownCount(), 2u);
    EXPECT_EQ(Messages().Top()->text, "The data was saved to Hard Disk.");

    // Hide takes off just the top message. With another one underneath the frame stays open and no
    // animation starts, which the resting clock below confirms.
    ASSERT_TRUE(Messages().Hide());
    ASSERT_TRUE(DrawUntilShown());
    EXPECT_EQ(Messages().ShownCount(), 1u);
    EXPECT_EQ(Messages().Top()->text, first);
    EXPECT_EQ(Messages().windowOpen, 1);
    EXPECT_FLOAT_EQ(Messages().animationClock, -1.0f);
}

// However many messages are stacked, one Close clears them and one closing sound is heard. With
// nothing left, further Close and Hide calls report false.
TEST_F(SystemMessagesTest, CloseRemovesEveryMessageAndPlaysItsSoundOnce) {
    ASSERT_TRUE(Messages().Show(2, 15));
    ASSERT_TRUE(DrawUntilShown());
    ASSERT_TRUE(Messages().Show(32, 15));
    ASSERT_TRUE(DrawUntilShown());
    ASSERT_EQ(Messages().ShownCount(), 2u);
    booted.TakePlayedRows();
    ASSERT_TRUE(Messages().Close());
    ASSERT_TRUE(DrawUntilClosed());
    EXPECT_EQ(booted.TakePlayedRows(), std::vector<int>{kRowClose});
    EXPECT_EQ(Messages().ShownCount(), 0u);
    EXPECT_FALSE(Messages().Close());
    EXPECT_FALSE(Messages().Hide());
}

// There is room for one pending message. Number 10 overwrites 9 before any draw has taken it, so
// the count ends at 2 and not 3.
TEST_F(SystemMessagesTest, ASecondShowBeforeTheDrawReplacesThePendingMessage) {
    ASSERT_TRUE(Messages().Show(2, 15));
    ASSERT_TRUE(DrawUntilShown());
    ASSERT_TRUE(Messages().Show(9, 15, {"one"}));
    ASSERT_TRUE(Messages().Show(10, 15, {"two"}));
    EXPECT_EQ(Messages().Pending()->number, 10);
    ASSERT_TRUE(DrawUntilShown());
    EXPECT_EQ(Messages().ShownCount(), 2u);
    EXPECT_EQ(Messages().Top()->number, 10);
    EXPECT_EQ(Messages().Pending(), nullptr);
    EXPECT_EQ(Messages().lastNumber, 10);
}

TEST_F(SystemMessagesTest, UnknownNumbersShowNothing) {
    EXPECT_FALSE(Messages().Show(200, 15));
    EXPECT_EQ(Messages().state, -1);
    // Number 2 is defined, but with no message shown there is nothing to format again, so this is
    // refused too.
    EXPECT_FALSE(Messages().Reformat(2, {}));
}

TEST_F(SystemMessagesTest, DevicePromptsCarryTheDeviceGlyphsAndAnswerAtOnce) {
    // The device sits between two fixed bytes as a base plus its index: 177 + 3 = 180.
    const std::string frame = {static_cast<char>(191), static_cast<char>(177 + 3),
                               static_cast<char>(190)};
    ASSERT_TRUE(Messages().ShowDeviceQuestion(15, 3));
    // The text can be read before any draw: with the window closed, the new message goes straight
    // to the top instead of waiting as pending.
    EXPECT_EQ(Messages().Top()->text, frame + " D\nHard Disk\n ");
    EXPECT_EQ(Messages().device, 3);
    // Set to 1 beforehand so that the reset to 0 checked below can be seen.
    Messages().lastAnswerFlag = 1;
    // The answer comes in the frame the text shows.
    ASSERT_TRUE(DrawUntilShown());
    EXPECT_EQ(Messages().answer, MessageAnswer::kNoticeSecond);
    EXPECT_EQ(Messages().lastAnswerFlag, 0);
    // A nonzero value here turns the answer from second to first in the next draw, and it is set
    // back to 0 in the same draw so that it counts once.
    Messages().currentDevice = 5;
    Messages().Draw();
    EXPECT_EQ(Messages().answer, MessageAnswer::kNoticeFirst);
    EXPECT_EQ(Messages().currentDevice, 0);
    Messages().Close();
    ASSERT_TRUE(DrawUntilClosed());

    // A device that takes saves and holds none asks for blocks.
    booted.Game().storage.Device(3).flags |= 0x10;
    ASSERT_TRUE(Messages().ShowDeviceQuestion(15, 3));
    // The first three bytes are the device glyph and its two neighbours, so the comparison of the
    // readable text starts after them.
    EXPECT_EQ(Messages().Top()->text.substr(3), " D\nHard Disk\n     Need blocks 999");
    // Read as unsigned, since 204 would be negative in a signed char.
    EXPECT_EQ(static_cast<uint8_t>(Messages().Top()->text[1]), 201 + 3);
    ASSERT_TRUE(DrawUntilShown());
    Messages().Close();
    ASSERT_TRUE(DrawUntilClosed());

    ASSERT_TRUE(Messages().ShowDeviceNotice(15, 0));
    EXPECT_EQ(static_cast<uint8_t>(Messages().Top()->text[1]), 177) << "without the check flag";
    // Indexes of 9 and -1 name no device, and both functions refuse them by returning false.
    EXPECT_FALSE(Messages().ShowDeviceNotice(15, 9));
    EXPECT_FALSE(Messages().ShowDeviceQuestion(15, -1));
}

// The flags pick a base and the device index is added to it, as in 201 + 2 = 203. Without the
// check, 0x100000 wins over 0x10000, which wins over 0x10: 0x110010 gives 194 and 0x10010 gives
// 179. Flags that match no base give plain 1 or 0 without the index, so a result must not be
// turned back into a device by subtraction alone.
TEST_F(SystemMessagesTest, DeviceGlyphsFollowTheStateWord) {
    struct Case {
        uint32_t flags;
        bool check;
        int expected;
    };
    const Case cases[] = {
        {0x100000, true, 192 + 2},  {0x10, true, 201 + 2},  {0x10010000, true, 177 + 2},
        {0x1000000, true, 201 + 2}, {0x1, true, 1},         {0x110010, false, 192 + 2},
        {0x10010, false, 177 + 2},  {0x10, false, 201 + 2}, {0x1, false, 0},
    };
    for (const Case& c : cases) {
        booted.Game().storage.Device(2).flags = c.flags;
        EXPECT_EQ(Messages().DeviceGlyph(2, c.check), c.expected) << std::hex << c.flags;
    }
}

TEST_F(SystemMessagesTest, FindArchiveFileNamesOnlyFilesThatOpen) {
    const std::optional<std::string> found =
        FindArchiveFile("QoFiles\\System\\", "SysMessage", "txt");
    ASSERT_TRUE(found.has_value());
    // Just the end is compared, because what comes before it depends on where the game was
    // installed for the case.
    EXPECT_TRUE(found->ends_with("QoFiles\\System\\SysMessage.txt"));
    EXPECT_FALSE(FindArchiveFile("QoFiles\\System\\", "Nothing", "txt").has_value());
    // An overlong folder has to come back as no value, and a null name and extension are accepted
    // on the way there.
    EXPECT_FALSE(FindArchiveFile(std::string(400, 'x').c_str(), nullptr, nullptr).has_value());
}

// A file of its own: line centring, the size default and the placeholder check.
const std::string kOwnFile =
    ">WINDOW WIDTH=300 \r\n"
    ">FONT R=128 G=255 B=64 \r\n"
    ">TEXT NO=40 TYPE=0 CENTER=2\r\nAB\r\nC\r\n<\r\n"
    ">TEXT NO=41 TYPE=1\r\n%c only one\r\n<\r\n"
    ">TEXT NO=37 TYPE=0\r\n%s is not passed\r\n<\r\n"
    ">TEXT NO=9 TYPE=0\r\nSaved to %s.\r\n<\r\n"
    ">TEXT NO=42 TYPE=0\r\n%n\r\n<\r\n"
    ">TEXT NO=40 TYPE=0\r\nlater\r\n<\r\n";

// Boots with the file above. That string has static storage, so the pointer stays valid for as
// long as any fixture uses it.
class OwnFileTest : public SystemMessagesTest {
protected:
    OwnFileTest() : SystemMessagesTest(&kOwnFile) {}
};

// CENTER counts lines from 1 while lineCentring counts from 0, so CENTER=2 sets index 1.
TEST_F(OwnFileTest, CenterTwoCentresOnlyTheSecondLine) {
    ASSERT_TRUE(Messages().Show(40, 15));
    ASSERT_TRUE(DrawUntilShown());
    EXPECT_EQ(Messages().Top()->lineCount, 2);
    const LetterFont& font = booted.Game().letterFont;
    EXPECT_EQ(font.lineCentring[0], 0);
    EXPECT_EQ(font.lineCentring[1], 1);
    const std::vector<LetterVertex>& vertices = font.Vertices();
    // Three letters with four corners each make 12 vertices, which puts the first corner of "C" at
    // index 8.
    ASSERT_EQ(vertices.size(), 12u);
    const float left = Messages().Layout().left;
    // The file's width of 300 gives (640 - 300) / 2 = 170, and the text starts 5 pixels further
    // in.
    EXPECT_FLOAT_EQ(left, 170.0f);
    EXPECT_FLOAT_EQ(vertices[0].x, 175.0f) << "line 1 starts at the window";
    // "C" is 17 x 20 / 24 wide: pen 14 + 1, centred on 320.
    EXPECT_FLOAT_EQ(vertices[8].x, 320.0f - 7.0f);
    // The file's 128, 255 and 64 are 80, FF and 40 in hex, with full alpha in front.
    EXPECT_EQ(vertices[0].colour, 0xFF80FF40u);
}

// Placeholders are checked when the file is loaded, against what the callers of a number will
// pass. Number 9 keeps its %s because its caller supplies a name, while 37 is dropped for the same
// %s.
TEST_F(OwnFileTest, DefinitionsWhosePlaceholdersDoNotFitAreRefused) {
    EXPECT_EQ(Messages().FindDefinition(41), nullptr) << "a question needs two %c";
    EXPECT_EQ(Messages().FindDefinition(37), nullptr) << "its caller passes nothing";
    EXPECT_EQ(Messages().FindDefinition(42), nullptr) << "a conversion the formatter refuses";
    ASSERT_NE(Messages().FindDefinition(9), nullptr);
    ASSERT_NE(Messages().FindDefinition(40), nullptr);
    // The file defines 40 twice and the later one does not replace the first. The line break
    // before the closing mark is not part of the text.
    EXPECT_EQ(Messages().FindDefinition(40)->text, "AB\nC") << "the first of a number is found";
    EXPECT_FLOAT_EQ(Messages().windowWidth, 300.0f);
    EXPECT_DOUBLE_EQ(Messages().fontSize, 1.0) << "no FONT SIZE";
}

TEST(SystemMessagesBoot, AMissingOrRefusedFontSizeGivesTheDefaultSizeAndOneLine) {
    for (const char* font : {">FONT R=128 \r\n", ">FONT SIZE=0 \r\n", ">FONT SIZE=x1 \r\n"}) {
        SCOPED_TRACE(font);
        const std::string text = std::string(font) + ">TEXT NO=40 TYPE=0\r\nAB\r\n<\r\n";
        // Declared before the game so that it is already listening when the boot reads the file
        // and writes its line.
        test::DebugCapture lines;
        BootedGame booted(&text);
        EXPECT_DOUBLE_EQ(booted.Game().systemMessages.fontSize, 1.0);
        EXPECT_EQ(std::count_if(lines.lines.begin(), lines.lines.end(),
                                [](const std::string& line) {
                                    return line.find("SysMessage.txt") != std::string::npos;
                                }),
                  1);
    }
}

// However many faults a garbled file holds, and whatever bytes, it is told in one printable line.
TEST(SystemMessagesBoot, AGarbledFileIsToldInOnePrintableLine) {
    // Mixes faults in tags, values, text bytes and placeholders, so a loader that reported them
    // one by one would write several lines.
    const std::string text =
        ">FONT R=128 \r\n>GARBLE\xFF\x01 \r\n>TEXT NO=40 TYPE=0 CENTER=99\r\nAB\x07\r\n<\r\n"
        ">TEXT NO=41 TYPE=1\r\nno markers\r\n<\r\n>TEXT NO=37 TYPE=0\r\n%s\r\n<\r\n";
    test::DebugCapture lines;
    BootedGame booted(&text);
    std::vector<std::string> named;
    for (const std::string& line : lines.lines) {
        if (line.find("SysMessage.txt") != std::string::npos) named.push_back(line);
    }
    // Must stop here on a wrong count, since the next line reads element 0.
    ASSERT_EQ(named.size(), 1u);
    EXPECT_TRUE(test::IsPrintable(named[0])) << named[0];
}

TEST(SystemMessagesBoot, AMissingFileStopsTheFirstInitChain) {
    std::vector<std::string> lines;
    // The sink writes into the local list, so the previous one has to be put back before that list
    // goes away.
    const DebugSink previous =
        SetDebugSink([&](const std::string& line) { lines.push_back(line); });
    const std::string empty;
    {
        datakit::SampleOptions options;
        options.debugSettings = {{"NOBOOTSYS", 1}};
        test::HeadlessGame headless(options);
        std::vector<datakit::ArchiveContent> archives = datakit::SampleArchives();
        // Emptied and written over the installed set before Start, because the first init chain
        // reads the archives as soon as frames run.
        archives[4].files.clear();
        datakit::WriteArchiveSet(headless.Install().Path(), archives);
        ASSERT_TRUE(headless.Start());
        headless.RunFrames(3);
        // The chain stays at state 1, whereas a complete boot reaches 160.
        EXPECT_EQ(headless.Game().root.state, 1);
    }
    // Put back after the inner scope has ended, so lines written while the game shuts down are
    // still caught.
    SetDebugSink(previous);
    bool named = false;
    for (const std::string& line : lines)
        named = named || line.find("SysMessage.txt") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace bex
