#include "arena/crowd/Audience.h"

// Owner: crowd-core.
namespace bex {

void Audience::AddScreenPicture(int) {}
void Audience::LoadScreenPictures() {}
void Audience::ReleaseScreenPictures() {}

}  // namespace bex
