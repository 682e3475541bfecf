#include "frontend/text/MessageText.h"

// Owner: fe-strings (the name-entry keyboard's two pages)

namespace bex {

void MessageText::BuildKeyboardMeshes() {}

void MessageText::DrawKeyboard3D(const Matrix&, bool) {}

}  // namespace bex
