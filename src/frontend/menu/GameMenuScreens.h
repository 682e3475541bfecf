#pragma once
#include <initializer_list>

#include "frontend/menu/GameMenu.h"

namespace bex {

// The screen steps of the releases and rebuilds around a match.

// Release, deletion and pointer to none for each screen in order that exists.
void FreeScreens(GameMenu& menu, std::initializer_list<int> order);
// A new screen object for each index in order, made and initialised; one still there is freed
// first, so that none is lost without its Release.
void RecreateScreens(GameMenu& menu, std::initializer_list<int> order);

}  // namespace bex
