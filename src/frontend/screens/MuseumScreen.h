#pragma once
#include "frontend/menu/StandInScreen.h"

namespace bex {

// Screen 5, the museum.
// Stand-in until "the museum" (issue 48) builds it.
class MuseumScreen : public StandInScreen {
public:
    MuseumScreen() : StandInScreen(5) {}
};

}  // namespace bex
