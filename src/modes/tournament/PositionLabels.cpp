// Who stands where in the next match: the bottom bar's controller labels and names, and the
// markers that flash where a player takes a position.
#include <algorithm>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/CheckedEditSave.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "modes/exhibition/SheetQuads.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Entrant bytes below this are roster ids, whose names come from the menu's headers. Of the bytes
// from 47 up, PositionName gives a name only to kEdited.
constexpr uint8_t kPositionLabelsRosterIds = 47;
constexpr float kLabelSize = 1.5f;
constexpr uint32_t kPositionLabelsWhiteColour = 0xFFFFFFFFu;
constexpr int kPulseFrames = 10;
// Must stay equal to kSideSelectionTaken in SideSelection.cpp: SideSelectFrame writes that value
// into abSideState and DrawSideMarkers tests for it here.
constexpr uint8_t kTaken = 30;

struct LabelPlace {
    float label, name, y;
};

// By kind and position.
constexpr int kKindPositions[TournamentScreen::kKinds] = {4, 6, 3, 4};
// Offsets in the bar's own space. The trailing empty places are never drawn, because
// kKindPositions ends the loops before them.
constexpr LabelPlace kLabelPlaces[TournamentScreen::kKinds][TournamentScreen::kPositions] = {
    {{-17, -9, 1}, {-17, -9, -1}, {17, 8, 1}, {17, 8, -1}, {}, {}},
    {{-17, -9, 1.6f}, {-17, -9, 0}, {-17, -9, -1.6f}, {17, 8, 1.6f}, {17, 8, 0}, {17, 8, -1.6f}},
    {{-8, 0, 1.6f}, {-17, -9, -1.6f}, {17, 8, -1.6f}, {}, {}, {}},
    {{-17, -9, 1.6f}, {17, 8, 1.6f}, {-17, -9, -1.6f}, {17, 8, -1.6f}, {}, {}},
};

struct MarkerPlace {
    float x, y;
};

// The same coordinates as kPlaces in SideSelection.cpp. A place changed in one table alone would
// make the marker flash away from the picture it belongs to.
constexpr MarkerPlace kMarkerPlaces[TournamentScreen::kKinds][TournamentScreen::kPositions] = {
    {{-5.5f, 2.7f}, {-3.5f, 2.7f}, {3.5f, -2}, {5.5f, -2}, {}, {}},
    {{-6.5f, 2.7f}, {-4.5f, 2.7f}, {-2.5f, 2.7f}, {2.5f, -2}, {4.5f, -2}, {6.5f, -2}},
    {{0, 3}, {-6.6f, -1}, {6.6f, -1}, {}, {}, {}},
    {{-5.9f, 3}, {5.9f, 3}, {-5.9f, -1}, {5.9f, -1}, {}, {}},
};

// Red, green, blue, yellow, cyan, magenta.
constexpr float kMarkerColours[TournamentScreen::kPositions][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                                                   {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};

constexpr SheetCell kMarkerCell{0.2f, 0.0f, 0.4f, 0.2f};

// The slot holds the player's number counted from 1, as SideSelectFrame stores it, so 2 reads
// "2P". Any value outside 1 to 4 reads "CPU".
const char* ControllerLabel(uint8_t controller) {
    constexpr const char* kPlayers[] = {"1P", "2P", "3P", "4P"};
    return controller >= 1 && controller <= 4 ? kPlayers[controller - 1] : "CPU";
}

}  // namespace

// Goes from the position to its entrant byte, and from the byte to a name. No value means that
// nobody stands there, and DrawPositionLabels then leaves out the controller label as well.
std::optional<std::string> TournamentScreen::PositionName(int position) const {
    const int d = PositionEntrant(position);
    if (d < 0 || d >= kEntrants) return std::nullopt;
    const uint8_t e = abEntrant[static_cast<size_t>(d)];
    if (e < kPositionLabelsRosterIds) return std::string(Frontend().menu.Header(e).DisplayName());
    if (e != kEdited) return std::nullopt;
    // The record was copied from the edit save as checked when it was read.
    return std::string(EditedSuperstarRecord(aEditedEntrant[static_cast<size_t>(d)]).Name());
}

