#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/Matrix.h"

namespace bex {

class BitmapFont;
struct FchTable;
struct TextureEntry;

// A caption space vertex, the row of Superimpose.fda and of the caption strips.
struct PlateVertex {
    float x = 0, y = 0, z = 0;
    uint32_t colour = 0;
    float u = 0, v = 0;
};
// A pre-transformed vertex, the row of Interference.fda.
struct PromptVertex {
    float x = 0, y = 0, z = 0, rhw = 0;
    uint32_t colour = 0;
    float u = 0, v = 0;
};
// A row of SIAnim.fda: the steps apply on every tick up to the end tick; a negative end tick
// closes a track.
struct SiAnimRow {
    int32_t endTick = 0;
    float xStep = 0, yStep = 0, xScaleStep = 0, yScaleStep = 0, xTurn = 0, yTurn = 0;
};

// Caption flag word bits.
namespace CaptionFlag {
constexpr uint32_t kShown = 0x01;
constexpr uint32_t kAnimating = 0x02;
constexpr uint32_t kStayShown = 0x10;
constexpr uint32_t kFlyingOut = 0x20;
}  // namespace CaptionFlag

// The name captions of an entrance scene: a plate of nine quads that flies in and out with the
// superstar's name (one or two lines) and a faction caption, in a small 3D space of its own; and
// the blinking run-in prompt. The scene player makes every call.
class Superimpose {
public:
    static constexpr int kPieces = 10;
    static constexpr int kPlateQuads = 9;
    static constexpr int kPlateRows = 4 * kPlateQuads;
    static constexpr int kPromptRows = 16;
    static constexpr int kFlyInTracks = 10;
    static constexpr int kFlyOutTracks = 6;
    static constexpr int kStrips = 3;
    static constexpr int kFactionStrip = 0;
    static constexpr int kNameStrip = 1;
    static constexpr int kSecondLineStrip = 2;
    // A caption lays out this many glyphs; the layout list holds one more, the end entry.
    static constexpr int kMaxGlyphs = 63;
    static constexpr int kFontPage = 512;

    struct Strip {
        uint32_t buffer = 0;
        int32_t width = 0;
        int32_t glyphCount = 0;
    };

    Superimpose();
    ~Superimpose();
    Superimpose(const Superimpose&) = delete;
    Superimpose& operator=(const Superimpose&) = delete;

    // False at the first missing texture or table, or a table of the wrong shape (one line names
    // the file); what was loaded stays until Release.
    bool Load();
    void Release();
    int SetCaptions(const char* text1, const char* text2, const char* text3);
    void BuildCaption(int strip, const char* text);
    void ShowIn();
    void ShowOut();
    void BeginInAnim();
    void BeginOutAnim();
    void Animate();
    void Reset();
    void SetRunInPrompt(int on);
    void DrawRunInPrompt();
    void Draw();

    // Takes the animation table: false, with one line naming the file, when its rows are not
    // 28 bytes, or the fly-in set lacks its ten closed tracks and -2 end, or the fly-out set its
    // six closed tracks.
    bool TakeAnimTable(const FchTable& table, const char* file);

    TextureEntry* plateTexture = nullptr;
    TextureEntry* fontTexture = nullptr;
    uint32_t plateBuffer = 0;
    std::array<Matrix, kPieces> pieces{};
    Matrix view;
    Matrix projection;
    uint32_t flags = 0;
    // The current row of each track, as an index into anim.
    std::array<uint32_t, kPieces> trackRows{};
    uint32_t setStart = 0;
    std::vector<SiAnimRow> anim;
    uint32_t secondSetStart = 0;
    const std::array<uint8_t, kPieces>* pieceTracks = nullptr;
    int32_t trackCount = 0;
    std::unique_ptr<BitmapFont> font;
    std::array<Strip, kStrips> strips{};
    uint8_t secondLine = 0;
    uint8_t faction = 0;
    int32_t tick = 0;
    uint8_t prompt = 0;
    uint32_t promptBuffer = 0;
    uint8_t blink = 0;

private:
    // Points the tracks at the first rows of the set that starts at the row.
    void StartSet(uint32_t start, const std::array<uint8_t, kPieces>& map);
    void ReleaseStrips();
};

}  // namespace bex
