#include "arena/scenes/ScenePlayer.h"

namespace bex {

const char* SceneHeaderName(uint8_t, uint8_t) { return nullptr; }

int ScenePlayer::AddScene(uint8_t, const char*, const char*, const char*, uint8_t, uint8_t, uint8_t,
                          uint8_t, uint8_t) {
    return 0;
}
int ScenePlayer::AddSceneRecord(const SceneRecord&) {
    return 0;
}
int ScenePlayer::AddInlineScene(const InlineScene&) {
    return 0;
}
void ScenePlayer::ClearSceneList() {}
void ScenePlayer::ExtendPadMask(SceneRecord&) const {}
uint8_t ScenePlayer::PadMaskOf(const SceneRecord&) const {
    return 0;
}
const char* ScenePlayer::ReadSceneMusicName(int, int) {
    return nullptr;
}
const char* ScenePlayer::ReadSceneMusicName(int, int, char*) {
    return nullptr;
}
SceneRecord* ScenePlayer::First() {
    return nullptr;
}
SceneRecord* ScenePlayer::Current() {
    return nullptr;
}
const SceneRecord* ScenePlayer::Current() const {
    return nullptr;
}
const std::array<uint8_t, 3>* ScenePlayer::CurrentPerformers() const {
    return nullptr;
}
bool ScenePlayer::IsPerformer(int) const {
    return false;
}

}  // namespace bex