// Draws in two passes, first all controller labels and then all names, because the two use
// different box widths. The VS letter is drawn on the early way out too.
void TournamentScreen::DrawPositionLabels() {
    GameMenu& menu = Frontend().menu;
    // The kind indexes the tables below, so an unknown kind has to leave before they are read.
    if (!menu.textRenderer || !pBottomBar || bKind >= kKinds) {
        DrawBarVsLetter();
        return;
    }
    MenuTextRenderer& text = *menu.textRenderer;
    Matrix bar;
    pBottomBar->GetMatrix(bar);
    const int n = kKindPositions[bKind];
    // Looked up once for both passes, so a label and its name are either both drawn or both left
    // out.
    std::array<std::optional<std::string>, kPositions> names;
    for (int i = 0; i < n; ++i)
        names[static_cast<size_t>(i)] = PositionName(i);
    text.Clear();
    text.SetBoxSize(15.5f, 2.0f);
    for (int i = 0; i < n; ++i) {
        if (!names[static_cast<size_t>(i)]) continue;
        const LabelPlace& place = kLabelPlaces[bKind][i];
        text.AddString(ControllerLabel(abSlotController[static_cast<size_t>(i)]),
                       Matrix::Translation(place.label, place.y, -0.1f) * bar, kLabelSize,
                       kPositionLabelsWhiteColour, MenuTextRenderer::kCentre);
    }
    text.SetBoxSize(12.0f, 2.0f);
    for (int i = 0; i < n; ++i) {
        const std::optional<std::string>& name = names[static_cast<size_t>(i)];
        if (!name) continue;
        const LabelPlace& place = kLabelPlaces[bKind][i];
        text.AddString(name->c_str(), Matrix::Translation(place.name, place.y, -0.1f) * bar,
                       kLabelSize, kPositionLabelsWhiteColour, MenuTextRenderer::kCentre);
    }
    text.Flush();
    DrawBarVsLetter();
}

// Runs after SideSelectFrame in the same frame, so a position taken just now starts to flash at
// once. Each player has its own pulse, and abSidePosition tells where it is drawn.
void TournamentScreen::DrawSideMarkers() {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = anQuad[kFlatQuad];
    TextureEntry* atlas = apTexture[kFaceAtlas];
    if (!device || !quad || bKind >= kKinds) return;
    GraphicsDevice& graphics = Engine().graphics;
    graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    graphics.SetAdditiveBlend();
    device->SetRenderState(RenderState::Lighting, 0);
    graphics.SetMaterial(aMaterial[kWhite]);
    device->SetTexture(0, atlas ? atlas->texture : nullptr);
    for (size_t k = 0; k < anSidePulse.size(); ++k) {
        int32_t& pulse = anSidePulse[k];
        if (abSideState[k] != kTaken) {
            // A player who steps back and takes a position again therefore gets a new flash from
            // the start.
            pulse = 0;
            continue;
        }
        const uint8_t p = abSidePosition[k];
        if (p >= kPositions) continue;
        if (pulse < kPulseFrames) {
            // The marker fades while it grows: pulse 0 gives strength 1 at scale 0.75, pulse 5
            // gives 0.5 at 1.0, and pulse 9 gives 0.1 at 1.2.
            const float f = 1.0f - 0.1f * static_cast<float>(pulse);
            const float* c = kMarkerColours[p];
            const MarkerPlace& place = kMarkerPlaces[bKind][p];
            const float s = 0.75f + 0.05f * static_cast<float>(pulse);
            // The sideways shift SideSelectFrame gives the pictures, -0.375 for the first player
            // to 0.375 for the fourth, so the flash sits on the player's own frame.
            const float x = place.x + 0.25f * (static_cast<float>(k) - 1.5f);
            if (WriteMenuQuad(quad, kMarkerCell, VertexColour(c[0] * f, c[1] * f, c[2] * f, f)))
                DrawSheetQuad(
                    quad, kMenuQuadFormat, kMenuQuadStride,
                    Matrix::Scaling(s, s, 0.75f) * Matrix::Translation(x, place.y, -80.3f));
        }
        // Stops at 10, where nothing more is drawn, so each taking flashes once.
        pulse = std::min(pulse + 1, kPulseFrames);
    }
    // The markers wrote their sheet cell and colour into the shared flat quad. It gets the whole
    // picture in white back, and alpha blending returns, for what is drawn next.
    WriteMenuQuad(quad, kWholePicture, kPositionLabelsWhiteColour);
    graphics.SetAlphaBlend();
}

}  // namespace bex
