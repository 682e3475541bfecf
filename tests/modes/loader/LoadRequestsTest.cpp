/*
 * Checks the contents of the load request made for each wrestler. A preset superstar is filled
 * from its character header, an edited one from its 452-byte record, with a few names borrowed
 * from fixed headers. The fixture's log keeps the names and blocks of each request, so they can be
 * read once LoadMatch has returned. Other tests call the static scale and weight conversions
 * directly, or check that two edited superstars do not share motion data.
 */
#include <cstring>

#include "arena/ArenaObjects.h"
#include "modes/loader/LoaderFixture.h"

namespace bex::test {
namespace {

using LoadRequestsTest = LoaderFixture;

TEST_F(LoadRequestsTest, APresetTakesItsHeaderAndTheHeldItemOnlyUnderHardcore) {
    CharacterHeader& h = Game().menu.characterHeaders[3];
    for (int k = 0; k < 14; ++k)
        h.abilities[static_cast<size_t>(k)] = static_cast<uint8_t>(k % 11);
    h.heightFeet = 5;
    h.heightInches = 6;
    h.weightLbs = 450;
    // Eight bytes copy the seven letters and the terminating zero, so nothing of the previous
    // voice type remains.
    std::memcpy(h.voiceType.data(), "Female1", 8);
    h.entranceItems = {{1, 2, 3, 4, 5}, 6};
    h.matchItems = {{11, 12, 13, 14, 15}, 16};
    // The first rule value is the hardcore switch. It decides only the held match item, 16 or 255
    // for none; the carried items and the entrance items are the same in both passes.
    for (int8_t hardcore : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(hardcore));
        Choose(0, {3, 7, 8, 9, 100, 100}, {4, 4, 4, 4, 4, 4}, {hardcore, 3, 2, 1, 1, 1, 1, 0});
        LoadAgain();
        // Looked up anew in each pass, because LoadAgain empties the log and would leave an older
        // reference dangling.
        const LoggedLoadRequest& r = *Request(0);
        EXPECT_EQ(r.fields.editParts, 0);
        EXPECT_EQ(r.displayName, h.DisplayName());
        EXPECT_EQ(r.skeletonName, std::string(h.skeleton.data()));
        EXPECT_EQ(r.collisionName, std::string(h.collision.data()));
        EXPECT_EQ(r.motionHeaderName, std::string(h.motionHeaders.data()));
        EXPECT_EQ(r.modelNames[4], std::string(h.models[4].data()));
        EXPECT_EQ(r.scriptName, std::string(h.script.data()));
        // 5 feet 6 is 66 inches, and 66 / 72 = 0.9166667: six feet is scale 1.
        EXPECT_FLOAT_EQ(r.fields.modelScale, 0.9166667f);
        ASSERT_TRUE(r.abilities.has_value());
        // Stat order 828, 830, 829, 831, 832, 833, 835, 834, 836..841, each minus 5.
        EXPECT_EQ(r.abilities->levels,
                  (std::array<int8_t, 14>{-5, -3, -4, -2, -1, 0, 2, 1, 3, 4, 5, -5, -4, -3}));
        EXPECT_FLOAT_EQ(r.abilities->weight, 1.5f);
        EXPECT_EQ(r.abilities->voice, 6);
        EXPECT_FALSE(r.bodyScales.size());
        EXPECT_EQ(r.entranceItems->carried, (std::array<uint8_t, 5>{1, 2, 3, 4, 5}));
        EXPECT_EQ(r.entranceItems->held, 6);
        EXPECT_EQ(r.matchItems->carried, (std::array<uint8_t, 5>{11, 12, 13, 14, 15}));
        EXPECT_EQ(r.matchItems->held, hardcore == 1 ? 16 : 255);
        EXPECT_FALSE(r.runInTrigger.has_value());
    }
}

datakit::EditedSuperstarDescription EditedBase() {
    datakit::EditedSuperstarDescription e;
    e.name = "EDITED NAME";
    e.shortName = "SHORT";
    e.nickname = "NICK";
    e.faction = "FAC";
    return e;
}

TEST_F(LoadRequestsTest, AnEditedSuperstarTakesItsRecord) {
    datakit::EditedSuperstarDescription e = EditedBase();
    e.bodyGender = 1;
    e.partTriples[1][0] = 40;
    // The results fit a factor of 127 / 50 cut towards zero: 10 gives 25.4 and so 25, -10 gives
    // -25, and 50 gives 127, the top of a signed byte.
    e.boneScales[0] = 10;
    e.boneScales[1] = -10;
    e.boneScales[53] = 50;
    for (int k = 0; k < 14; ++k)
        e.abilities[static_cast<size_t>(k)] = static_cast<uint8_t>(k % 11);
    e.voice = 4;
    e.weightLbs = 600;
    e.headAndExtras = {21, 22, 23, 24, 25, 26};
    e.entranceBytes[45] = 3;  // "theme%d%s", copied as written
    e.entranceBytes[47] = 31;
    e.signBoards = {5, 6, 7, 8};
    // The 255 is skipped and the pool closes up, so 30 moves from place 3 to pool entry 2 and has
    // to bring its relation kind 2 along.
    e.relatedIds = {20, 255, 21, 30};
    e.relationKinds = {0, 1, 1, 2};
    // The preset headers lose their related wrestlers, so the pool entries checked below can come
    // only from the edited record.
    for (CharacterHeader& h : Game().menu.characterHeaders)
        h.relatedIds.fill(255);
    Choose(0, {3, 7, 8, 9, 100, 100});
    ChooseEdited(1, e);
    // Starts the sign candidates from zero, so that a count of 4 means exactly the record's four
    // boards.
    Arena().audience.candidateCount = 0;
    Load();
    const LoggedLoadRequest& r = *Request(2);
    EXPECT_EQ(r.fields.editParts, 1);
    EXPECT_EQ(r.fields.fixedExpression, 1);
    EXPECT_EQ(r.displayName, "EDITED NAME");
    EXPECT_EQ(r.skeletonName, std::string(Game().menu.Header(25).skeleton.data()));
    EXPECT_EQ(r.collisionName, std::string(Game().menu.Header(0).collision.data()));
    EXPECT_EQ(r.scriptName, "FpuTemp.fpu");
    EXPECT_TRUE(r.motionHeaderName.empty());
    EXPECT_TRUE(r.hasPartList);
    // The body comes from the part list, so no model is named.
    EXPECT_TRUE(r.modelNames[0].empty());
    ASSERT_EQ(r.bodyScales.size(), 54u);
    EXPECT_EQ(r.bodyScales[0], 25);
    EXPECT_EQ(r.bodyScales[1], -25);
    EXPECT_EQ(r.bodyScales[53], 127);
    // The last four levels come from ability bytes 12, 13, 10 and 11, unlike a preset, which takes
    // 10 to 13 in order. Byte 12 holds 1, and 1 - 5 = -4.
    EXPECT_EQ(r.abilities->levels,
              (std::array<int8_t, 14>{-5, -3, -4, -2, -1, 0, 2, 1, 3, 4, -4, -3, 5, -5}));
    EXPECT_EQ(r.abilities->voice, 4);
    EXPECT_FLOAT_EQ(r.abilities->weight, 0.64285713f);
    EXPECT_EQ(r.matchItems->carried, (std::array<uint8_t, 5>{21, 22, 23, 24, 25}));
    EXPECT_EQ(r.matchItems->held, 255) << "r0 = 0";
    EXPECT_EQ(r.entranceItems->held, 26);
    // The name contains format sequences and must arrive unchanged, so it may be copied but not
    // used as a format string.
    EXPECT_EQ(r.themeName, "theme%d%s");
    // Poses are stored by load slot, and participant 1 of a one on one is in slot 2.
    EXPECT_EQ(Game().loadingScreen.abPose[2], 31);
    EXPECT_EQ(Arena().audience.candidateCount, 4);
    EXPECT_EQ(Arena().audience.candidates[3], 8);
    const MatchLoader& loader = X().matchLoader;
    EXPECT_EQ(loader.abPoolId[0], 20);
    EXPECT_EQ(loader.abPoolSlot[0], 2);
    EXPECT_EQ(loader.abPoolRelation[0], 0);
    EXPECT_EQ(loader.abPoolId[2], 30);
    EXPECT_EQ(loader.abPoolRelation[2], 2);
}

TEST_F(LoadRequestsTest, EditedScaleWeightPoseAndThemeFollowTheirTables) {
    // At 9 feet the inches choose a fixed scale instead of a height: 0 gives 0.9, 3 gives 0.95,
    // and 7 gives 1. Other heights are inches / 72.
    const struct {
        int8_t feet;
        uint8_t inches;
        float scale;
    } heights[] = {{9, 0, 0.9f}, {9, 1, 1.0f}, {9, 2, 1.1f},      {9, 3, 0.95f},
                   {9, 7, 1.0f}, {6, 0, 1.0f}, {5, 6, 0.9166667f}};
    for (const auto& c : heights) {
        datakit::EditedSuperstarDescription e = EditedBase();
        e.heightFeet = c.feet;
        e.heightInches = c.inches;
        const std::vector<uint8_t> bytes = datakit::EditedSuperstarBytes(e);
        EXPECT_FLOAT_EQ(
            MatchLoader::EditedScale(EditedSuperstarRecord(
                std::span<const uint8_t, EditedSuperstarRecord::kBytes>(bytes.data(), 452))),
            c.scale)
            << static_cast<int>(c.feet) << "' " << static_cast<int>(c.inches);
    }
    // Weights from 600 up act as codes, not pounds: 600 gives 0.643, far less than the 1.5 of 450.
    const struct {
        int16_t weight;
        float factor;
    } weights[] = {{100, 0.5f},       {450, 1.5f},       {600, 0.64285713f}, {601, 1.2142857f},
                   {602, 1.6428572f}, {603, 0.9285714f}, {604, 1.0f}};
    for (const auto& c : weights)
        EXPECT_FLOAT_EQ(MatchLoader::EditedWeightFactor(c.weight), c.factor) << c.weight;

    // The music list has five rows, so themes 255 and 150 fall back to row 0. The name of 31
    // characters reaches the request whole, whereas the scene header cuts it to 15.
    const struct {
        uint8_t pose, theme;
        uint8_t poseSeen;
        std::string themeSeen;
    } entrances[] = {{12, 0, 12, "mu_game_1"},
                     // Rows past their lists read as row 0.
                     {255, 4, 0, std::string(31, 'm')},
                     {31, 255, 31, "mu_game_1"},
                     {0, 150, 0, "mu_game_1"}};
    for (const auto& c : entrances) {
        SCOPED_TRACE(static_cast<int>(c.theme));
        datakit::EditedSuperstarDescription e = EditedBase();
        e.entranceBytes[47] = c.pose;
        e.entranceBytes[45] = c.theme;
        Choose(0, {3, 7, 8, 9, 100, 100});
        ChooseEdited(0, e);
        LoadAgain();
        EXPECT_EQ(Game().loadingScreen.abPose[0], c.poseSeen);
        EXPECT_EQ(Request(0)->themeName, c.themeSeen);
    }
}

TEST_F(LoadRequestsTest, TwoEditedSuperstarsKeepTheirOwnMoves) {
    datakit::EditedSuperstarDescription a = EditedBase();
    datakit::EditedSuperstarDescription b = EditedBase();
    // Every move of the second differs from the first's defaults wherever those are not 1, so
    // sharing one motion table would give a wrestler the wrong moves.
    for (size_t i = 0; i < a.moveIds.size(); ++i)
        b.moveIds[i] = 1;
    Choose(0, {3, 7, 8, 9, 100, 100});
    ChooseEdited(0, a);
    ChooseEdited(1, b);
    Load();
    const WrestlerSlot& first = Game().wrestlers.slots[0];
    const WrestlerSlot& second = Game().wrestlers.slots[2];
    ASSERT_TRUE(first.InUse());
    ASSERT_TRUE(second.InUse());
    EXPECT_NE(first.motionHeaders, nullptr);
    // Each slot needs its own motion headers, since both are built through the loader's one
    // temporary pointer, which is null again after the loads.
    EXPECT_NE(first.motionHeaders, second.motionHeaders);
    EXPECT_EQ(X().matchLoader.pTempMotionHeaders, nullptr) << "freed after the loads";
    EXPECT_EQ(Game().models.assignerSelection, nullptr);
}

}  // namespace
}  // namespace bex::test
