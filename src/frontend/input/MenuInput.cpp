#include "frontend/input/MenuInput.h"

#include "match/MatchObjects.h"

namespace bex {

void MenuInput::ResetCamera() {
    CameraRecord& record = Match().stage.camera->record;
    record.eye = Vec3{0.0f, 0.0f, -100.0f};
    record.target = Vec3{0.0f, 0.0f, 0.0f};
}

}  // namespace bex

namespace bex {

// Owner: movies (stand-ins until written)
void MenuInput::UpdateRepeat() {}
int MenuInput::GetActivePad() const { return 0; }

}  // namespace bex
