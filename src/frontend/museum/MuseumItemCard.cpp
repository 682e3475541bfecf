#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "arena/ArenaObjects.h"
#include "common/MathConstants.h"
#include "frontend/FrontendObjects.h"
#include "frontend/museum/MuseumScreen.h"
#include "frontend/text/MenuTextRenderer.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kMuseumItemCardColumns = 4;
constexpr int kIconCells = 16;
constexpr float kIconCell = 1.0f / 16.0f;
// Cell (15, 15) stands for a locked item.
constexpr int kLockedIcon = 255;
constexpr MuseumScreen::Cell kMarker{0.0f, 0.8125f, 0.5390625f, 1.0f};
constexpr float kGradeV0 = 0.3359375f;
constexpr float kGradeV1 = 0.4375f;
// Left and right u of each symbol, indexed directly by the Grade value. The eight entries cover
// six letter grades and two marks, so their order must follow the enum.
constexpr float kGradeU[8][2] = {
    {0.0f, 0.09375f},        {0.1015625f, 0.203125f},  {0.2109375f, 0.3046875f},
    {0.3046875f, 0.390625f}, {0.3984375f, 0.4921875f}, {0.5f, 0.578125f},
    {0.5859375f, 0.6875f},   {0.6953125f, 0.796875f},
};
// Two lids share one header name; the museum tells them apart.
constexpr int kFirstLid = 76;
constexpr int kSecondLid = 160;

// Takes alpha from 0 to 1, and rgb must leave the top byte clear. An alpha of 0.5 with 0xFF8080
// gives 0x7FFF8080.
uint32_t CardColour(float alpha, uint32_t rgb) {
    return static_cast<uint32_t>(std::trunc(255.0f * alpha)) << 24 | rgb;
}

MuseumScreen::Cell IconCell(int id) {
    const auto u = static_cast<float>(id % kIconCells) * kIconCell;
    const auto v = static_cast<float>(id / kIconCells) * kIconCell;
    return {u, v, u + kIconCell, v + kIconCell};
}

}  // namespace

std::string MuseumScreen::ItemName(int id, const ItemHeader& header) {
    if (id == kFirstLid) return "Trashcan Lid 1";
    if (id == kSecondLid) return "Trashcan Lid 2";
    // The name field may be full with no terminator, so the length is bounded by the size of the
    // field.
    return {header.displayName.data(),
            strnlen(header.displayName.data(), header.displayName.size())};
}

ItemHeaderSlot* MuseumScreen::ItemSlot(int id) const {
    ItemManager& items = Arena().items;
    const uint8_t index = items.FindHeader(id);
    // An id with no header falls back to header 0, as in LoadItemModel, so card and model agree.
    // Callers still check for null.
    return items.HeaderSlot(index == ItemManager::kNoHeader ? 0 : index);
}

void MuseumScreen::DrawItemGrid(int pageNumber) {
    const Matrix grid = WindowMatrix(kGridWindow);
    const float fade = PageFadeAlpha();
    const int count = ItemCount();
    SetFlatStates(false);
    TextureEntry* icons = Frontend().lists.ItemIconSheet();
    auto place = [&](int i) {
        return Matrix::Translation(3.5f * static_cast<float>(i % kMuseumItemCardColumns) - 5.25f,
                                   8.0f - 3.65f * static_cast<float>(i / kMuseumItemCardColumns),
                                   0.0f) *
               grid;
    };
    for (int i = 0; i < kPageCells; ++i) {
        const int id = kPageCells * pageNumber + i;
        // The last page may be partly filled; the cells past the last item stay empty.
        if (id >= count) break;
        const Cell cell = IsItemUnlocked(id) ? IconCell(id) : IconCell(kLockedIcon);
        DrawUnit(icons, cell, CardColour(fade, 0xFFFFFF),
                 Matrix::Scaling(1.75f, 1.75f, 1.0f) * place(i));
    }

    float& angle = Frontend().museum.markerAngle;
    angle += 4.0f * Shell().frame.delta;
    if (angle >= 360.0f) angle -= 360.0f;
    // Swings between 1/6 and 5/6, so the marker never vanishes or turns solid. At 4 degrees a
    // tick, one cycle takes 90 ticks.
    const float pulse = std::sin(angle * kRadiansPerDegree) / 3.0f + 0.5f;
    const Matrix turn =
        Matrix::Scaling(2.875f, 1.0f, 1.0f) * Matrix::RotationZ(30.0f * kRadiansPerDegree);
    // Markers get a pass of their own, after the icons, so no icon is drawn over a marker.
    for (int i = 0; i < kPageCells; ++i) {
        const int id = kPageCells * pageNumber + i;
        if (id >= count) break;
        if (!IsItemUnlocked(id) || IsItemSeen(id)) continue;
        DrawUnit(pictures[kPartsPicture], kMarker, CardColour(pulse * fade, 0xFF8080),
                 turn * place(i));
    }
}

