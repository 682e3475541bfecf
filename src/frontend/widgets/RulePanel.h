#pragma once
#include <array>
#include <cstdint>

#include "common/Matrix.h"
#include "frontend/draw/LitQuadVertex.h"
#include "frontend/widgets/RuleValues.h"
#include "platform/RenderRecords.h"
#include "platform/RenderTypes.h"

namespace bex {

struct TextureEntry;

// The match-rule editor drawn inside a window frame: eight rows, each a name and its choices,
// the chosen value in the selected style, the others unselected, fixed rows locked. The owner
// sets the current row and draws the row highlight.
class RulePanel {
public:
    static constexpr char kTextureName[] = "Menu\\ruletex";
    static constexpr int kSlots = 28;
    static constexpr int kLocks = 10;
    // Driving pads 4 and above follow the active pad; -1 takes no input.
    static constexpr int8_t kActivePad = 4;
    static constexpr int8_t kNoPad = -1;
    static constexpr int kSelectCue = 9;
    static constexpr uint32_t kVertexFormat = kLitQuadVertexFormat;
    // Message m of a choice is selected; m + 11 unselected, m + 22 locked.
    static constexpr int kUnselected = 11;
    static constexpr int kLocked = 22;
    static constexpr int kFirstUnselected = 19;
    static constexpr int kLastUnselected = 29;

    using Vertex = LitQuadVertex;
    static constexpr uint32_t kTabBytes = 4 * sizeof(Vertex);

    RulePanel() = default;
    ~RulePanel();
    RulePanel(const RulePanel&) = delete;
    RulePanel& operator=(const RulePanel&) = delete;

    // Values 0, 1, 1, 1, 1, 1, 1, 1, the tab picture and its buffer, nothing locked, pad 4.
    // False when the picture or the buffer is missing; the panel draws without them.
    bool Init();
    void Release();
    void SetValues(const RuleValues& in) { values = in; }
    void GetValues(RuleValues& out) const { out = values; }
    void SetRow(int row) { currentRow = static_cast<int8_t>(row); }
    void SetPlayer(int pad) { drivingPad = static_cast<int8_t>(pad); }
    void LockAllRows() { rowLocks.fill(1); }

    // Takes input when asked, then draws every label under the world matrix.
    void Draw(const Matrix& world, bool input);
    // The top-left cell of the rule texture on the window's tab.
    void DrawTabPicture(const Matrix& tab);

    // One step of the current row on a fresh left or right press of the input pad.
    void HandleInput();
    // The message of every slot for the values. When row 0 is hardcore this also writes 0 into
    // rows 2 and 6, so that a read after a draw never gives a count-out or a disqualification
    // together with hardcore rules.
    void BuildLabels();
    // labelX and labelY for a slot 0..27; other slots leave them as they are.
    void PlaceLabel(int slot);

    RuleValues values{};
    TextureEntry* tabTexture = nullptr;
    uint32_t tabBuffer = 0;
    Material tabMaterial;
    float labelX = 0.0f;
    float labelY = 0.0f;
    int8_t currentRow = 0;
    std::array<uint8_t, kLocks> rowLocks{};
    std::array<int32_t, kSlots> labelMessages{};
    int8_t inputPad = 0;
    int8_t drivingPad = kActivePad;

private:
    // Depth by the depth-surface flag, no culling, alpha blending, lighting by its switch.
    void ApplyRenderState();
    bool Locked(int row) const { return rowLocks[static_cast<size_t>(row)] != 0; }
};

static_assert(sizeof(RulePanel::Vertex) == 32);

}  // namespace bex
