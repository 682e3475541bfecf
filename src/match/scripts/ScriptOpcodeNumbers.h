#pragma once
#include <cstdint>

// The opcode numbers of the behaviour-script cells, shared by the game's runner and the data kit
// that writes the sample scripts. A condition steps by the cell's next direction when it answers
// true and by the alternative direction when false; the names say when it answers true.
namespace bex::ScriptOp {

// Flow, waits, variables and chance.
constexpr uint8_t kWait = 0;  // costs parameter 1 ticks
constexpr uint8_t kJump = 1;
constexpr uint8_t kNothing = 3;
constexpr uint8_t kRandomWait = 4;
constexpr uint8_t kStrikeStartWait = 5;
constexpr uint8_t kStrikeEndWait = 6;
constexpr uint8_t kStepVariable = 8;
constexpr uint8_t kTestVariable = 9;
constexpr uint8_t kChance = 64;

// Direction and button presses.
constexpr uint8_t kPressKeypad = 16;
constexpr uint8_t kPressAroundPartner = 19;
constexpr uint8_t kPressButton1Earlier = 36;  // into the frame three back
constexpr uint8_t kPressButton1 = 38;
constexpr uint8_t kPressCommand = 39;

// Movement over the navigation graph and steering.
constexpr uint8_t kRouteToNode = 17;
constexpr uint8_t kGoToPoint = 18;
constexpr uint8_t kRouteToPartner = 20;
constexpr uint8_t kGoToPartner = 21;
constexpr uint8_t kGoToCorner = 22;
// Conditions: true while on the way home, and while coordinating a tag.
constexpr uint8_t kGoHome = 23;
constexpr uint8_t kCoordinateTag = 37;

// Commands chosen by the personality.
constexpr uint8_t kAttackChoice = 32;
constexpr uint8_t kGrappleChoice = 33;
constexpr uint8_t kAppealChoice = 34;
constexpr uint8_t kLockUpChoice = 35;

// Target selection: false once the partner is the pick.
constexpr uint8_t kTargetNearest = 48;
constexpr uint8_t kTargetLegal = 49;
constexpr uint8_t kTargetNonCompetitor = 50;
constexpr uint8_t kTargetApplyingHold = 51;
constexpr uint8_t kTargetPinning = 52;
constexpr uint8_t kTargetWaiting = 53;

// The wrestler's own state.
constexpr uint8_t kBodyBelow = 80;  // parameter 1 above the gauge
constexpr uint8_t kSpiritBelow = 81;
constexpr uint8_t kMomentumBelow = 82;
constexpr uint8_t kSpecialNotReady = 83;
constexpr uint8_t kOutsideX = 84;  // body point x outside parameters 1 to 2
constexpr uint8_t kOutsideZ = 85;
constexpr uint8_t kMoveTypeNot1 = 86;
constexpr uint8_t kMoveTypeNot2 = 87;
constexpr uint8_t kMoveTypeNot8 = 88;
constexpr uint8_t kActionNot8 = 89;
constexpr uint8_t kActionNot9 = 90;
constexpr uint8_t kMoveTypeNot4 = 91;
constexpr uint8_t kNotLockUpOnce = 92;
constexpr uint8_t kNotLockUpRepeating = 93;
constexpr uint8_t kNotOnApron = 94;
constexpr uint8_t kNotOnCornerTop = 95;
constexpr uint8_t kNotAtRopeLine = 96;
constexpr uint8_t kNotInCorner = 97;
constexpr uint8_t kNotStunned = 98;
constexpr uint8_t kNotVariant = 99;
constexpr uint8_t kHoldsNoItem = 100;
constexpr uint8_t kNotLegal = 101;
constexpr uint8_t kNotNonCompetitor = 102;
constexpr uint8_t kNotOutsideParticipant = 103;
constexpr uint8_t kNotInThrow = 104;
constexpr uint8_t kNotInRepeatingThrow = 106;
constexpr uint8_t kNotInHold = 107;
constexpr uint8_t kNotInRepeatingHold = 108;
constexpr uint8_t kNotPinning = 109;
constexpr uint8_t kNotPinned = 110;
constexpr uint8_t kNoItemNear = 111;

// The partner's state; true without a partner.
constexpr uint8_t kPartnerTargetsAnother = 144;
constexpr uint8_t kPartnerFarOrBehind = 145;
constexpr uint8_t kPartnerFarOrFacingAway = 146;
constexpr uint8_t kPartnerNotInFront = 147;
constexpr uint8_t kPartnerNotAdjacent = 148;
constexpr uint8_t kPartnerBodyBelow = 149;  // 149 to 154 ask 80 to 85 of the partner
constexpr uint8_t kPartnerSpiritBelow = 150;
constexpr uint8_t kPartnerMomentumBelow = 151;
constexpr uint8_t kPartnerSpecialNotReady = 152;
constexpr uint8_t kPartnerOutsideX = 153;
constexpr uint8_t kPartnerOutsideZ = 154;
constexpr uint8_t kPartnerStrikeEnded = 155;
constexpr uint8_t kPartnerStrikeNotEnded = 156;
constexpr uint8_t kPartnerMoveTypeNot1 = 157;  // 157 to 168 ask 86 to 97 of the partner
constexpr uint8_t kPartnerMoveTypeNot2 = 158;
constexpr uint8_t kPartnerMoveTypeNot8 = 159;
constexpr uint8_t kPartnerActionNot8 = 160;
constexpr uint8_t kPartnerActionNot9 = 161;
constexpr uint8_t kPartnerMoveTypeNot4 = 162;
constexpr uint8_t kPartnerNotLockUpOnce = 163;
constexpr uint8_t kPartnerNotLockUpRepeating = 164;
constexpr uint8_t kPartnerNotOnApron = 165;
constexpr uint8_t kPartnerNotOnCornerTop = 166;
constexpr uint8_t kPartnerNotAtRopeLine = 167;
constexpr uint8_t kPartnerNotInCorner = 168;
constexpr uint8_t kPartnerNotStunned = 169;
constexpr uint8_t kPartnerNotVariant = 170;
constexpr uint8_t kPartnerHoldsNoItem = 171;
constexpr uint8_t kPartnerNotNonCompetitor = 172;
constexpr uint8_t kPartnerNotLegal = 173;
constexpr uint8_t kPartnerNotOutsideParticipant = 174;
constexpr uint8_t kPartnerNotTeammate = 175;
// These ask the slot the partner byte names, even when it is the wrestler itself.
constexpr uint8_t kPartnerNotInThrow = 192;
constexpr uint8_t kPartnerNotInRepeatingThrow = 193;
constexpr uint8_t kPartnerNotInHold = 194;
constexpr uint8_t kPartnerNotInRepeatingHold = 195;
constexpr uint8_t kPartnerNotPinning = 196;
constexpr uint8_t kPartnerNotPinned = 197;

// The match rules.
constexpr uint8_t kNoFallsAnywhere = 224;  // 224 to 230: a rule bit clear
constexpr uint8_t kNoPinfalls = 225;
constexpr uint8_t kNoSubmissions = 226;
constexpr uint8_t kNoRopeBreaks = 227;
constexpr uint8_t kNoItemDq = 228;
constexpr uint8_t kNoElimination = 229;
constexpr uint8_t kCountOuts = 230;
constexpr uint8_t kCountOutNotClose = 231;
constexpr uint8_t kTagWindowClosed = 232;
constexpr uint8_t kMatchTypeNot3Or4 = 233;
constexpr uint8_t kMatchTypeDiffers = 234;

}  // namespace bex::ScriptOp
