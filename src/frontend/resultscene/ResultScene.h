#pragma once

namespace bex {

// The scene played after a match: an exhibition winner's victory scene (roster ids 0..4, scenes
// 0..4) or the belt presentation at the end of a tournament or title ladder (5..8). The result
// states call these; they work on the match's rules, entrants and the arena's scene player.
namespace ResultScene {

constexpr int kNone = 9;

// The scene number 0..8, or kNone.
int Choose();
// Queues the chosen scene's record; titleBelt is the title-match screen's belt byte, or -1
// when that screen does not exist.
void SetUp(int titleBelt);
// False when the scene player does not start.
bool Start();
// One frame of the playing scene; sets the result state once the list has finished.
void Draw();
// Stops the player, leaving the current scene as it is.
void Step();

}  // namespace ResultScene

}  // namespace bex
