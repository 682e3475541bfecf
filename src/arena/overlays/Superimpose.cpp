#include "arena/overlays/Superimpose.h"

namespace bex {

// Placeholders until the captions are built: loading succeeds, nothing is drawn.
bool Superimpose::Load() {
    loaded = true;
    return true;
}

void Superimpose::Release() {
    loaded = false;
}

int Superimpose::SetCaptions(const char*, const char*, const char*) {
    return 1;
}

void Superimpose::ShowIn() {}
void Superimpose::ShowOut() {}
void Superimpose::Reset() {}
void Superimpose::Animate() {}
void Superimpose::Draw() {}

void Superimpose::SetRunInPrompt(int on) {
    runInPrompt = on;
}

void Superimpose::DrawRunInPrompt() {}

}  // namespace bex
