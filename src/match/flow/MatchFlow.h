#pragma once

namespace bex {

// The game root states that run a match from its first init to its result, one call a frame.
class MatchFlow {
public:
    // 33: prepares the arena and the rules, then the entrance scenes.
    void InitHall();
    // 34: places the wrestlers for the bell.
    void InitHall2();
    // 32: one frame of the match.
    void PlayHall();
    // 35: the end of the match; the wrestlers stay for the result scene.
    void KillHall();
    // 36 and 37: full teardown, back to the menus (37 after a quit from the pause menu).
    void KillHall2();
    void KillHall3();
    // 129, 128, 130: the entrance scenes.
    void InitScene();
    void PlayScene();
    void KillScene();
    // 97, 96, 98: a run-in brawl during an entrance, which turns into the match.
    void InitInterScene();
    void PlayInterScene();
    void KillInterScene();
    // 193, 192, 194: the result scene and the teardown after it.
    void InitResult();
    void KillResult();
    void Result();

    // True when a run-in brawl is (or has just been) started.
    bool CheckRunInAttack();
    // True when the brawl may turn into the match.
    bool UpdateRunInApproach();
    // The slot stands in a performer place of some scene of the scene player's list.
    bool IsScenePerformer(int slot) const;

private:
    // The teardown that every kill state starts with.
    void EndMatchCommon();
    // The teardown after which the wrestlers are gone.
    void UnloadMatch();
    // Everything a quit or an end without a result scene tears down.
    void TearDownToMenu();
    // The one pass of the referee that follows the wrestlers' placing.
    void RunRulesPass(bool withHud);
    // The referee's pass in every frame of the match: the pin and the count-out are counted twice.
    void RunFrameRules();
};

}  // namespace bex
