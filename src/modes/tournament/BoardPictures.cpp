// The faces on the bracket board: the entrants while they are placed, the nodes' pictures in
// their boxes and the blinking highlight of the current match.
#include <cmath>
#include <numbers>

#include "engine/EngineObjects.h"
#include "frontend/draw/ScreenQuads.h"
#include "modes/tournament/BoardLayout.h"
#include "modes/tournament/TournamentKinds.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kBoardPicturesDegrees = std::numbers::pi_v<float> / 180.0f;
// An id that stands for the badge instead of an entrant; DrawEntrantPicture swaps it for a fixed
// cell of another atlas entry.
constexpr uint8_t kBadge = 254;
constexpr uint8_t kBadgeAtlasId = 100;
constexpr SheetCell kBadgeCell{0.4f, 0.2f, 0.6f, 0.4f};
constexpr uint8_t kFirstSpecialId = 100;
constexpr uint32_t kWhiteColour = 0xFFFFFFFFu;
constexpr uint32_t kGreyColour = 0xFF808080u;
// In front of the boxes: the editing's pictures, a badge over its member, the highlight.
constexpr float kEntrantDepth = -60.02f;
// Added before the board's matrix, so the badge is lifted along the board's own depth axis and
// stays over its member while the board is turned.
constexpr float kBadgeNearer = -0.01f;
constexpr float kHighlightDepth = -60.03f;
// Has to match the last threshold in PopInScale: a smaller value would stop a picture before it
// reaches full height.
constexpr float kPopDone = 10.0f;

// Both filters of stage 0 linear while the faces are drawn, as they were afterwards.
class LinearFaces {
public:
    // Both filters are read before either is changed, so the destructor can put back what the
    // caller had.
    explicit LinearFaces(RenderDevice& device)
        : device_(device),
          mag_(device.GetTextureStageState(0, TextureStageState::MagFilter)),
          min_(device.GetTextureStageState(0, TextureStageState::MinFilter)) {
        const auto linear = static_cast<uint32_t>(TextureFilter::Linear);
        device_.SetTextureStageState(0, TextureStageState::MagFilter, linear);
        device_.SetTextureStageState(0, TextureStageState::MinFilter, linear);
    }
    ~LinearFaces() {
        device_.SetTextureStageState(0, TextureStageState::MagFilter, mag_);
        device_.SetTextureStageState(0, TextureStageState::MinFilter, min_);
    }
    // A copy would restore the filters a second time, at the end of its own life, so copying is
    // ruled out.
    LinearFaces(const LinearFaces&) = delete;
    LinearFaces& operator=(const LinearFaces&) = delete;

private:
    RenderDevice& device_;
    uint32_t mag_;
    uint32_t min_;
};

}  // namespace

// Bytes outside the table give kEmpty, which DrawEntrantPicture ignores, so callers need no range
// check of their own. An edited entrant takes its picture from its record, found by the same index
// in aEditedEntrant.
uint8_t TournamentScreen::EntrantPictureId(int byte) const {
    if (byte < 0 || byte >= kEntrants) return kEmpty;
    const size_t i = static_cast<size_t>(byte);
    if (abEntrant[i] != kEdited) return abEntrant[i];
    return EditedSuperstarRecord(aEditedEntrant[i]).PictureId();
}

// Writes the one shared face quad and draws it at once, because the next call overwrites its
// contents. The filters are put back on return, but lighting is left off and blending on, so lit
// drawing that follows must set its own states.
void TournamentScreen::DrawEntrantPicture(uint8_t id, const Matrix& matrix) {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = anQuad[kFaceQuad];
    if (id == kEmpty || !device || !quad || !pRingA) return;
    FaceRect face;
    pRingA->GetFaceAtlas(id == kBadge ? kBadgeAtlasId : id, face);
    SheetCell cell{face.left, face.top, face.right, face.bottom};
    uint32_t colour = kWhiteColour;
    // The badge is tested first because its id of 254 also lies above kFirstSpecialId and would
    // otherwise be drawn in grey.
    if (id == kBadge) {
        cell = kBadgeCell;
    } else if (id >= kFirstSpecialId) {
        colour = kGreyColour;
    }
    // The square is 2 wide and 2 high, shifted 0.1 right and 0.05 down from the centre. Its width
    // equals the spacing of unit members, so neighbouring faces touch without overlapping.
    if (!WriteColouredRect(quad, -0.9f, 0.95f, 1.1f, -1.05f, colour, cell)) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    LinearFaces filters(*device);
    DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride, matrix);
}

// The members of a unit are consecutive entrant bytes: in kind 0, unit 5 holds bytes 10 and 11.
// The range check looks at the first byte only, so it relies on entrantBytes being a whole number
// of units.
void TournamentScreen::DrawUnitPictures(int unit, const Matrix& matrix) {
    const TournamentKind* kind = FindTournamentKind(bKind);
    const int members = board::UnitMembers(bKind);
    if (!kind || members < 2 || unit < 0 || unit * members >= kind->entrantBytes) return;
    for (int member = 0; member < members; ++member) {
        const int byte = unit * members + member;
        if (abEntrant[static_cast<size_t>(byte)] == kEmpty) continue;
        DrawEntrantPicture(
            EntrantPictureId(byte),
            Matrix::Translation(board::MemberOffset(bKind, member), 0.0f, 0.0f) * matrix);
    }
    // The badge goes on the last member, at x 1 in kind 0 and x 2 in kind 1, and is drawn after
    // the faces so that it blends over them.
    const float second = board::MemberOffset(bKind, members - 1);
    DrawEntrantPicture(kBadge, Matrix::Translation(second, 0.0f, kBadgeNearer) * matrix);
}

