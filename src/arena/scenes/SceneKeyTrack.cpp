#include "arena/scenes/SceneKeyTrack.h"

namespace bex {

void SceneKeyTrack::Start() {}
void SceneKeyTrack::Reset() {}
void SceneKeyTrack::Apply() {}

}  // namespace bex
