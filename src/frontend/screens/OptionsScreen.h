#pragma once
#include "frontend/menu/StandInScreen.h"

namespace bex {

// Screen 6, the options.
// Stand-in until "attract demo and the options screen" (issue 47) builds it.
class OptionsScreen : public StandInScreen {
public:
    OptionsScreen() : StandInScreen(6) {}
};

}  // namespace bex
