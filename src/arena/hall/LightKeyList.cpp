#include "arena/hall/LightKeyList.h"

// Owner: character-light.
namespace bex {

void LightKeyList::Build(std::span<const float>) {}
void LightKeyList::Insert(const Key& key) {
    keys_.push_back(key);
}
float LightKeyList::Evaluate(float) {
    return static_cast<float>(cursor_);
}

}  // namespace bex
