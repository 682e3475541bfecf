#include "arena/crowd/Audience.h"

// Owner: crowd-core.
namespace bex {

void Audience::Frame() {
    ++frames;
}
void Audience::FaceWrestlers() {}
void Audience::MoveZones() {}

}  // namespace bex