void TournamentScreen::DrawEntrantPictures() {
    const TournamentKind* kind = FindTournamentKind(bKind);
    if (kind) {
        const int members = board::UnitMembers(bKind);
        const Matrix placed = BoardMatrix(kEntrantDepth);
        for (int byte = 0; byte < kind->entrantBytes; ++byte) {
            const BoardPlace p = board::PopInScale(afEntrantPop[static_cast<size_t>(byte)]);
            const BoardPoint slot = board::EntrantSlot(bKind, byte);
            // Scaling comes first in the product, so a picture grows about its own centre; after
            // the translation it would also drift away from the board's origin.
            const Matrix scale = Matrix::Scaling(p.x, p.y, p.z);
            DrawEntrantPicture(EntrantPictureId(byte),
                               scale * Matrix::Translation(slot.x, slot.y, 0.0f) * placed);
            // The badge shares the last member's scale and therefore pops in together with that
            // face.
            if (members > 1 && byte % members == members - 1)
                DrawEntrantPicture(
                    kBadge, scale * Matrix::Translation(slot.x, slot.y, kBadgeNearer) * placed);
        }
    }
    // Pops advance once per call, after drawing, so calling this twice in a frame doubles their
    // speed. A pop of 0 stays put: the animation starts only when a positive value is stored.
    for (float& pop : afEntrantPop) {
        if (pop > 0.0f && pop < kPopDone) pop += Shell().frame.delta;
    }
}

void TournamentScreen::DrawNodePictures() {
    DrawBoardPictures(0, 0);
}

// Nodes from skipFirst up to but not including skipEnd are left out, so equal bounds such as 0, 0
// skip nothing. With resultHeights the pictures are squeezed vertically about their box centres by
// ResultNodeHeight.
void TournamentScreen::DrawBoardPictures(int skipFirst, int skipEnd, bool resultHeights) {
    const TournamentKind* kind = FindTournamentKind(bKind);
    if (!kind) return;
    const Matrix placed = BoardMatrix(board::kDepth);
    for (int node = 0; node < kind->nodes; ++node) {
        const uint8_t held = abNode[static_cast<size_t>(node)];
        if ((node >= skipFirst && node < skipEnd) || held == kEmpty) continue;
        const BoardPoint box = board::NodeBox(bKind, node);
        const float h = resultHeights ? ResultNodeHeight(node) : 1.0f;
        const Matrix at =
            Matrix::Scaling(1.0f, h, 1.0f) * Matrix::Translation(box.x, box.y, 0.0f) * placed;
        // A node holds a unit number in kinds 0 and 1 but an entrant byte in the others, so the
        // same value leads to different entrants depending on the kind.
        if (bKind < 2) {
            DrawUnitPictures(held, at);
        } else {
            DrawEntrantPicture(EntrantPictureId(held), at);
        }
    }
}

void TournamentScreen::DrawMatchHighlight(int tick) {
    const TournamentKind* kind = FindTournamentKind(bKind);
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = anQuad[kLitQuad];
    if (!kind || !device || !quad || cMatch < 0 || cMatch >= kind->matches) return;
    if (!WriteLitQuad(quad, -1.0f, 1.0f, 1.0f, -1.0f, kWholePicture)) return;
    GraphicsDevice& graphics = Engine().graphics;
    Material& material = aMaterial[kWhite];
    // Ten ticks make one blink, since 36 * 10 is a full turn. Alpha stays between 0 and 0.5: tick
    // 0 gives 0.25, tick 2 about 0.49 and tick 7 about 0.01.
    const float alpha =
        (std::sin(36.0f * static_cast<float>(tick) * kBoardPicturesDegrees) + 1.0f) / 4.0f;
    material.diffuse.a = material.ambient.a = material.specular.a = alpha;
    graphics.SetMaterial(material);
    device->SetTexture(0, nullptr);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    // The highlight is blended, so it must not write depth, or its nearly invisible phase could
    // still hide things drawn behind it later.
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    graphics.SetAlphaBlend();
    const Matrix placed = BoardMatrix(kHighlightDepth);
    const int members = board::UnitMembers(bKind);
    for (int p = 0; p < kind->k; ++p) {
        // A match's boxes are consecutive nodes: with k at 2, match 5 lights nodes 10 and 11.
        const BoardPoint box = board::NodeBox(bKind, kind->k * cMatch + p);
        for (int member = 0; member < members; ++member) {
            const float x = box.x + (members > 1 ? board::MemberOffset(bKind, member) : 0.0f);
            DrawSheetQuad(quad, kVsQuadFormat, kVsQuadStride,
                          Matrix::Translation(x, box.y, 0.0f) * placed);
        }
    }
    // The white material is shared, so its alpha goes back to 1 here; otherwise its next user
    // would inherit the blink.
    material.diffuse.a = material.ambient.a = material.specular.a = 1.0f;
    graphics.SetMaterial(material);
    device->SetRenderState(RenderState::ZWriteEnable, graphics.DepthSurfaceBound() ? 1 : 0);
}

}  // namespace bex
