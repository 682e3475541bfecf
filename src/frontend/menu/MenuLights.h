#pragma once
#include <array>
#include <cstdint>

#include "platform/RenderRecords.h"

namespace bex {

// The front end's lights, each with its role and hardware index, switched on by one operation
// that sets its record on the device and switched off by another. The sweep light swings on
// its own every 1500 counts, the plate light passes over the plates every 1201 uses.
class MenuLights {
public:
    static constexpr int kRecords = 12;
    static constexpr int kPlateCycle = 1200;
    static constexpr float kSweepCycle = 1500.0f;

    // Every record zero, the plate counter 0.
    MenuLights();

    void SetMainLight();
    void EnableKeyLight(float x, float y, float z);
    void EnableFillLight(float x, float y, float z);
    void DisableKeyAndFillLights();
    void DisableFillLight();
    void EnablePanelLight();
    void DisablePanelLight();
    // Advances the sweep counter of the front end.
    void EnableSweepLight();
    void DisableSweepLight();
    // Advances the plate counter.
    void EnablePlateLight();
    void DisablePlateLight();
    void EnablePointLight();
    void DisablePointLight();
    // Lights 14 down to 9.
    void DisableSpareLights();
    // Lights 0 to 15.
    void DisableAll();
    void Release() {}

    // Record k serves hardware light 15 - k; the record of light 4 also serves light 0.
    static constexpr int RecordOf(int light) { return light == 0 ? 11 : 15 - light; }

    std::array<Light, kRecords> records;
    int32_t plateCounter = 0;

private:
    // Fills the light's record (with the direction, when given), sets it and switches it on.
    void Set(uint32_t light, const Vector3* direction);
};

}  // namespace bex
