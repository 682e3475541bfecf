#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SuperstarFaceFixture.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "shell/memory/HandleTable.h"

namespace bex::test {

// The cache name of a loaded picture, "" for none.
inline std::string NameOf(const TextureEntry* picture) {
    if (!picture) return "";
    const HandleNode* node = Shell().app.textures.FindById(picture->id);
    return node && node->Name() ? node->Name() : "?";
}

// A booted front end with an initialised picture panel over a five-id list, frame delta 1,
// pads idle and every superstar unlocked.
class RosterPicturePanelTest : public SuperstarFaceTest {
protected:
    static constexpr uint8_t kPad = 0;
    static constexpr float kWidth = 8.0f;
    static constexpr float kHeight = 10.0f;

    void SetUp() override {
        SuperstarFaceTest::SetUp();
        baseRefs = PictureRefs();
        ASSERT_TRUE(panel.Init());
        panel.SetCount(static_cast<int>(ids.size()));
        panel.Open(kWidth, kHeight, ids.data());
    }
    void TearDown() override {
        panel.Release();
        SuperstarFaceTest::TearDown();
    }

    // One frame of the panel with the pad holding the direction.
    void Frame(int8_t direction = MenuInput::kNone, uint8_t pad = kPad) {
        Hold(direction);
        panel.Frame(0, 0, 0, 0, 0, 0, 1.0f, pad);
        Hold(MenuInput::kNone);
    }
    void FinishFlip() {
        for (int frame = 0; frame < 20 && panel.fFlip != 0.0f; ++frame)
            Frame();
    }
    RecordingDevice& Device() { return booted.Device(); }
    // References the texture cache holds to large superstar pictures.
    static int PictureRefs() {
        int refs = 0;
        Shell().app.textures.ForEach([&refs](HandleNode& node) {
            const std::string name = node.Name() ? node.Name() : "";
            const bool picture = (!name.empty() && name[0] >= '0' && name[0] <= '9') ||
                                 name.rfind("edit_picture", 0) == 0;
            if (picture)
                refs += static_cast<int>(reinterpret_cast<TextureEntry*>(node.value)->refCount);
        });
        return refs;
    }
    // The panel holds exactly the pictures of its index and the two ids around it.
    void ExpectWindow(const std::string& what) const {
        const int count = panel.bCount;
        const int index = panel.bIndex;
        auto nameOfId = [&](int i) {
            TextureEntry* picture = RosterPicturePanel::LoadPicture(
                panel.abIds[static_cast<size_t>((i + count) % count)]);
            const std::string name = NameOf(picture);
            Engine().textures.ReleaseTexture(picture);
            return name;
        };
        EXPECT_EQ(NameOf(panel.pCurrent), nameOfId(index)) << what;
        EXPECT_EQ(NameOf(panel.pNext), nameOfId(index + 1)) << what;
        EXPECT_EQ(NameOf(panel.pPrevious), nameOfId(index - 1)) << what;
        EXPECT_EQ(PictureRefs() - baseRefs, 3) << what;
    }

    std::vector<uint8_t> ids = {3, 47, 100, 12, 30};
    RosterPicturePanel panel;
    int baseRefs = 0;
};

}  // namespace bex::test
