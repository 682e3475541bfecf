#include "SampleScripts.h"

#include <string>

#include "MatchFixtures.h"

namespace datakit {

namespace {

// The ring's node of the navigation graph and its extent on either axis.
constexpr int32_t kRingNode = 0;
constexpr int32_t kRingEdge = 30;
// The run-in walk's first column of the attack pattern.
constexpr int kAttackColumn = 3;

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
            {"Fpu\\Brawl.fpu", FpuBytes(BrawlScript())},
            // Edited superstars and previews load this one: a CPU edited superstar fights too.
            {"Fpu\\FpuTemp.fpu", FpuBytes(BrawlScript())}};
}

}  // namespace datakit
