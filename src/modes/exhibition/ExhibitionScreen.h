#pragma once
#include "frontend/menu/StandInScreen.h"

namespace bex {

// Screen 1, the exhibition.
// Stand-in until "exhibition screen, match types and pad assignment" (issue 43) builds it.
class ExhibitionScreen : public StandInScreen {
public:
    ExhibitionScreen() : StandInScreen(1) {}
};

}  // namespace bex
