/*
 * Draws the editor's preview wrestler in a preset body and compares the profile menu with a golden
 * picture. The test writes the preset straight into the working wrestler, so the preview has to be
 * rebuilt before the picture is taken.
 */
#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "editor/WrestlerEditor.h"
#include "editor/preview/PreviewWrestler.h"
#include "editor/superstar/AppearanceData.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

class GlEditorPreview : public GlFrontEnd {};

// A new superstar's profile menu at its hold, wearing the first female preset body, with the
// preview turned 30 degrees.
TEST_F(GlEditorPreview, ProfileHoldWithTheFemalePreviewTurned) {
    WrestlerEditor& editor = EnterScreen<WrestlerEditor>(GameMenu::kEditor);
    HoldClock(editor.mainTimeline.now, 120.0f);
    Confirm();
    HoldClock(editor.CategoryClock(EditorCategory::kProfile).now, 20.0f);
    WorkingWrestler& w = editor.wrestler;
    const AppearancePresetRow& row = EditLists::AppearancePreset(editor.lists.femalePresets, 0);
    w.bodyGender = 2;
    w.partModels = row.models;
    w.partTextures = row.textures;
    // The preset row lists its colours by part slot but the wrestler keeps them in item blocks, so
    // PartSlotItemBlock gives the block for each slot. Models and textures are copied whole.
    for (int slot = 0; slot < kAppearancePartSlots; ++slot)
        w.itemBlocks[static_cast<size_t>(PartSlotItemBlock(slot))].colour =
            row.colours[static_cast<size_t>(slot)];
    editor.Preview().Rebuild();
    ASSERT_TRUE(editor.Preview().Loaded());
    editor.Preview().Camera().yaw = 30.0f;
    for (int i = 0; i < 12; ++i)
        g_.menu.Frame();
    ExpectGolden("editor_profile_preview", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
