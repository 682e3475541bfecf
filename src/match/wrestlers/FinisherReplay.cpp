/*
 * Watches the slots for a finishing grapple, has the screen effects record it, and starts the
 * replay once the watched wrestler has left the filmed actions. The work is done only on calls
 * where a check is due, and the FinisherRecording carries the state from one check to the next.
 */
#include <array>
#include <string_view>

#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/FilmedGrapple.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint16_t kTicksPerCheck = 15;
constexpr float kStartWindow = 15.0f;
constexpr float kFarestEye = 120.0f;
constexpr uint8_t kReplayMode = 1;

constexpr std::array<std::string_view, 9> kFinishers = {"GFThrEX_A", "GBThrEX_A", "CFThrEX_A",
                                                        "CBThrEX_A", "DFUExt_A",  "DFDExt_A",
                                                        "DBUExt_A",  "DBDExt_A",  "NCGrp_EX_A"};

bool IsFinisher(const DescB& move) {
    // With this debug option, any grapple that passes the caller's other tests counts as a
    // finisher.
    if (Shell().app.flags.debugOptions & DebugOption::kEasyDoubleFt) return true;
    for (std::string_view name : kFinishers)
        if (move.name == name) return true;
    return false;
}

// The slot that has just started a finishing grapple, or -1.
int FindStartedFinisher(const WrestlerSlots& all) {
    for (int i = 0; i < WrestlerSlots::kSlots; ++i) {
        const WrestlerSlot* s = all.Live(i);
        if (!s) continue;
        const WrestlerStatus& status = *s->status;
        // Past motion time 15 a grapple is no longer taken as just started. Of several starting
        // together, the lowest slot is chosen.
        if (!IsFilmedGrappleAction(status.action) || status.pose.motionTime > kStartWindow)
            continue;
        if (IsHittingGrapple(status.move) && IsFinisher(*status.move)) return i;
    }
    return -1;
}

}  // namespace

void WrestlerSlots::CheckFinisherCinematic() {
    Trace("CheckFinisherCinematic");
    // With a delta of 1, the check falls on every 15th call.
    if (!replay.CheckDue(static_cast<int>(Shell().frame.delta), kTicksPerCheck)) return;
    ScreenEffects& effects = Engine().effects;
    // This check runs in every match: without a replay ring there is nothing to record.
    if (!effects.Created() || !effects.Ring().Exists()) return;
    if (effects.replayPlaying != 0) return;

    // Unless the pair camera is filming, an eye more than 120 from its target drops the recording
    // without a replay.
    if (!pairCamera.Filming()) {
        const CameraRecord& camera = Match().stage.camera->record;
        if (Length(camera.eye - camera.target) > kFarestEye) {
            effects.StopRecording();
            replay.Stop();
            return;
        }
    }

    const int started = FindStartedFinisher(*this);
    if (started >= 0) {
        effects.StartRecording();
        replay.Record(slots[static_cast<size_t>(started)]);
        Match().stage.doubleFeature->Start();
    }

    const WrestlerSlot* watched = replay.Watched();
    // Watched still names the last wrestler after a stop, so Recording must be tested too, or an
    // old finisher would be replayed again.
    if (!replay.Recording() || !watched) return;
    if (!watched->InUse() || !watched->status) return;
    if (IsFilmedGrappleAction(watched->status->action)) return;
    // The recording is closed before playback starts, and later checks return early while
    // replayPlaying is set.
    effects.StopRecording();
    replay.Stop();
    effects.StartReplay(kReplayMode);
}

}  // namespace bex
