/*
 * Gives each edge handler of the header a body that answers false and touches neither the slots
 * nor the pad record, which to a caller is the same as a command not taken. The apron and corner
 * handlers have the same names and signatures as bodies here, and a program may hold only one
 * definition of each, so the two sets cannot be linked together.
 */
#include "match/selection/EdgeHandlers.h"

namespace bex {

// Stand-ins: no edge handler takes a command yet.
bool TryDiveToOutside(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryRopeSpring(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryCornerClimb(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryRunningRopeMove(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryApronClimb(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryRunningApronMove(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryApronEntry(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryApronSpringboard(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryApronCornerClimb(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryApronSideChange(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryApronRun(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryApronWalk(WrestlerSlots&, int, PadRecord&) {
    return false;
}
// The answer matches TryCornerTurn among the corner handlers, which never takes the command
// either, but here the wanted facing is not written.
bool TryCornerTurn(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryCornerDescent(WrestlerSlots&, int, PadRecord&) {
    return false;
}
// No number is drawn here, so the game's generator does not advance.
bool TryRopeBounce(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryRunningRebound(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryCornerStagger(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryOutsideRopeMove(WrestlerSlots&, int, PadRecord&) {
    return false;
}
bool TryTag(WrestlerSlots&, int, PadRecord&) {
    return false;
}

}  // namespace bex
