// Owner: fe-utils
#include "frontend/menu/GameMenu.h"

namespace bex {

bool GameMenu::IsSuperstarUnlocked(uint8_t) {
    return true;
}

}  // namespace bex
