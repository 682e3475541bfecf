/*
 * Drives the editor's preview wrestler through its life: a full rebuild, the partner's rebuild,
 * part changes in place, drawing, the orbit camera and the hand-over to a match. Rebuilds are
 * either called directly or asked for through the editor's request flags and run by a frame. Load
 * requests and loaded file names are recorded at the slots' loaders, so most results are judged by
 * what was asked for and what the slot ends up wearing. The last test saves the superstar and
 * compares the match loader's part list with the preview's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/preview/PreviewFixture.h"
#include "editor/preview/PreviewWrestler.h"
#include "editor/superstar/BodyRecords.h"
#include "editor/superstar/SaveEditedSuperstar.h"
#include "engine/EngineObjects.h"
#include "frontend/menu/EditedSuperstarBlock.h"
#include "modes/loader/MatchLoader.h"
#include "shell/ShellObjects.h"
#include "shell/memory/GameHeap.h"
#include "support/DrawsDuring.h"
#include "support/LoadRequestLog.h"

namespace bex::test {
namespace {

// Values of bodyGender. The tests pick the female lists for a value above 1.
constexpr int kMaleSet = 1;
constexpr int kFemaleSet = 2;
// The part list page of the hair; the sample's lists have rows 0..2 with 1..3 textures.
constexpr int kHairPage = 3;

// Each test starts in the profile menu with the preview already loaded, so a test of a missing
// preview has to unload it first. Dress puts the working wrestler into a known preset and
// rebuilds, which makes the part codes and the slot agree before a test changes them.
class PreviewWrestlerTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        ASSERT_TRUE(ToProfileMenu());
        ASSERT_TRUE(E().Preview().Loaded()) << "built at the start of the editing";
    }

    WrestlerSlots& Slots() { return Match().wrestlers; }
    WrestlerSlot& Preview() { return Slots().slots[PreviewWrestler::kPreviewSlot]; }

    // A body of the preset table of its set, with a mask and a fourth head part (the sample's
    // row 0 has both), rebuilt.
    void Dress(int bodyGender, int row = 0) {
        WorkingWrestler& w = E().wrestler;
        w.bodyGender = static_cast<uint8_t>(bodyGender);
        WearPreset(w, EditLists::AppearancePreset(
                          bodyGender > 1 ? E().lists.femalePresets : E().lists.malePresets,
                          static_cast<size_t>(row)));
        // Brings in the part model list for this body set. Its row count is the bound that the
        // test of out-of-range models starts from.
        ASSERT_TRUE(LoadPartModelList(E().lists, bodyGender, kHairPage));
        E().Preview().Rebuild();
        ASSERT_TRUE(E().Preview().Loaded());
    }

    // Presents asked of the graphics device.
    int Presents() { return static_cast<int>(Engine().graphics.presentCount); }
};

// Runs the rebuild through the request flag rather than by a direct call, so the frame's handling,
// the extra present and the fields of the load request are all covered at once.
TEST_F(PreviewWrestlerTest, TheRebuildLoadsTheWorkingSuperstarAsAMatchWouldAfterLoadingShows) {
    // skeletonOf is the menu header whose skeleton the body must get: 0 for the male body, 25 for
    // the female one.
    struct Case {
        int bodyGender;
        int skeletonOf;
    };
    for (const Case c : {Case{kMaleSet, 0}, Case{kFemaleSet, 25}}) {
        SCOPED_TRACE(c.bodyGender);
        E().wrestler.bodyGender = static_cast<uint8_t>(c.bodyGender);
        // Six different entries show where each one goes: the first five become the carried items
        // of the match and the sixth the held one. The 255 in the middle must keep its place and
        // not be closed up.
        E().wrestler.accessories = {1, 2, 255, 4, 5, 6};
        // A plain frame is measured first, so the test doesn't depend on how many presents a frame
        // makes. The frame with the rebuild must make just one more.
        int presents = Presents();
        W().Frame();
        const int framePresents = Presents() - presents;
        // The frame asks for the rebuild, which runs at its end.
        E().requests[WrestlerEditor::kPreviewRebuild] = 1;
        // The log has to be in place before the frame, because the request is made inside it.
        LoadRequestLog log(Slots());
        presents = Presents();
        W().Frame();
        EXPECT_EQ(Presents() - presents, framePresents + 1) << "\"Loading...\" shown at once";
        EXPECT_EQ(E().requests[WrestlerEditor::kPreviewRebuild], 0);
        ASSERT_EQ(log.requests.size(), 1u);
        const LoggedLoadRequest& r = log.requests[0];
        EXPECT_EQ(r.fields.slot, 0);
        EXPECT_EQ(r.fields.controller, 1);
        EXPECT_EQ(r.fields.editParts, 1);
        EXPECT_EQ(r.fields.modelScale, 1.0f);
        EXPECT_EQ(r.displayName, "a");
        EXPECT_EQ(r.skeletonName, W().Menu().Header(c.skeletonOf).skeleton.data());
        // The collision comes from header 0 for both bodies; the skeleton is what differs between
        // them.
        EXPECT_EQ(r.collisionName, W().Menu().Header(0).collision.data());
        EXPECT_EQ(r.scriptName, "FpuTemp.fpu");
        EXPECT_TRUE(r.motionHeaderName.empty());
        EXPECT_FALSE(r.hasMotionHeaderBase);
        EXPECT_TRUE(r.hasPartList);
        ASSERT_TRUE(r.entranceItems && r.matchItems);
        // The entrance items are all 255 whatever the wrestler has on, so the accessories reach
        // the match items alone.
        EXPECT_EQ(r.entranceItems->carried, (std::array<uint8_t, 5>{255, 255, 255, 255, 255}));
        EXPECT_EQ(r.entranceItems->held, 255);
        EXPECT_EQ(r.matchItems->carried, (std::array<uint8_t, 5>{1, 2, 255, 4, 5}));
        EXPECT_EQ(r.matchItems->held, 6);
        // 18 bones with three scales each, the layout that BuildScales fills.
        EXPECT_EQ(r.bodyScales.size(), 54u);
        EXPECT_TRUE(E().Preview().Loaded());
        EXPECT_EQ(Preview().editParts, 1);
    }
}

TEST_F(PreviewWrestlerTest, ThePartnerWearsPresetRowZeroOnTheMaleSkeletonAtNaturalSize) {
    // The working body wears row 2, so a partner built from the working parts instead of row 0
    // would show in the model names.
    Dress(kFemaleSet, 2);
    LoadRequestLog log(Slots());
    LoadedNames names(Slots());
    int presents = Presents();
    W().Frame();
    const int framePresents = Presents() - presents;
    E().requests[WrestlerEditor::kPartnerRebuild] = 1;
    presents = Presents();
    W().Frame();
    EXPECT_EQ(Presents() - presents, framePresents) << "no \"Loading...\" for the partner";
    EXPECT_EQ(E().requests[WrestlerEditor::kPartnerRebuild], 0);
    ASSERT_EQ(log.requests.size(), 1u);
    const LoggedLoadRequest& r = log.requests[0];
    EXPECT_EQ(r.fields.slot, 1);
    EXPECT_EQ(r.fields.controller, 5);
    EXPECT_EQ(r.fields.editParts, 1);
    EXPECT_EQ(r.skeletonName, W().Menu().Header(0).skeleton.data()) << "even for a female body";
    EXPECT_EQ(r.displayName, "a");
    // 54 zero scales are the natural size: the partner takes none of the working body's scaling.
    EXPECT_EQ(r.bodyScales, std::vector<int8_t>(54, 0));
    ASSERT_TRUE(r.entranceItems && r.matchItems);
    EXPECT_EQ(r.matchItems->carried, (std::array<uint8_t, 5>{255, 255, 255, 255, 255}));

    // The expected names come from packing row 0 by hand with the female set. The gender of the
    // parts therefore follows the working body, though the skeleton above is the male one.
    PartAppearance row0;
    const AppearancePresetRow& preset = EditLists::AppearancePreset(E().lists.femalePresets, 0);
    row0.models = preset.models;
    row0.textures = preset.textures;
    row0.colours = preset.colours;
    row0.bodyGender = kFemaleSet;
    const std::vector<std::string> wanted = EntryModels(PackBodyPartCodes(row0));
    const std::vector<std::string> loaded = names.Of(Slots().slots[PreviewWrestler::kPartnerSlot]);
    // Of lists the 18 models first and the textures after them, so this compares the models alone.
    EXPECT_EQ(std::vector<std::string>(loaded.begin(), loaded.begin() + 18), wanted);
    EXPECT_TRUE(E().Preview().Loaded()) << "the wrestler stays";
}

// The product is cut toward zero, not rounded: 10 gives 25.4 and so 25, 1 gives 2.54 and so 2, and
// -50 gives -127. A percent of 50 already reaches 127, the top of a signed byte.
TEST_F(PreviewWrestlerTest, ScalesAreTheWorkingPercentTimesTwoPointFiveFourTruncated) {
    struct Case {
        int8_t percent;
        int8_t byte;
    };
    for (const Case c : {Case{50, 127}, Case{-50, -127}, Case{10, 25}, Case{1, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.percent);
        // Every block gets the same scale, so the result doesn't depend on which block a bone
        // reads. The three axes differ, so a mixed-up axis order would show.
        for (ItemBlock& block : E().wrestler.itemBlocks)
            block.scale = {c.percent, 0, static_cast<int8_t>(-c.percent)};
        E().Preview().BuildScales();
        for (size_t bone = 0; bone < 18; ++bone) {
            EXPECT_EQ(E().Preview().Scales()[bone * 3], c.byte) << bone;
            EXPECT_EQ(E().Preview().Scales()[bone * 3 + 1], 0) << bone;
            EXPECT_EQ(E().Preview().Scales()[bone * 3 + 2], static_cast<int8_t>(-c.byte)) << bone;
        }
    }
}

// While a mask is worn, its model, moved up by kMaskModelBase, takes the place of the hair in the
// hair triple. Taking it off must restore the hair both there and in the mask's body copy triple.
TEST_F(PreviewWrestlerTest, TakingTheMaskOffPutsTheHairModelBackAtBothOfItsOffsets) {
    Dress(kMaleSet);
    ASSERT_NE(E().wrestler.partModels[kMaskSlot], 0) << "the sample's row 0 wears a mask";
    const uint8_t hair = E().wrestler.partModels[kHairStyleSlot];
    EXPECT_EQ(E().Preview().PartCodes().parts[kHairTriple][0],
              E().wrestler.partModels[kMaskSlot] + kMaskModelBase);
    // The working wrestler still names its mask at this point, so the 0 handed in has to win over
    // the stored value.
    EXPECT_TRUE(E().Preview().ReplacePartModel(PreviewWrestler::kMaskPart, 0));
    EXPECT_EQ(E().Preview().PartCodes().parts[kHairTriple][0], hair);
    EXPECT_EQ(E().Preview().PartCodes().parts[kMaskBodyCopyTriple][0], hair)
        << "as the save packs it, not 0";
}

// Each step changes the working appearance as the appearance page would and the preview in
// place; at the end the slot wears what a fresh rebuild loads.
TEST_F(PreviewWrestlerTest, InPlaceChangesLeaveTheSlotAsAFreshRebuildWould) {
    Dress(kMaleSet);
    LoadedNames names(Slots());
    // Names are known only for files loaded while LoadedNames is watching, and anything older
    // would read "?". This rebuild loads the whole slot again under its eyes.
    E().Preview().Rebuild();
    WorkingWrestler& w = E().wrestler;
    auto colourOf = [&](int slot) -> uint8_t& {
        return w.itemBlocks[static_cast<size_t>(PartSlotItemBlock(slot))].colour;
    };
    // part is the number the preview's calls take, slot the index into the working wrestler's
    // arrays. The two numberings differ: the left hand is part 3 but slot kLeftUpperArmSlot + 2.
    struct Step {
        const char* what;
        int part;
        int slot;
        int model;
        int texture;
        int colour;
    };
    // -1: left as it is.
    const Step steps[] = {
        {"chest model", 0, kChestSlot, 2, -1, -1},
        {"chest texture", 0, kChestSlot, -1, 1, -1},
        {"left hand colour", 3, kLeftUpperArmSlot + 2, -1, -1, 7},
        {"face texture", PreviewWrestler::kFacePart, kFaceSlot, -1, 0, -1},
        {"fourth head part off", PreviewWrestler::kFourthHeadPart, kFourthHeadPartSlot, 0, 0, -1},
        {"face colour", PreviewWrestler::kFacePart, kFaceSlot, -1, -1, 9},
        {"mask off", PreviewWrestler::kMaskPart, kMaskSlot, 0, 0, -1},
        {"hair model", PreviewWrestler::kHairPart, kHairStyleSlot, 2, -1, -1},
        {"mask on", PreviewWrestler::kMaskPart, kMaskSlot, 1, 0, -1},
        {"hair colour under the mask", PreviewWrestler::kHairPart, kHairStyleSlot, -1, -1, 3},
        {"fourth head part on", PreviewWrestler::kFourthHeadPart, kFourthHeadPartSlot, 2, 1, -1},
        {"right foot", 13, kRightThighSlot + 2, 1, 0, -1},
    };
    // The steps build on each other, so their order counts. The hair model changes while the mask
    // is off, and the hair colour changes after the mask is back on and covers it.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const size_t slot = static_cast<size_t>(s.slot);
        // The fields that are set choose the call. "chest model" has only a model and goes to
        // ReplacePartModel(0, 2), while "mask off" has model 0 and texture 0, both real values,
        // and goes to ReplacePart.
        if (s.model >= 0 && s.texture >= 0) {
            w.partModels[slot] = static_cast<uint8_t>(s.model);
            w.partTextures[slot] = static_cast<uint8_t>(s.texture);
            EXPECT_TRUE(E().Preview().ReplacePart(s.part, s.model, s.texture));
        } else if (s.model >= 0) {
            w.partModels[slot] = static_cast<uint8_t>(s.model);
            EXPECT_TRUE(E().Preview().ReplacePartModel(s.part, s.model));
        } else if (s.texture >= 0) {
            // The preview is told before the working wrestler is updated, so during this call the
            // wrestler still holds the old texture number.
            EXPECT_TRUE(E().Preview().ReplacePartTexture(s.part, s.texture));
            w.partTextures[slot] = static_cast<uint8_t>(s.texture);
        } else {
            colourOf(s.slot) = static_cast<uint8_t>(s.colour);
            EXPECT_TRUE(E().Preview().ReplacePartColour(s.part, s.colour));
        }
    }
    EXPECT_TRUE(E().Preview().ReloadTextures());
    // Taken before the rebuild replaces the slot's contents. File names are compared instead of
    // pointers because the rebuild loads everything again.
    const std::vector<std::string> inPlace = names.Of(Preview());
    E().Preview().Rebuild();
    EXPECT_EQ(inPlace, names.Of(Preview()));
    EXPECT_EQ(std::count(inPlace.begin(), inPlace.end(), "-"), 3) << "only 14..16 untextured";
}

// A loaded preview answers true even to a value it turns down, so the return value doesn't show a
// refusal. The load counters do: they must stay at 0.
TEST_F(PreviewWrestlerTest, ValuesOutsideThePartTableChangeNothing) {
    Dress(kMaleSet);
    LoadedNames names(Slots());
    // The row count is the first number past the table, the nearest value that must be refused.
    const int rows = E().lists.partModels.rowCount;
    EXPECT_TRUE(E().Preview().ReplacePartModel(0, rows));
    EXPECT_TRUE(E().Preview().ReplacePartModel(0, 255));
    EXPECT_TRUE(E().Preview().ReplacePart(0, rows, 0));
    EXPECT_TRUE(E().Preview().ReplacePartTexture(0, 48));
    EXPECT_EQ(names.modelLoads, 0);
    EXPECT_EQ(names.textureLoads, 0);
}

// False tells the caller that no wrestler is in the slot, unlike a value out of range, which is
// answered with true. Drawing must cope with the empty slot and issue nothing.
TEST_F(PreviewWrestlerTest, WithoutALoadedPreviewEveryChangeAnswersFalseAndNothingIsDrawn) {
    Dress(kMaleSet);
    Slots().UnloadWrestler(PreviewWrestler::kPreviewSlot);
    EXPECT_FALSE(E().Preview().Loaded());
    EXPECT_FALSE(E().Preview().ReplacePartModel(0, 1));
    EXPECT_FALSE(E().Preview().ReplacePartTexture(0, 0));
    EXPECT_FALSE(E().Preview().ReplacePartColour(0, 1));
    EXPECT_FALSE(E().Preview().ReplacePart(PreviewWrestler::kMaskPart, 0, 0));
    EXPECT_FALSE(E().Preview().ReloadTextures());
    EXPECT_TRUE(DrawsDuring(W().Device(), [&] { E().Preview().Draw(); }).empty());
}

TEST_F(PreviewWrestlerTest, TheDrawPosesTheWrestlerWithItsAccessoriesAndDrawsIt) {
    Dress(kFemaleSet);
    E().wrestler.accessories = {3, 255, 7, 255, 9, 11};
    // 30 is the resting place of the slide, where the offset is zero, so the position checked
    // below holds no part of a slide.
    E().Preview().SetSlide(30.0f);
    const auto draws = DrawsDuring(W().Device(), [&] { E().Preview().Draw(); });
    EXPECT_FALSE(draws.empty());
    // Only the first five accessories are carried items; the sixth, 11, isn't among them.
    EXPECT_EQ(Preview().status->carriedItems, (std::array<uint8_t, 5>{3, 255, 7, 255, 9}));
    EXPECT_EQ(Preview().position, (Vec3{0.0f, 0.0f, -50.0f}));
    // A width of 440 here would mean that the draw left its own viewport set for whatever is drawn
    // next.
    EXPECT_NE(W().Device().GetViewport().width, 440u) << "the front end's view back";
}

TEST_F(PreviewWrestlerTest, TheCameraTurnsWithinItsBoundsAndResetsWhileThePreviewSlidesIn) {
    Dress(kMaleSet);
    PreviewOrbitCamera& camera = E().Preview().Camera();
    // The mask keeps the pad index within 0 to 3.
    PadRecord& pad = Shell().pads.Pad(E().controllingPad & 3);
    E().Preview().SetSlide(30.0f);
    // The camera reads the held buttons during Draw, so one draw is one frame of movement. The
    // buttons are let go at the end so that they don't leak into the later calls.
    auto hold = [&](uint32_t buttons, int frames) {
        for (int n = 0; n < frames; ++n) {
            pad.held[0] = buttons;
            E().Preview().Draw();
        }
        pad.held[0] = 0;
    };
    // 100 frames are more than the way to the bound needs, so the value checked is the limit and
    // not a point on the way.
    hold(0x80, 100);
    EXPECT_EQ(camera.distance, 20.0f) << "nearer, not below 20";
    hold(0x100, 100);
    EXPECT_EQ(camera.distance, 100.0f);
    hold(0x1000 | 0x04, 100);
    EXPECT_EQ(camera.pitch, 85.0f);
    hold(0x1000 | 0x02, 200);
    EXPECT_EQ(camera.pitch, -75.0f);
    // The yaw moves 2 degrees a frame and wraps instead of stopping: one frame from 0 gives 358,
    // then two frames the other way go through 0 to 2.
    hold(0x1000 | 0x08, 1);
    EXPECT_EQ(camera.yaw, 358.0f) << "wrapped";
    hold(0x1000 | 0x10, 2);
    EXPECT_EQ(camera.yaw, 2.0f);
    hold(0x800 | 0x04, 100);
    EXPECT_EQ(camera.height, 5.0f);

    // Short of 30 the preview is still coming in: the offset is 30 - 15 = 15 to the side, and all
    // four camera values go back to their defaults.
    E().Preview().SetSlide(15.0f);
    EXPECT_EQ(E().Preview().SlideOffset(), (Vec3{15.0f, 0.0f, 0.0f}));
    EXPECT_EQ(camera.yaw, 0.0f);
    EXPECT_EQ(camera.pitch, 0.0f);
    EXPECT_EQ(camera.distance, 40.0f);
    EXPECT_EQ(camera.height, 0.0f);
    E().Preview().SetSlide(30.0f);
    EXPECT_EQ(E().Preview().SlideOffset(), Vec3{});
    // Past 30 the offset follows the camera's yaw. At yaw 90 a slide of 40 moves the preview 40 -
    // 30 = 10 along z and leaves x at 0, to within the rounding of the sine and cosine.
    camera.yaw = 90.0f;
    E().Preview().SetSlide(40.0f);
    const Vec3 away = E().Preview().SlideOffset();
    EXPECT_NEAR(away.x, 0.0f, 1e-5f);
    EXPECT_NEAR(away.z, -10.0f, 1e-5f) << "away along the view";
}

TEST_F(PreviewWrestlerTest, TheCameraSurvivesALeaveAndAReturn) {
    // An odd angle can't come from turning in steps of 2 from 0, so finding it again means that it
    // was kept.
    E().Preview().Camera().yaw = 123.0f;
    E().Reenter();
    EXPECT_EQ(E().Preview().Camera().yaw, 123.0f);
}

// A superstar with a mask and a fourth head part, saved and built by the match loaders: the
// match wears the head the preview showed.
TEST_F(PreviewWrestlerTest, TheMatchBuildsTheSamePartListAsThePreview) {
    Dress(kMaleSet);
    WorkingWrestler& w = E().wrestler;
    ASSERT_NE(w.partModels[kMaskSlot], 0);
    ASSERT_NE(w.partModels[kFourthHeadPartSlot], 0);
    std::array<uint8_t, EditedSuperstarBlock::kBytes> image{};
    SlotDirectoryMirror mirror;
    mirror.Clear();
    // The block below reads record 3 out of the same image, so the slot number here and there must
    // agree.
    ASSERT_TRUE(SaveEditedSuperstar(w, mirror, 3, image, {2, 1, 1, 0, 0, 0}));
    const EditedSuperstarBlock block(image);

    MatchLoader loader(LoaderProfile{});
    WrestlerLoadRequest request;
    request.slot = 2;
    loader.FillEditedRequest(request, 2, block.Record(3));
    ASSERT_NE(request.partList, nullptr);
    EditPartList* preview = BuildEditPartList(E().Preview().PartCodes());
    // Each path of the two lists is compared as text, since the lists are separate allocations.
    for (int k = 0; k < EditPartList::kSlots; ++k) {
        EXPECT_STREQ(request.partList->modelPaths[k], preview->modelPaths[k]) << k;
        EXPECT_STREQ(request.partList->texturePaths[k], preview->texturePaths[k]) << k;
    }
    FreeEditPartList(preview);
    // The filled request is never handed to a slot, so the test has to free what it owns: the part
    // list, the body scales and the theme name. The cast is needed because the request holds the
    // list as const.
    FreeEditPartList(const_cast<EditPartList*>(request.partList));
    MemFree(request.bodyScales);
    MemFree(request.themeName);
}

}  // namespace
}  // namespace bex::test
