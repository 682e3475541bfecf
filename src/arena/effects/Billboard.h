#pragma once

namespace bex {

// Writes the shared billboard matrix from the graphics layer's eye and target: turned by the
// view's yaw and pitch when asked, so that a quad's +z points along the view. A view straight
// up or down has no yaw.
void ComputeBillboard(bool yaw, bool pitch);

}  // namespace bex