void MuseumScreen::DrawGrade(Grade grade, const Matrix& world, float alpha) {
    SetFlatStates(false);
    const Cell cell{kGradeU[grade][0], kGradeV0, kGradeU[grade][1], kGradeV1};
    DrawQuad(pictures[kGradePicture], cell,
             CardColour(alpha, grade == kGradeS ? 0xFFFF00 : 0xFFFFFF), -0.5f, 0.5f, 0.5f, -0.5f,
             world);
}

void MuseumScreen::DrawItemCard() {
    const Matrix list = WindowMatrix(kListWindow);
    float f = 1.0f;
    // The card fades out to step 10 and back in: step 3 gives 0.7, step 10 gives 0, step 15 gives
    // 0.5. StepItem changes itemCursor on reaching 10, so the text is swapped while invisible.
    if (itemClock == 100.0f && !PageMoveAtRest())
        f = 0.1f * static_cast<float>(std::abs(10 - PageMoveStep()));
    DrawCardBar(13.0f, 1.0f, Matrix::Translation(0.0f, 4.0f, -0.005f) * list, f);
    // The labels and grades below use these same three heights; move them together.
    for (float y : {0.0f, -2.0f, -4.0f})
        DrawCardBar(13.0f, 1.0f, Matrix::Translation(0.0f, y, -0.005f) * list, f);

    const int id = itemCursor;
    // Returning after the bars leaves an empty card for a locked item or a cell without one.
    if (!IsItemUnlocked(Entry()) || !IsItemUnlocked(id) || id >= ItemCount()) return;
    const ItemHeaderSlot* header = ItemSlot(id);
    MenuTextRenderer* labels = Frontend().menu.textRenderer.get();
    if (!header || !labels) return;
    const uint32_t white = CardColour(f, 0xFFFFFF);
    labels->SetBoxSize(7.0f, 1.2f);
    for (const auto& [label, y] :
         {std::pair{"ATTACK", 0.0f}, std::pair{"EFFECTIVENESS", -2.0f}, std::pair{"DQ", -4.0f}}) {
        labels->AddString(label, Matrix::Translation(-3.0f, y, -0.01f) * list, 1.2f, white,
                          MenuTextRenderer::kCentre);
    }
    labels->SetBoxSize(13.0f, 2.0f);
    const std::string name = ItemName(id, header->header);
    labels->AddString(name.c_str(), Matrix::Translation(0.0f, 4.0f, -0.005f) * list, 1.5f, white,
                      MenuTextRenderer::kCentre);
    DrawGrade(AttackGrade(header->header.power), Matrix::Translation(3.0f, 0.0f, -0.01f) * list, f);
    DrawGrade(EffectivenessGrade(header->header.hitValue),
              Matrix::Translation(3.0f, -2.0f, -0.01f) * list, f);
    // Only a ruleMarker of 1 earns the O; every other value shows the X.
    DrawGrade(header->header.ruleMarker == 1 ? kMarkO : kMarkX,
              Matrix::Translation(3.0f, -4.0f, -0.01f) * list, f);
}

}  // namespace bex
