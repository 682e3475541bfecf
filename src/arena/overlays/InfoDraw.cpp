#include "arena/overlays/InfoDraw.h"

namespace bex {

bool InfoDraw::Load() {
    return true;
}

void InfoDraw::Show() {}
void InfoDraw::Frame() {}
void InfoDraw::Draw() {}
void InfoDraw::Reset() {}

}  // namespace bex
