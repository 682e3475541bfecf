#pragma once
#include "platform/real/GlHeaders.h"

namespace bex::test {

// While on, the frames the game draws still reach the GL device call by call, with every check
// it makes, but the rasteriser leaves their pixels (clears included) undrawn. On the software
// rasteriser drawing is most of a long road's time; turn it off before the passes whose frame
// is read back. Needs the device's context current.
inline void LeaveFramesUndrawn(bool undrawn) {
    if (undrawn) {
        glEnable(GL_RASTERIZER_DISCARD);
    } else {
        glDisable(GL_RASTERIZER_DISCARD);
    }
}

}  // namespace bex::test
