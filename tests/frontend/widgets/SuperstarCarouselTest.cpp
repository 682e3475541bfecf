/*
 * Checks how the ring of superstar faces turns, in which order and colours it queues them, and how
 * it bounds counts, indexes and lists. A frame empties the batch and draws the ring at the origin;
 * EntryAt then matches queued faces to entries by their place. The current index changes as soon
 * as a turn starts, the clock fTurn runs until it ends, and fAngle at rest is minus the index
 * times 360 over the count. With 32 entries a step is 11.25 degrees. SetIndex puts the ring at
 * rest, so most cases begin with it.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "SuperstarFaceFixture.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/MatrixScratch.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

constexpr uint8_t kPad = 0;

class SuperstarCarouselTest : public SuperstarFaceTest {
protected:
    void SetUp() override {
        SuperstarFaceTest::SetUp();
        ASSERT_TRUE(carousel.Init());
    }
    // One frame with the pads holding the direction, the batch emptied first.
    void Frame(int8_t direction = MenuInput::kNone, uint8_t pad = kPad) {
        Hold(direction);
        Batch().Begin();
        carousel.Draw(0, 0, 0, 0, 0, 0, 1.0f, pad);
        Hold(MenuInput::kNone);
    }
    // The centre of a face at the angle on a ring around the origin.
    static Vec3 Centre(float angle) {
        // Angle 0 puts the centre at -Radius in z, where the current entry rests; the ring turns
        // about the x axis.
        Matrix rotation;
        MatrixScratch::RotateX(rotation, angle);
        return TransformCoord({0, 0, -SuperstarFaceBatch::Radius()}, rotation);
    }
    // The entry of the ring whose place the face stands at.
    int EntryAt(const QueuedFace& face) const {
        // Entry i stands at i steps plus the ring's angle. At index 5 of 32 the angle is -56.25,
        // so entry 5 is at 56.25 - 56.25 = 0. The angle is read after the draw, so the match is
        // meant for a ring at rest.
        int best = -1;
        float bestDistance = 1e9f;
        for (int i = 0; i < carousel.nCount; ++i) {
            const Vec3 c =
                Centre(static_cast<float>(i) * 360.0f / carousel.nCount + carousel.fAngle);
            const float d = std::hypot(c.x - face.x, c.y - face.y, c.z - face.z);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    }
    std::vector<int> DrawnEntries() const {
        std::vector<int> entries;
        for (const QueuedFace& face : Queued(Batch()))
            entries.push_back(EntryAt(face));
        return entries;
    }

    SuperstarCarousel carousel;
};

// The shorter way round between two angles: -354.375 and 0 lie 354.375 apart, which gives 5.625.
float AngleGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST_F(SuperstarCarouselTest, TurnsAcrossTheSeamOneEntryAtATime) {
    struct Case {
        int from;
        int8_t direction;
        int to;
        float angleAtClock3, snapped;
    };
    // At clock 3 the ring is half a step, 5.625, on its way: from 31 it starts at -348.75 and
    // passes -354.375. It would end at -360 and is set to 0 instead; from 0 backward, 11.25
    // becomes -348.75.
    const Case cases[] = {
        {31, MenuInput::kDown, 0, -354.375f, 0.0f},
        {0, MenuInput::kUp, 31, 5.625f, -348.75f},
        {7, MenuInput::kDown, 8, -84.375f, -90.0f},
        {8, MenuInput::kUp, 7, -84.375f, -78.75f},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.from) + " to " + std::to_string(c.to);
        carousel.SetIndex(c.from);
        float last = carousel.fAngle;
        Frame(c.direction);
        EXPECT_EQ(carousel.GetCurrentIndex(), c.to) << what;
        EXPECT_EQ(carousel.nPrevious, c.from) << what;
        for (int frame = 1; frame <= 5; ++frame) {
            // A frame draws with the clock it finds and then moves it on, so the clock is read
            // before the call to tell which angle to expect.
            const float clockOnEntry = carousel.fTurn;
            Frame();
            if (clockOnEntry == 3.0f) {
                EXPECT_FLOAT_EQ(carousel.fAngle, c.angleAtClock3) << what;
            }
            // Holds for the snapping frame too. The angle's jump from near -360 to 0 is a small
            // move on the ring, which is why the gap is taken round the circle.
            EXPECT_LE(AngleGap(carousel.fAngle, last), 11.25f + 1e-3f) << what << " " << frame;
            last = carousel.fAngle;
        }
        EXPECT_EQ(carousel.fTurn, 0.0f) << what;
        EXPECT_FLOAT_EQ(carousel.fAngle, c.snapped) << what;
    }
}

TEST_F(SuperstarCarouselTest, PadTurnsSnapOnTheFifthFrameAndTheAutomaticOneOnTheSecond) {
    struct Case {
        uint8_t pad;
        int8_t direction;
        int snapFrame;
    };
    for (const Case& c : {Case{kPad, MenuInput::kDown, 5}, Case{3, MenuInput::kUp, 5},
                          Case{SuperstarCarousel::kAutoPad, MenuInput::kNone, 2}}) {
        carousel.SetIndex(4);
        sounds.clear();
        Frame(c.direction, c.pad);
        EXPECT_EQ(TurnCues(), 1) << int(c.pad);
        // The first frame started the turn. Four more for a pad, or one for the automatic turn,
        // must leave the clock running.
        for (int frame = 1; frame < c.snapFrame; ++frame) {
            // A direction while turning is not taken.
            Frame(MenuInput::kDown, c.pad);
            EXPECT_NE(carousel.fTurn, 0.0f) << int(c.pad) << " frame " << frame;
        }
        EXPECT_EQ(TurnCues(), 1) << int(c.pad);
        const int landed = carousel.GetCurrentIndex();
        EXPECT_EQ(landed, c.direction == MenuInput::kUp ? 3 : 5) << int(c.pad);
        Frame(MenuInput::kNone, c.pad);
        // The automatic pad starts its next turn in this same frame, but the angle still belongs
        // to the entry landed on: 5 * 11.25 is 56.25.
        EXPECT_FLOAT_EQ(carousel.fAngle, -landed * 11.25f) << int(c.pad) << " snapped";
        if (c.pad == SuperstarCarousel::kAutoPad) {
            EXPECT_EQ(carousel.GetCurrentIndex(), 6) << "the automatic turn goes on at once";
            EXPECT_EQ(TurnCues(), 2);
        } else {
            EXPECT_EQ(carousel.fTurn, 0.0f);
        }
    }
}

TEST_F(SuperstarCarouselTest, OnlyAPadWithInputOnTurnsTheRing) {
    struct Case {
        uint8_t pad;
        uint8_t input;
    };
    // Pads 4 and 7 are refused although input is on, pad 0 because it is off. Both directions are
    // tried; a step down and back up would leave the index at 2 but show in the cues.
    for (const Case& c : {Case{4, 1}, Case{7, 1}, Case{kPad, 0}}) {
        carousel.SetIndex(2);
        carousel.SetInputEnabled(c.input);
        sounds.clear();
        Frame(MenuInput::kDown, c.pad);
        Frame(MenuInput::kUp, c.pad);
        EXPECT_EQ(carousel.GetCurrentIndex(), 2) << int(c.pad);
        EXPECT_EQ(carousel.fTurn, 0.0f) << int(c.pad);
        EXPECT_EQ(TurnCues(), 0) << int(c.pad);
    }
}

TEST_F(SuperstarCarouselTest, DrawsFarthestFirstAndTheCurrentEntryLast) {
    // One face on every entry keeps the whole ring in one atlas, in drawing order.
    const std::vector<uint8_t> sameFace(32, 3);
    carousel.SetEntries(sameFace.data(), 32);
    carousel.SetIndex(5);
    Frame();
    std::vector<int> all = DrawnEntries();
    ASSERT_EQ(all.size(), 32u);
    // Opposite, forward round to the one before the current, back round to the one after.
    std::vector<int> expected{21};
    // 22 to 31, then 0 to 4: the remainder carries the run over the end of the ring.
    for (int e = 22; e != 5; e = (e + 1) % 32)
        expected.push_back(e);
    for (int e = 20; e != 5; --e)
        expected.push_back(e);
    expected.push_back(5);
    EXPECT_EQ(all, expected);

    // Two entries: the other one, then the current one.
    carousel.SetCount(2);
    carousel.SetIndex(1);
    Frame();
    EXPECT_EQ(DrawnEntries(), (std::vector<int>{0, 1}));
    carousel.SetCount(1);
    Frame();
    EXPECT_EQ(DrawnEntries(), (std::vector<int>{0}));
}

TEST_F(SuperstarCarouselTest, StylesAndTheNearWindow) {
    carousel.SetIndex(5);
    carousel.SetDisabled(3, 1);
    carousel.SetLocked(7, 1);
    // Entry 7 is both locked and disabled, and locked wins: red, not grey.
    carousel.SetDisabled(7, 1);
    // Entry 20 is 15 places away, so its lock does not show: grey with show-all, left out without
    // it.
    carousel.SetLocked(20, 1);
    const uint32_t white = 0xFFFFFFFFu, grey = 0xFF808080u, red = 0xFFFF0000u;
    struct Case {
        uint8_t showAll;
        size_t drawn;
    };
    for (const Case& c : {Case{1, 32}, Case{0, 13}}) {
        carousel.SetShowAll(c.showAll);
        Frame();
        const std::vector<QueuedFace> faces = Queued(Batch());
        ASSERT_EQ(faces.size(), c.drawn) << int(c.showAll);
        for (const QueuedFace& face : faces) {
            const int entry = EntryAt(face);
            // Counted both ways round: entry 31 is 26 ahead of 5 but 6 behind it, so it is inside
            // the window of 6 + 1 + 6 = 13 faces.
            const int distance = std::min((entry - 5 + 32) % 32, (5 - entry + 32) % 32);
            EXPECT_LE(distance, c.showAll ? 16 : 6) << entry;
            uint32_t expected = distance > 6 ? grey : white;
            if (entry == 3) expected = grey;
            if (entry == 7) expected = red;
            EXPECT_EQ(face.colour, expected) << "entry " << entry << " show-all " << int(c.showAll);
        }
    }

    // A ring of 13 or fewer shows every entry in its own style even without show-all.
    carousel.SetCount(9);
    Frame();
    const std::vector<QueuedFace> small = Queued(Batch());
    ASSERT_EQ(small.size(), 9u);
    for (const QueuedFace& face : small) {
        const int entry = EntryAt(face);
        EXPECT_EQ(face.colour, entry == 3 ? grey : entry == 7 ? red : white) << entry;
    }
}

TEST_F(SuperstarCarouselTest, CountsListLengthsAndIndexesAreBounded) {
    DebugCapture debug;
    struct Case {
        int count, expected;
        bool named;
    };
    // 53 is cut to the largest count, 52, while 200 ends at 1, as its signed byte value, -56,
    // would.
    for (const Case& c : {Case{52, 52, false}, Case{1, 1, false}, Case{53, 52, true},
                          Case{0, 1, true}, Case{200, 1, true}, Case{-3, 1, true}}) {
        debug.lines.clear();
        carousel.SetCount(c.count);
        EXPECT_EQ(carousel.nCount, c.expected) << c.count;
        EXPECT_EQ(debug.lines.size(), c.named ? 1u : 0u) << c.count;
        // A turn and enough frames to finish it. With one entry the step has to come back to entry
        // 0.
        Frame(MenuInput::kDown);
        for (int i = 0; i < 6; ++i)
            Frame();
        EXPECT_LT(carousel.GetCurrentIndex(), carousel.nCount) << c.count;
    }

    carousel.SetCount(32);
    struct Index {
        int index, expected;
    };
    for (const Index& c : {Index{31, 31}, Index{32, 31}, Index{-1, 0}, Index{200, 0}}) {
        debug.lines.clear();
        carousel.SetIndex(c.index);
        EXPECT_EQ(carousel.GetCurrentIndex(), c.expected) << c.index;
        EXPECT_EQ(carousel.nPrevious, c.expected) << c.index;
        EXPECT_FLOAT_EQ(carousel.fAngle, -c.expected * 11.25f) << c.index;
        EXPECT_EQ(debug.lines.size(), c.index == c.expected ? 0u : 1u) << c.index;
    }

    std::vector<uint8_t> list(60, 77);
    // Read before the long copy, to be compared after it: 60 ids are more than the 52 entries can
    // take.
    const uint8_t past = carousel.abLocked[0];
    carousel.SetEntries(list.data(), 60);
    // One line is left from the last index case, so 2 means that this call added one.
    EXPECT_EQ(debug.lines.size(), 2u);
    EXPECT_TRUE(std::all_of(carousel.abEntry.begin(), carousel.abEntry.end(),
                            [](uint8_t id) { return id == 77; }));
    EXPECT_EQ(carousel.abLocked[0], past) << "nothing written past the entries";
    carousel.SetEntries(list.data(), -1);
    EXPECT_EQ(debug.lines.size(), 3u) << "a negative length copies nothing";
}

TEST_F(SuperstarCarouselTest, DisabledByIdAndTheLockedSuperstars) {
    // An id not found answers with the count, 32; one that is found answers with its entry, as 9
    // does below. The search stops at the count, so id 101 in entry 51 is not found.
    EXPECT_EQ(carousel.SetDisabledById(60, 1), 32) << "not among the 32 entries";
    EXPECT_EQ(carousel.GetDisabledById(60), 0);
    EXPECT_EQ(carousel.SetDisabledById(101, 1), 32) << "entry 51 lies past the count";
    EXPECT_TRUE(std::all_of(carousel.abDisabled.begin(), carousel.abDisabled.end(),
                            [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(carousel.SetDisabledById(9, 1), 9);
    EXPECT_EQ(carousel.GetDisabledById(9), 1);
    carousel.SetIndex(9);
    EXPECT_EQ(carousel.IsCurrentDisabled(), 1);
    carousel.EnableAll();

    // At a count of 32, entries 39 and 40 lay past the end; 50 takes in the four superstars that
    // can be locked.
    carousel.SetCount(50);
    Unlock(false);
    carousel.DisableLockedSuperstars();
    for (int i = 0; i < 52; ++i) {
        const bool locked = i == 11 || i == 21 || i == 39 || i == 40;
        EXPECT_EQ(carousel.abDisabled[static_cast<size_t>(i)], locked ? 1 : 0) << i;
    }
    // The marks are cleared first, so that the second call shows it sets none once the superstars
    // are unlocked.
    carousel.EnableAll();
    Unlock(true);
    carousel.DisableLockedSuperstars();
    EXPECT_EQ(std::count(carousel.abDisabled.begin(), carousel.abDisabled.end(), 1), 0);
    carousel.DisableAll();
    EXPECT_EQ(std::count(carousel.abDisabled.begin(), carousel.abDisabled.end(), 1), 52);
}

TEST_F(SuperstarCarouselTest, InitTakesTheFiveAtlasesAndReleaseGivesThemBack) {
    RecordingDevice& device = booted.Device();
    const int textures = device.LiveTextures();
    // The counts are compared with these starting values and not with fixed numbers, since the
    // atlases are shared through their reference counts.
    std::vector<uint32_t> references;
    for (TextureEntry* atlas : carousel.apAtlas) {
        ASSERT_NE(atlas, nullptr);
        references.push_back(atlas->refCount);
    }
    EXPECT_EQ(carousel.abEntry[49], 49);
    EXPECT_EQ(carousel.abEntry[50], 100);
    EXPECT_EQ(carousel.abEntry[51], 101);
    EXPECT_EQ(carousel.nCount, 32);
    {
        SuperstarCarousel other;
        ASSERT_TRUE(other.Init());
        ASSERT_TRUE(other.Init()) << "a second Init gives back what the first took";
        for (size_t i = 0; i < references.size(); ++i)
            EXPECT_EQ(carousel.apAtlas[i]->refCount, references[i] + 1) << i;
        other.Release();
        other.Release();
        for (size_t i = 0; i < references.size(); ++i)
            EXPECT_EQ(carousel.apAtlas[i]->refCount, references[i]) << i;
        // Left initialised, so that the end of the scope makes the destructor give the atlases
        // back.
        ASSERT_TRUE(other.Init());
    }
    for (size_t i = 0; i < references.size(); ++i)
        EXPECT_EQ(carousel.apAtlas[i]->refCount, references[i]) << "the destructor releases";
    EXPECT_EQ(device.LiveTextures(), textures);
}

}  // namespace
}  // namespace bex::test
