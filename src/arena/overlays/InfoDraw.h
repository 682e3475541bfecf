#pragma once
#include <cstdint>

#include "common/Matrix.h"
#include "match/flow/OverlayStage.h"
#include "platform/RenderTypes.h"

namespace bex {

struct FchTable;
struct TextureEntry;

// The referee's calls as banners that zoom in at the middle of the screen, with the counts.
// Drawn in 3D with the object's own camera, independent of the match camera.
class InfoDraw : public InfoDrawStage {
public:
    static constexpr const char* kTablePath = "PellwickFiles\\Fda\\InfoDraw.fda";
    static constexpr const char* kTextureName = "Pellwick\\InfoDraw";
    // 24-byte vertices (position, colour, u v), four a quad, drawn as fans.
    static constexpr uint32_t kVertexFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
    static constexpr uint32_t kStride = 24;
    // Quads 0..20: the digits 0-9, then the banners.
    static constexpr uint32_t kQuads = 21;
    static constexpr uint32_t kRows = 4 * kQuads;
    // Banner kinds: the quad each banner draws (18 is unused).
    static constexpr int32_t kPinCount = 10;
    static constexpr int32_t kFall = 11;
    static constexpr int32_t kNearFall = 12;
    static constexpr int32_t kCountOut = 13;
    static constexpr int32_t kDisqualification = 14;
    static constexpr int32_t kSubmission = 15;
    static constexpr int32_t kRopeBreak = 16;
    static constexpr int32_t kStart = 17;
    static constexpr int32_t kTimeUp = 19;
    static constexpr int32_t kRunIn = 20;
    static constexpr int32_t kBannerTime = 100;
    static constexpr uint32_t kPinColour = 0xFFFF0000u;
    static constexpr uint32_t kCountOutColour = 0xFF7F7FFFu;

    // The texture (optional), the camera, the table, the vertex buffer; then Reset. False
    // (with one line naming the file) when the table is missing or cannot be drawn.
    bool Load();
    // Load's steps after the table is read; path only names the file in the messages.
    bool LoadTable(const FchTable& table, const char* path);
    // Gives back the texture and the vertex buffer.
    void Release();

    void Show() override;
    void Frame() override;
    void Draw() override;
    void Reset() override;

    // Flies the numbers for a phase of 0..59 ticks; only the first 20 move them.
    void AnimateDigits(int phase);
    // Zoom, fade and shake of the banner of `kind` by the timer.
    void AnimateBanner();
    // One or two digits with the matrix as world transform; other numbers draw nothing.
    void DrawNumber(int number, const Matrix& matrix, uint32_t colour);

    TextureEntry* texture = nullptr;
    uint32_t vertexBuffer = 0;
    Matrix firstDigit;
    Matrix secondDigit;
    Matrix banner;
    Matrix view;
    Matrix projection;
    int32_t timer = 0;
    int32_t kind = 0;
    float countCopy = 0.0f;
    uint8_t runIn = 0;
    // The referee bits of the last frame, to see which newly turned on.
    struct LastSeen {
        uint8_t pinState = 0;
        uint8_t countOutState = 0;
        uint8_t dqDisplay = 0;
        uint8_t submissionDisplay = 0;
        uint8_t ropeBreakDisplay = 0;
        uint8_t startState = 0;
        uint8_t timeState = 0;
    };
    LastSeen last;

private:
    uint8_t* LockQuad(int32_t quad);
    void UnlockQuad();
    void SetQuadColour(int32_t quad, uint32_t colour);
    // Moves the quad's left vertices to x0 and its right ones to x1.
    void SetQuadSpan(int32_t quad, float x0, float x1);
    void DrawQuad(int32_t quad);
    void DrawBanner();
};

// Whole ticks of a count, bounded so that any float converts: floor(count).
int WholeCount(float count);
// The number phase of a count: (floor(count) + 20) mod 60.
int DigitPhase(float count);

}  // namespace bex
