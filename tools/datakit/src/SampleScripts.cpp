#include "SampleScripts.h"

#include <algorithm>
#include <array>
#include <string>

#include "MatchFixtures.h"

namespace datakit {

namespace {

// The ring's node of the navigation graph and its extent on either axis.
constexpr int32_t kRingNode = 0;
constexpr int32_t kRingEdge = 30;
// The run-in walk's first column of the attack pattern.
constexpr int kAttackColumn = 3;
// The attack choice opcode and a first parameter that draws the strike from the personality.
constexpr uint8_t kAttackChoice = 32;
constexpr int32_t kDrawFromPersonality = 9;
constexpr uint8_t kSampleMashChance = 110;
// Only an opponent with less Body than this is pinned (the gauge runs from -10000 to 10000). A
// fresher one kicks out only by pressing on about every other frame, which the computer does and
// a player's fingers do not: pinned whenever down, a player lost nearly every match.
constexpr int32_t kPinBelowBody = -3000;
// One chance in this many a tick that a wrestler steps in to break up another's pin.
constexpr int32_t kBreakUpOdds = 150;

}  // namespace

FpuScript SampleMoveHomeScript() {
    FpuScript script = FpuScript::Grid(2, 1);
    script.personality.fill(1);
    // Keypad steps: 6 right, 4 left, 5 stay.
    script.At(0, 0) = {23, 5, 6, 0, 0, 0};  // on the way home, walking: stay on this cell
    script.At(1, 0) = {0, 4, 5, 1, 0, 0};   // home: wait a tick, then look again
    return script;
}

FpuScript SampleRunInScript() {
    const FpuScript attack = AttackScript();
    FpuScript script = FpuScript::Grid(kAttackColumn + attack.width, attack.height);
    script.personality = attack.personality;
    // Keypad steps: 6 right, 4 left, 8 up (off the grid, so back to (0, 0)).
    script.At(0, 0) = {17, 6, 5, kRingNode, 0, 0};           // route to the ring, walking
    script.At(1, 0) = {84, 4, 6, -kRingEdge, kRingEdge, 0};  // x outside the ring: route on
    script.At(2, 0) = {85, 8, 6, -kRingEdge, kRingEdge, 0};  // z outside the ring: route on
    // The pattern moves right by three columns; its jumps to (0, 0) now land on the route, which
    // looks at the ring first.
    for (int y = 0; y < attack.height; ++y) {
        for (int x = 0; x < attack.width; ++x)
            script.At(kAttackColumn + x, y) =
                attack.cells.at(static_cast<size_t>(x + attack.width * y));
    }
    return script;
}

FpuScript SampleBrawlScript() {
    FpuScript script = FpuScript::Grid(7, 4);
    script.personality.fill(1);
    // Chance in 255 a tick of a button press (the difficulty adds to it): enough to kick out of
    // a pin while fresh, not once worn down, so a player who wears the computer down can pin it.
    script.press = kSampleMashChance;
    // Attack weights of the neutral, up, down, left and right strikes, and the special.
    constexpr std::array<uint8_t, 6> kAttackWeights = {4, 2, 2, 1, 1, 0};
    std::copy(kAttackWeights.begin(), kAttackWeights.end(), script.personality.begin());
    // Keypad steps: 6 right, 4 left, 2 down, 8 up, 1 down-left, 3 down-right, 5 stay.
    // An opponent this wrestler floored stays his target until pinned: the nearest other one,
    // who would otherwise draw him away, is fought only once the floored one is up.
    script.At(0, 0) = {144, 2, 6, 0, 0, 0};    // the partner faces someone else: in a pin?
    script.At(1, 0) = {162, 6, 3, 0, 0, 0};    // the partner is up: the nearest opponent
    script.At(2, 0) = {48, 6, 6, 0, 0, 0};     // the nearest opponent: target switch if not partner
    script.At(3, 0) = {21, 6, 5, 0, 0, 0};     // go to the partner's body point, walking
    script.At(4, 0) = {145, 2, 6, 8, 180, 0};  // farther than 8: back to the start
    script.At(5, 0) = {162, 6, 2, 0, 0, 0};    // the partner is up: strike, else pick him up
    script.At(6, 0) = {kAttackChoice, 2, 5, kDrawFromPersonality, 2, 0};  // three calls
    script.At(0, 1) = {196, 6, 2, 0, 0, 0};              // the partner pins someone: hold back
    script.At(1, 1) = {197, 8, 1, 0, 0, 0};              // the partner is pinned: hold back
    script.At(2, 1) = {1, 5, 5, 3, 0, 0};                // the floored partner: straight to him
    script.At(4, 1) = {1, 5, 5, 0, 0, 0};                // jump to (0, 0)
    script.At(5, 1) = {149, 2, 4, kPinBelowBody, 0, 0};  // worn down: pin him, else wait
    script.At(5, 2) = {34, 4, 5, 1, 4, 0};               // 0x40, five calls
    script.At(4, 2) = {1, 5, 5, 0, 0, 0};                // jump to (0, 0)
    script.At(6, 1) = {1, 5, 5, 0, 0, 0};                // jump to (0, 0)
    // A third wrestler breaks up a pin only after a while: a chance a tick to step in, and
    // meanwhile a walk up to the pair.
    script.At(0, 2) = {64, 6, 2, kBreakUpOdds - 1, kBreakUpOdds, 0};
    script.At(1, 2) = {1, 5, 5, 3, 0, 0};   // step in: to the partner and strike
    script.At(0, 3) = {21, 6, 5, 0, 0, 0};  // walk up, one tick
    script.At(1, 3) = {1, 5, 5, 0, 0, 0};   // jump to (0, 0)
    return script;
}

std::vector<ArchiveFile> SampleSceneScriptFiles() {
    std::vector<ArchiveFile> files;
    auto add = [&](const char* name, const FpuScript& script) {
        files.push_back({std::string("Fpu\\") + name + ".fpu", FpuBytes(script)});
    };
    add("MoveHome", SampleMoveHomeScript());
    for (const char* name :
         {"InterSceneA0000", "InterSceneA0001", "InterSceneP0000", "InterSceneP0001"})
        add(name, IdleScript());
    add("InterMatch0000", SampleRunInScript());
    return files;
}

std::vector<ArchiveFile> SampleWrestlerScriptFiles() {
    return {{"Fpu\\Idle.fpu", FpuBytes(IdleScript())},
            {"Fpu\\Attack.fpu", FpuBytes(AttackScript())},
            {"Fpu\\Brawl.fpu", FpuBytes(SampleBrawlScript())},
            // Edited superstars and previews load this one: a CPU edited superstar fights too.
            {"Fpu\\FpuTemp.fpu", FpuBytes(SampleBrawlScript())}};
}

}  // namespace datakit
