#include "arena/scenes/ScenePerformers.h"

namespace bex {

bool RopeMotion::Load(const std::string&) {
    return false;
}
void RopeMotion::Tick(bool) {}
void RopeMotion::Release() {}

}  // namespace bex
