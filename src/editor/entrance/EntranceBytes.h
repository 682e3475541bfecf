/*
 * Gives the bytes of a stored entrance record names, so that the pages can read and set them
 * without knowing their positions. Each accessor returns a reference into the caller's array, so
 * an assignment through it changes the record at once and there is no separate save step. The
 * accessors share one signature, which lets the page table hold them as member pointers that the
 * list code calls for the open page. A preset replaces the whole array through All().
 */
#pragma once
#include <array>
#include <cstdint>

#include "frontend/menu/EditedSuperstarLayout.h"

namespace bex {

// The working wrestler's entrance bytes by name, in their stored order; nothing else indexes
// them by number. Switches are 0/1, colours an EntranceColour, items a row of their name list.
class EntranceBytes {
public:
    using Bytes = std::array<uint8_t, edit_record::kEntranceCount>;
    // Keeps a reference and copies nothing, so the array must outlive this object. Building one
    // for a single change is cheap.
    explicit EntranceBytes(Bytes& stored) : bytes(stored) {}

    // The index is the byte's place in the stored record, so changing one would make existing
    // records read wrongly.
    uint8_t& SlopeSwitch() { return bytes[0]; }
    uint8_t& SlopeColour0() { return bytes[1]; }
    uint8_t& SlopeColour1() { return bytes[2]; }
    uint8_t& SlopeColour2() { return bytes[3]; }
    uint8_t& SlopeColour3() { return bytes[4]; }
    uint8_t& SlopeColour4() { return bytes[5]; }
    uint8_t& SlopeColour5() { return bytes[6]; }
    uint8_t& SlopeColour6() { return bytes[7]; }
    uint8_t& SlopeColour7() { return bytes[8]; }
    uint8_t& SlopeColour8() { return bytes[9]; }
    uint8_t& SlopeAnimation() { return bytes[10]; }
    uint8_t& SlopeSpeed() { return bytes[11]; }
    uint8_t& StageSwitch() { return bytes[12]; }
    uint8_t& StageColour() { return bytes[13]; }
    uint8_t& StageAnimation() { return bytes[14]; }
    uint8_t& StageSpeed() { return bytes[15]; }
    uint8_t& VideoWallSwitch() { return bytes[16]; }
    uint8_t& VideoWallLeftColour() { return bytes[17]; }
    uint8_t& VideoWallCentreColour() { return bytes[18]; }
    uint8_t& VideoWallRightColour() { return bytes[19]; }
    // These four hold places 20 to 23, so that the ring bytes begin at 24.
    uint8_t& Reserved20() { return bytes[20]; }
    uint8_t& Reserved21() { return bytes[21]; }
    uint8_t& Reserved22() { return bytes[22]; }
    uint8_t& Reserved23() { return bytes[23]; }
    uint8_t& RingSwitch() { return bytes[24]; }
    uint8_t& RingColour0() { return bytes[25]; }
    uint8_t& RingColour1() { return bytes[26]; }
    uint8_t& RingAnimation() { return bytes[27]; }
    uint8_t& RingSpeed() { return bytes[28]; }
    uint8_t& HallBrightness() { return bytes[29]; }
    uint8_t& AudienceSwitch() { return bytes[30]; }
    uint8_t& AudienceColour() { return bytes[31]; }
    uint8_t& AudienceAnimation() { return bytes[32]; }
    uint8_t& AudienceSpeed() { return bytes[33]; }
    uint8_t& SpotSwitch() { return bytes[34]; }
    uint8_t& SpotType() { return bytes[35]; }
    uint8_t& GateSwitch() { return bytes[36]; }
    uint8_t& GateColour() { return bytes[37]; }
    uint8_t& GateAnimation() { return bytes[38]; }
    uint8_t& GateSpeed() { return bytes[39]; }
    uint8_t& FogSwitch() { return bytes[40]; }
    uint8_t& FogColour() { return bytes[41]; }
    uint8_t& FlashSwitch() { return bytes[42]; }
    uint8_t& FlashAmount() { return bytes[43]; }
    uint8_t& FireworksItem() { return bytes[44]; }
    uint8_t& MusicItem() { return bytes[45]; }
    uint8_t& MovieItem() { return bytes[46]; }
    uint8_t& VersusMotionItem() { return bytes[47]; }
    uint8_t& EntranceMovesItem() { return bytes[48]; }

    // The array itself, not a copy: assigning to it overwrites all the entrance bytes at once.
    Bytes& All() { return bytes; }

private:
    // Copies of this object refer to the same record, so a change through one is seen through the
    // other.
    Bytes& bytes;
};

}  // namespace bex
