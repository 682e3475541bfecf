#include "frontend/text/MessageText.h"

// Owner: fe-message (layout and placement, DrawMessage3D, BuildMessageMesh, DrawTextMesh,
// FreeTextMesh)

namespace bex {

bool MessageText::DrawMessage3D(int, const Matrix&, float) {
    return false;
}

bool MessageText::BuildMessageMesh(MenuTextMesh&, int, float) {
    return false;
}

void MessageText::DrawTextMesh(const MenuTextMesh&, const Matrix&) {}

void MessageText::FreeTextMesh(MenuTextMesh&) {}

}  // namespace bex
