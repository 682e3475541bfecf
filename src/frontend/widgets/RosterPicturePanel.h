#pragma once
#include <array>
#include <cstdint>

#include "platform/RenderTypes.h"

namespace bex {

struct TextureEntry;

// One large superstar picture out of a list of face ids; a pad's down and up flip to the next
// and previous picture. Only the current picture and its two neighbours in the list are held.
class RosterPicturePanel {
public:
    static constexpr int kMaxIds = 100;
    static constexpr uint8_t kInitialCount = 52;
    static constexpr uint32_t kVertexFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
    static constexpr uint32_t kQuadBytes = 96;
    // The flip clock: 1..6 forward, 7..12 backward, 0 at rest.
    static constexpr float kForwardStart = 1.0f;
    static constexpr float kForwardEnd = 6.0f;
    static constexpr float kBackwardStart = 7.0f;
    static constexpr float kBackwardEnd = 12.0f;

    RosterPicturePanel() = default;
    ~RosterPicturePanel();
    RosterPicturePanel(const RosterPicturePanel&) = delete;
    RosterPicturePanel& operator=(const RosterPicturePanel&) = delete;

    // Count 52 and the quad's buffer; false when the buffer cannot be made.
    bool Init();
    void Release();
    // Clamped to 1..100, the size of the id list.
    void SetCount(int count);
    void SetInputEnabled(uint8_t enabled) { bInput = enabled; }
    // Takes the first bCount ids of the list, starts at index 0 at rest and takes input.
    void Open(float width, float height, const uint8_t* list);
    // The index is taken modulo the count.
    void SetCurrent(int index);
    // Takes the first bCount ids of the list; the index stays.
    void SetIds(const uint8_t* list);
    // Goes to the index as a press would (a flip to a neighbour, a jump further), even in the
    // middle of a flip: a panel beside a carousel follows the carousel's turns one for one,
    // whatever the two animations' lengths.
    void Follow(int index);
    // A new reference to the id's picture from the texture cache, null when it cannot be
    // loaded. Never redraws the loading screen.
    static TextureEntry* LoadPicture(uint8_t id);

    // Flips from the pad's menu direction (pads 0..3 at rest), then draws the outgoing and the
    // current picture. Angles in degrees: about x, then twice about y.
    void Frame(float x, float y, float z, float angleX, float angleY1, float angleY2, float alpha,
               uint8_t pad);
    // The current picture; advances the flip clock.
    void Draw(float x, float y, float z, float angleX, float angleY1, float angleY2);
    // The picture a flip replaces; nothing at rest.
    void DrawOutgoing(float x, float y, float z, float angleX, float angleY1, float angleY2);

    float fWidth = 0.0f;
    float fHeight = 0.0f;
    float fFlip = 0.0f;
    float fAlpha = 0.0f;
    TextureEntry* pCurrent = nullptr;
    TextureEntry* pNext = nullptr;
    TextureEntry* pPrevious = nullptr;
    std::array<uint8_t, kMaxIds> abIds{};
    uint8_t bIndex = 0;
    uint8_t bCount = kInitialCount;
    uint8_t bInput = 0;
    uint32_t hQuad = 0;

private:
    bool FlippingBackward() const { return fFlip >= kBackwardStart; }
    uint8_t IdAt(int index) const;
    void CopyIds(const uint8_t* list);
    void ReleasePictures();
    // The pictures of bIndex and its two neighbours, loaded afresh.
    void LoadWindow();
    void ReadInput(uint8_t pad);
    void FlipForward();
    void FlipBackward();
    // Fills the quad and draws it under the matrix: the y scale, the three turns, the place.
    void DrawQuad(float scaleY, float x, float y, float z, float angleX, float angleY1,
                  float angleY2);
};

}  // namespace bex
