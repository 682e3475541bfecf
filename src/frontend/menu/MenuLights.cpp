#include "frontend/menu/MenuLights.h"

// Owner: fe-renderer

namespace bex {

void MenuLights::SetMainLight() {}
void MenuLights::EnableKeyLight(float, float, float) {}
void MenuLights::EnableFillLight(float, float, float) {}
void MenuLights::DisableKeyAndFillLights() {}
void MenuLights::DisableFillLight() {}
void MenuLights::EnablePanelLight() {}
void MenuLights::DisablePanelLight() {}
void MenuLights::EnableSweepLight() {}
void MenuLights::DisableSweepLight() {}
void MenuLights::EnablePlateLight() {}
void MenuLights::DisablePlateLight() {}
void MenuLights::EnablePointLight() {}
void MenuLights::DisablePointLight() {}
void MenuLights::DisableSpareLights() {}
void MenuLights::DisableAll() {}

}  // namespace bex
