#pragma once
#include <array>
#include <string>

#include "match/flow/OverlayStage.h"

namespace bex {

// The ring announcer: composes the entrance introduction and the winner announcement as voice
// stems ("vo_ent_01", a name, ...) and plays them through the sound layer's voice queue, which
// loads "Sound\Announce\<stem>.wav".
class Announcer : public AnnouncerStage {
public:
    static constexpr int kStems = 6;

    // Stops the queue and forgets the stems; both compositions start from here.
    void Stop() override;
    // The sound layer's queue only: the flags and stems stay.
    void Clear();
    // The introduction of the first performer of the scene player's current scene.
    void AnnounceEntrance();
    // One to three winning groups from the match results; loads nothing (Play does). A tag
    // entrant with roster id 10 becomes a preset entrant of its character in the shared record.
    void AnnounceWinner() override;
    // Loads the stems unless loaded and starts the queue after the delay in frames, once.
    void Play(int delay) override;
    bool IsBusy() const override;
    // The name stem the introduction uses for the slot.
    std::string NameVoice(int slot) const;
    // Queues the stems up to the first empty one and loads them.
    void Build();

    bool playing = false;
    bool loaded = false;
    std::array<std::string, kStems> stems{};

private:
    // The winner's name stem; empty (with a debug line) for a preset without a nickname.
    std::string WinnerName(int slot) const;
};

}  // namespace bex
