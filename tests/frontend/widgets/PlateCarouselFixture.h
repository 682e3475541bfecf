#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"
#include "support/BootedGame.h"

namespace bex::test {

// A booted front end with a carousel drawing the sample's plate and cursor models on the
// recording device, the frame delta 1 and every pad idle.
class PlateCarouselTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelManager& models = Engine().models;
        const float scale = models.modelScale;
        models.modelScale = 0.106f;
        plate_ = LoadFML("Menu\\p_menu.fml", "Menu\\", ModelFlag::kNoTextures);
        models.modelScale = 1.06f;
        cursor_ = LoadFML("Menu\\cursor2.fml", "Menu\\", 0);
        models.modelScale = scale;
        ASSERT_NE(plate_, nullptr);
        ASSERT_NE(cursor_, nullptr);
        carousel.artSource = [this] { return PlateCarouselArt{plate_, cursor_, nullptr}; };
        Shell().frame.delta = 1.0f;
        Shell().sound.requestLog = &sounds;
        Hold(MenuInput::kNone);
    }
    void TearDown() override {
        Shell().sound.requestLog = nullptr;
        carousel.Release();
        Engine().models.FreeFML(plate_);
        Engine().models.FreeFML(cursor_);
    }

    // Every pad reports the direction (and holds the buttons) until told otherwise.
    void Hold(int8_t direction, uint32_t buttons = 0) {
        for (int pad = 0; pad < MenuInput::kPads; ++pad) {
            Frontend().menuInput.menuDirection[static_cast<size_t>(pad)] = direction;
            Shell().pads.Pad(pad).held[0] = buttons;
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            carousel.Frame();
    }
    // A carousel of count plates whose selection stands on the plate at the row.
    void Select(int count, int current, int row) {
        carousel.SetPlateCount(count);
        carousel.current = static_cast<int8_t>(current);
        carousel.currentRow = static_cast<int8_t>(row);
    }
    int ScrollCues() const {
        int cues = 0;
        for (const SoundManager::Request& request : sounds)
            cues += request.kind == SoundManager::Request::Kind::kEffect && request.number == 64;
        return cues;
    }
    // The draws and the depth clears since the mark, in order: 'D' a model strip, 'A' an arrow,
    // 'C' a depth clear.
    std::string Events(size_t mark) {
        std::string events;
        const std::vector<std::string>& log = booted.Device().Log();
        for (size_t i = mark; i < log.size(); ++i) {
            if (log[i].starts_with("DrawIndexedPrimitive")) events += 'D';
            if (log[i].starts_with("DrawPrimitive ")) events += 'A';
            if (log[i].starts_with("Clear")) events += 'C';
        }
        return events;
    }
    size_t LogMark() { return booted.Device().Log().size(); }
    size_t DrawMark() { return booted.Device().Draws().size(); }

    BootedGame booted;
    PlateCarousel carousel;
    std::vector<SoundManager::Request> sounds;

private:
    ModelData* plate_ = nullptr;
    ModelData* cursor_ = nullptr;
};

inline void ExpectNear(const Matrix& actual, const Matrix& expected, float tolerance,
                       const std::string& what) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual(r, c), expected(r, c), tolerance) << what << " [" << r << c << "]";
    }
}

// A plate resting in its row: the row's height, then the list pose.
inline Matrix InRow(float y) {
    return Matrix::Translation(0.0f, y, 0.0f) * PlateListPose();
}

}  // namespace bex::test
