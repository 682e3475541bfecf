// The sounds the editor plays as previews: the entrance music under the cursor and the voice
// samples of the profile's voice page.
#include "common/DebugText.h"
#include "editor/WrestlerEditor.h"
#include "editor/entrance/EntranceCategory.h"
#include "frontend/FrontendObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kLastMusicItem = 60;
constexpr uint8_t kEditorMusicItem = 255;
constexpr size_t kPreviewSoundsEditorMusic = 10;
constexpr uint8_t kVoices = 10;
constexpr int kFirstVoiceSample = 127;
constexpr int kVoiceSampleStride = 12;
constexpr int kVoiceSampleRepeats = 3;

}  // namespace

void EntranceCategory::PreviewEntranceMusic(uint8_t item) {
    SoundManager& sound = Shell().sound;
    if (!IsEntranceItemUnlocked(item)) {
        sound.StopBgm(false);
        return;
    }
    if (item <= kLastMusicItem) {
        const char* name = Frontend().lists.GetEntMscName(item);
        if (name[0] != '\0') sound.PlayBgm(name, 0);
    } else if (item == kEditorMusicItem) {
        sound.PlayBgm(Frontend().menu.musicNames[kPreviewSoundsEditorMusic].data(), 0);
    } else {
        sound.StopBgm(false);
    }
}

void EntranceCategory::PlayVoiceSample(uint8_t voice) {
    // Only voices have samples; any other number would name an unrelated sound.
    if (voice >= kVoices) {
        DebugLine("PlayVoiceSample: voice %d has no sample", voice);
        return;
    }
    const int row =
        kFirstVoiceSample + kVoiceSampleStride * voice + editor.requests[kVoiceSampleOffset];
    for (int n = 0; n < kVoiceSampleRepeats; ++n)
        Shell().sound.PlaySe(row, 0, false);
}

}  // namespace bex
