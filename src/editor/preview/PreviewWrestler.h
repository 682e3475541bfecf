#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "common/Vector.h"
#include "frontend/menu/EditedSuperstarLayout.h"
#include "frontend/widgets/PreviewOrbitCamera.h"
#include "match/body/EditPartList.h"
#include "match/wrestlers/WrestlerRecords.h"

namespace bex {

class WrestlerEditor;
struct ItemSet;
struct PartAppearance;

// The superstar being edited stands in wrestler slot 0 as a match would load it, its partner of
// the move previews in slot 1. Loading a wrestler is slow, so the appearance pages change single
// parts of the loaded slot in place.
class PreviewWrestler {
public:
    static constexpr int kPreviewSlot = 0;
    static constexpr int kPartnerSlot = 1;
    // Part numbers of the in-place changes: 0..13 the body triples in their order, then the
    // face, the hair, the mask and the fourth head part.
    static constexpr int kBodyParts = 14;
    static constexpr int kFacePart = 16;
    static constexpr int kHairPart = 17;
    static constexpr int kMaskPart = 18;
    static constexpr int kFourthHeadPart = 19;

    explicit PreviewWrestler(WrestlerEditor& editor) : editor(editor) {}
    PreviewWrestler(const PreviewWrestler&) = delete;
    PreviewWrestler& operator=(const PreviewWrestler&) = delete;

    // The whole load, "Loading..." shown first; true.
    bool Rebuild();
    bool RebuildPartner();
    void BuildPartCodes();
    void BuildScales();
    // The scales built afresh and copied into a slot's block (none when it has no block).
    void ApplyScales(int8_t* bodyScales);
    // Each changes one part of the loaded preview in place and reloads what that changes; true
    // when what it replaced is loaded (or the value is outside the part table, when nothing
    // changes); false with no preview loaded.
    bool ReplacePartModel(int part, int model);
    bool ReplacePartTexture(int part, int texture);
    bool ReplacePartColour(int part, int colour);
    bool ReplacePart(int part, int model, int texture);
    bool ReloadTextures();
    bool Loaded() const;
    // The partner's body: row 0 of the presets of the working body's set.
    void BuildPresetPartCodes(BodyPartCodes& codes) const;

    // Set every frame by the drawing category to slide the preview in and out.
    float Slide() const { return slide; }
    void SetSlide(float value) { slide = value; }
    // Where the view stands off the wrestler as the slide moves it in and out (x and z); the
    // camera is reset while the preview slides in.
    Vec3 SlideOffset();
    void Draw();

    // What slot 0 wears, and the working wrestler's scales as the scaler takes them.
    const BodyPartCodes& PartCodes() const { return partCodes; }
    std::span<const int8_t, BoneScaleRecord::kBytes> Scales() const { return scales; }
    // Kept between visits: the player's turn of the view.
    PreviewOrbitCamera& Camera() { return camera; }

private:
    void NewItemSets();
    // Slot 0 made to wear the appearance.
    bool Change(const PartAppearance& appearance);

    WrestlerEditor& editor;
    float slide = 0.0f;
    WrestlerLoadRequest request;
    BodyPartCodes partCodes;
    std::array<int8_t, BoneScaleRecord::kBytes> scales{};
    // The wrestler's entrance and match sets, the partner's two: the slots own them once loaded.
    std::array<ItemSet*, 4> itemSets{};
    PreviewOrbitCamera camera;
};

}  // namespace bex
