/*
 * Turns an edited superstar's record into a load request. The record's bytes become part codes,
 * moves, body scales, abilities, items and a theme, stored in the loader's own tables, and the
 * request mostly points into those tables, so they must outlive it. Along the way it also feeds
 * the run-in candidates, the results screen, the loading screen's pose and the audience's
 * pictures. Some tables go by participant and others by load slot, and the two indices must not be
 * mixed.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "arena/ArenaObjects.h"
#include "engine/EngineObjects.h"
#include "engine/motion/EditMoves.h"
#include "frontend/FrontendObjects.h"
#include "frontend/results/ResultsScreen.h"
#include "frontend/widgets/RulePanel.h"
#include "match/body/BodyScaler.h"
#include "match/body/EditPartList.h"
#include "match/wrestlers/WrestlerRecords.h"
#include "modes/loader/MatchLoader.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {

constexpr uint8_t kMaleSkeleton = 0;
constexpr uint8_t kFemaleSkeleton = 25;
constexpr uint8_t kCollisionOf = 0;
constexpr uint8_t kSpecialPartCode = 32;
constexpr int kThemeEntrance = 45;
constexpr int kPoseEntrance = 47;
constexpr int kLastPose = 31;
constexpr int kEntranceRows = 100;
constexpr int kVoiceTypes = 10;
constexpr uint16_t kNoScreenPicture = 256;

// Where each start level comes from among the record's abilities.
constexpr std::array<uint8_t, AbilityBlock::kAbilities> kAbilityOrder = {0, 2, 1, 3,  4,  5,  7,
                                                                         6, 8, 9, 12, 13, 10, 11};

BodyPartCodes PartCodesOf(const EditedSuperstarRecord& record) {
    const auto bytes = record.BodyPartCodes();
    BodyPartCodes codes;
    codes.gender = bytes[0];
    codes.bodyType = bytes[1];
    // The bytes are gender, body type, then three for each part, so part 2 starts at byte 2 + 3 *
    // 2 = 8.
    for (size_t k = 0; k < codes.parts.size(); ++k)
        std::copy_n(bytes.begin() + 2 + 3 * static_cast<long>(k), 3, codes.parts[k].begin());
    return codes;
}

}  // namespace

// Six feet is the model's natural size: 6 ft 0 gives 72 / 72 = 1.0 and 6 ft 6 gives 78 / 72, about
// 1.083. From 9 feet up the inches are no height but an index into the placeholders, and an index
// outside 0 to 3 gives 1.0. A height of zero or less also ends as 1.0, so the model cannot vanish
// or turn inside out.
float MatchLoader::EditedScale(const EditedSuperstarRecord& record) {
    const int feet = record.HeightFeet();
    const int inches = static_cast<int8_t>(record.HeightInches());
    if (feet >= 9) {
        static constexpr std::array<float, 4> kPlaceholders = {0.9f, 1.0f, 1.1f, 0.95f};
        return inches >= 0 && inches < 4 ? kPlaceholders[static_cast<size_t>(inches)] : 1.0f;
    }
    const float scale = static_cast<float>(feet * 12 + inches) / 72.0f;
    return scale > 0.0f ? scale : 1.0f;
}

float MatchLoader::EditedWeightFactor(int16_t weight) {
    // The factor is 0.5 at 100 lb and grows by 1 for every 350 lb, so 275 lb gives 1.0 and 450 lb
    // gives 1.5.
    if (weight <= 599) return static_cast<float>(weight - 100) * 0.0028571428f + 0.5f;
    // The editor's placeholder weights stand for 150, 350, 500 and 250 lb.
    static constexpr std::array<float, 4> kPlaceholders = {0.64285713f, 1.2142857f, 1.6428572f,
                                                           0.9285714f};
    return weight <= 603 ? kPlaceholders[static_cast<size_t>(weight - 600)] : 1.0f;
}

void MatchLoader::FillEditedRequest(WrestlerLoadRequest& request, int participant,
                                    const EditedSuperstarRecord& record) {
    const size_t p = static_cast<size_t>(participant);
    const size_t slot = request.slot;
    GameMenu& menu = Frontend().menu;
    const BodyPartCodes codes = PartCodesOf(record);
    request.partList = BuildEditPartList(codes);

    ModelManager& models = Engine().models;
    // The selection and the assigner's pointers must be in place before AssignAll runs, since the
    // assigner is handed nothing but the manager.
    for (int i = 0; i < EditedSuperstarRecord::kMoves; ++i)
        awMoveSelection[static_cast<size_t>(i)] = record.MoveId(i);
    models.assignerBase = pTempMotionHeaders;
    models.assignerEditHeaders = pEditMoveHeaders;
    models.assignerSelection = awMoveSelection.data();
    if (pTempMotionHeaders) MoveAssigner(models).AssignAll();
    request.motionHeaderName = nullptr;
    request.motionHeaderBase = pTempMotionHeaders;

    request.editParts = 1;
    request.fixedExpression = record.PartModelCode(1) >= kSpecialPartCode ? 1 : 0;
    // The name is kept in the loader because the request holds just a pointer to its characters;
    // writing names_[slot] again makes an earlier pointer stale.
    names_[slot] = std::string(record.Name());
    request.displayName = names_[slot].c_str();
    request.skeletonName =
        menu.Header(codes.gender == 0 ? kMaleSkeleton : kFemaleSkeleton).skeleton.data();
    request.collisionName = menu.Header(kCollisionOf).collision.data();
    request.modelNames.fill(nullptr);
    request.scriptName = kEditedScript;

    // If the allocation fails, the request carries a null scale table and the fill goes on.
    auto* scales = static_cast<int8_t*>(MemAlloc(kBodyScaleBytes));
    if (scales) {
        for (int i = 0; i < kBodyScaleBytes; ++i)
            scales[i] = EditScaleByte(record.Scale(i));
    }
    apBodyScales[p] = scales;
    request.bodyScales = scales;
    request.modelScale = EditedScale(record);

    if (AbilityBlock* values = apStartValues[p]) {
        // Levels are stored as the record's ability less 5, in the order of the table: level 1
        // comes from ability 2, level 10 from ability 12, and an ability of 5 becomes 0.
        for (size_t k = 0; k < kAbilityOrder.size(); ++k)
            values->levels[k] = static_cast<int8_t>(record.Ability(kAbilityOrder[k]) - 5);
        values->voice = record.VoiceType() < kVoiceTypes ? record.VoiceType() : 0;
        values->weight = EditedWeightFactor(record.Weight());
    }
    request.abilities = apStartValues[p];

    // The rules are fetched before the items because the Hardcore row decides whether the sixth
    // item is held in the match; for the entrance it is held under any rules.
    if (profile.rulePanel) profile.rulePanel->GetValues(rules);
    const std::array<uint8_t, EditedSuperstarRecord::kItems> items = record.ItemSet();
    if (ItemSet* set = apMatchItems[p]) {
        std::copy_n(items.begin(), set->carried.size(), set->carried.begin());
        if (rules[RuleRow::Hardcore] == 1) set->held = items[5];
    }
    if (ItemSet* set = apEntranceItems[p]) {
        std::copy_n(items.begin(), set->carried.size(), set->carried.begin());
        set->held = items[5];
    }
    request.matchItems = apMatchItems[p];
    request.entranceItems = apEntranceItems[p];

    // Without ownSlotTargets every edited superstar writes to entry 0, so the last one filled
    // decides the pose there.
    const uint8_t ownSlot = profile.ownSlotTargets ? static_cast<uint8_t>(slot) : 0;
    for (int n = 0; n < EditedSuperstarRecord::kRelated; ++n)
        AddRunInCandidate(record.Related(n), record.Relation(n), ownSlot);

    // The theme is copied as written (never used as a format); an index outside the list
    // gives none.
    auto* theme = static_cast<char*>(MemAlloc(kThemeBytes));
    if (theme) {
        // Zeroing the buffer and copying one byte less than its size keeps the text terminated
        // even when the name is cut. The entrance byte is read as signed, so 255 becomes -1 and
        // leaves the theme empty.
        std::memset(theme, 0, kThemeBytes);
        const int index = static_cast<int8_t>(record.Entrance(kThemeEntrance));
        if (index >= 0 && index < kEntranceRows)
            std::strncpy(theme, Frontend().lists.GetEntMscName(index), kThemeBytes - 1);
    }
    apThemeName[slot] = theme;
    request.themeName = theme;

    if (profile.resultsHandOff) {
        abResultId[slot] = kEdited;
        abResultPicture[slot] = record.PictureId();
        abResultSide[slot] = static_cast<uint8_t>(request.controller - 1);
        if (ResultsScreen* results = menu.Results()) {
            const std::string shortName(record.ShortName());
            results->SetEntrantName(static_cast<int8_t>(slot), shortName.c_str());
        }
    }

    // Read as signed too: 200 becomes -56, and anything outside 0 to 31 takes pose 31.
    const int pose = static_cast<int8_t>(record.Entrance(kPoseEntrance));
    Frontend().loadingScreen.abPose[ownSlot] =
        static_cast<uint8_t>(pose < 0 || pose > kLastPose ? kLastPose : pose);

    for (int i = 0; i < EditedSuperstarRecord::kScreenPictures; ++i) {
        const uint16_t code = record.ScreenPicture(i);
        if (code < kNoScreenPicture) Arena().audience.AddScreenPicture(code);
    }
}

}  // namespace bex
