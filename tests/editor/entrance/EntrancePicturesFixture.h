#pragma once
#include <string>

#include "editor/EditorFixture.h"
#include "editor/entrance/EntranceCategory.h"
#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex::test {

// The editor at the profile menu, its entrance bytes cleared, with the helpers to put an
// entrance page's state in place and to tell which sample picture a slot holds.
class EntrancePicturesFixture : public EditorFixture {
protected:
    using EditorFixture::EditorFixture;

    void SetUp() override {
        EditorFixture::SetUp();
        ASSERT_TRUE(ToProfileMenu());
        E().wrestler.entranceBytes.fill(0);
        Unlock(true);
    }

    // The four superstars that lock list items.
    static void Unlock(bool all) { Shell().settings.Image().rankWord = all ? 0xFFFF : 0; }

    void Page(int page, int row = 0, int listPage = 0, int column = 0) {
        E().EntrancePage() = static_cast<uint8_t>(page);
        E().slotCursor = static_cast<int8_t>(row);
        E().listPage = static_cast<uint8_t>(listPage);
        E().Entrances().SetColourColumn(static_cast<uint8_t>(column));
    }

    // The slot holds the texture of that stem ("prev_pic3_12" of
    // "Menu\EntPrev\sample\prev_pic3_12").
    ::testing::AssertionResult Holds(WrestlerEditor::Texture slot, const std::string& stem) {
        const TextureEntry* held = E().textures[slot];
        const TextureEntry* wanted = Engine().textures.FindTexture(stem);
        if (wanted && held == wanted) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the slot does not hold " << stem << (wanted ? "" : " (not loaded)");
    }
};

}  // namespace bex::test
