#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "editor/WrestlerEditor.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The editor on the sample install with the background movies off.
class GlEditor : public GlFrontEnd {};

TEST_F(GlEditor, CreateOrEditChoiceAtItsHold) {
    WrestlerEditor& editor = EnterScreen<WrestlerEditor>(GameMenu::kEditor);
    HoldClock(editor.mainTimeline.now, 120.0f);
    ExpectGolden("editor_create_or_edit", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
