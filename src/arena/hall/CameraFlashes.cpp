#include "arena/hall/CameraFlashes.h"

// Owner: flashes-fog.
namespace bex {

void CameraFlashes::Reset() {
    enabled = 0;
    baseInterval = burstInterval = burstTicks = threshold = 0;
    density = 1.0f;
    slots = {};
    nextSlot = 0;
}
int CameraFlashes::IntervalOf(int preset) {
    return preset >= 0 && preset < kPresets ? kIntervals[preset] : 0;
}
void CameraFlashes::SetPreset(int preset) {
    baseInterval = IntervalOf(preset);
}
void CameraFlashes::SetBurst(int preset) {
    // An index outside the table (a wrapped scene value) means no burst.
    const bool known = preset >= 0 && preset < kPresets;
    StartBurst(IntervalOf(preset), known ? kBurstTicks[preset] : 0);
}
void CameraFlashes::StartBurst(int interval, int ticks) {
    burstInterval = interval;
    burstTicks = ticks;
}
bool CameraFlashes::ShouldFlash() {
    return false;
}
void CameraFlashes::Add(float, float, float) {}
void CameraFlashes::Frame() {}

}  // namespace bex
