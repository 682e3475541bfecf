#pragma once
#include "editor/WrestlerEditor.h"

namespace bex::profile_page {

// The menu direction the list and grid pages take: none (5) while a camera button is held.
inline int8_t FreeDirection(const WrestlerEditor& editor) {
    return editor.PageDirectionsFree() ? editor.PageDirection() : int8_t{5};
}

// Where a cursor stands during its glide from one place to another.
inline float GlideBetween(const WrestlerEditor& editor, float from, float to) {
    return from + (to - from) * editor.CursorGlideFraction();
}

}  // namespace bex::profile_page
