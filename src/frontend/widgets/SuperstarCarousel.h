#pragma once
#include <array>
#include <cstdint>

#include "frontend/widgets/SuperstarFaceBatch.h"

namespace bex {

struct TextureEntry;

// The select screens' wheel of superstar faces: a pad turns it one entry at a time, disabled
// entries are grey and locked ones red. Each Draw queues the faces into the menu's face batch.
class SuperstarCarousel {
public:
    static constexpr int kEntries = 52;
    static constexpr int kAtlases = SuperstarFaces::kAtlases;
    // The entries each side of the current one that are always drawn in their own style.
    static constexpr int kNearSide = 6;
    static constexpr float kTurnEnd = 6.0f;
    static constexpr float kSnapAt = 5.0f;
    // Turns the ring on its own, three times as fast as a pad.
    static constexpr uint8_t kAutoPad = 255;
    static constexpr int kTurnCue = 12;

    SuperstarCarousel() = default;
    ~SuperstarCarousel();
    SuperstarCarousel(const SuperstarCarousel&) = delete;
    SuperstarCarousel& operator=(const SuperstarCarousel&) = delete;

    bool Init();
    void Release();
    // unused1 and unused2 are taken and never read; pad 0..3 turns the ring, 4 and above except
    // 255 does not.
    void Draw(float x, float y, float z, float baseAngle, float unused1, float unused2, float alpha,
              uint8_t pad);

    uint8_t GetCurrentId() const;
    int32_t GetCurrentIndex() const { return nCurrent; }
    void SetIndex(int index);
    uint8_t IsCurrentDisabled() const;
    void SetInputEnabled(uint8_t enabled) { bInput = enabled; }
    void SetShowAll(uint8_t showAll) { bShowAll = showAll; }
    void SetCount(int count);
    void SetEntries(const uint8_t* list, int length);
    int32_t SetDisabledById(uint8_t id, uint8_t value);
    uint8_t GetDisabledById(uint8_t id) const;
    void SetDisabled(int index, uint8_t value);
    void SetLocked(int index, uint8_t value);
    void EnableAll() { abDisabled.fill(0); }
    void DisableAll() { abDisabled.fill(1); }
    void DisableLockedSuperstars();
    // Binds the id's atlas to stage 0 and gives its cell, for screens that draw one face
    // themselves. Unlike the batch, 125 has no fixed cell here and comes from atlas 2.
    void GetFaceAtlas(uint8_t id, FaceRect& out) const;

    std::array<uint8_t, kEntries> abEntry{};
    std::array<TextureEntry*, kAtlases> apAtlas{};
    std::array<uint8_t, kEntries> abDisabled{};
    std::array<uint8_t, kEntries> abLocked{};
    float fAngle = 0.0f;
    int32_t nCurrent = 0;
    int32_t nPrevious = 0;
    float fTurn = 0.0f;
    uint8_t bInput = 1;
    uint8_t bShowAll = 1;
    int32_t nCount = 32;

private:
    void AdvanceTurn(uint8_t pad);
    void ReadInput(uint8_t pad);
    void StartTurn(int32_t to, uint8_t pad);
    // The entries from the farthest to the current one; returns how many.
    int DrawingOrder(std::array<int32_t, kEntries>& order) const;
    uint8_t StyleOf(int32_t entry) const;
    bool IsNear(int32_t entry) const;
    float Step() const;
    void DrawFace(uint8_t id, float x, float y, float z, float angle, float alpha,
                  uint8_t style) const;
};

}  // namespace bex
