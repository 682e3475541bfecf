// The question asked before the body set changes: Yes replaces the whole appearance by the
// first preset of the other body set.
#include "editor/WrestlerEditor.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex {

namespace {

constexpr uint8_t kYesAnswer = 1;
constexpr uint8_t kGenderDialogMaleBody = 1;
constexpr uint8_t kGenderDialogFemaleBody = 2;

}  // namespace

void WrestlerEditor::GenderDialogFrame() {
    if (YesNoQuestionFrame(genderDialogTimeline, genderDialogAnswer)) ApplyGenderAnswer();
}

void WrestlerEditor::ApplyGenderAnswer() {
    PlateCarousel* gender = menus[kAppearanceGenderMenu].get();
    if (gender) gender->SetInputEnabled(1);
    if (genderDialogAnswer != kYesAnswer) return;
    EditorClock& clock = CategoryClock(EditorCategory::kAppearance);
    clock.Set(clock.now + 1);
    const int plate = gender ? gender->GetCurrent() : 0;
    if (plate == 1 && wrestler.bodyGender <= kGenderDialogMaleBody) {
        wrestler.bodyGender = kGenderDialogFemaleBody;
    } else if (plate == 0 && wrestler.bodyGender == kGenderDialogFemaleBody) {
        wrestler.bodyGender = kGenderDialogMaleBody;
    }
    ApplyAppearancePreset(0);
    requests[kPartnerRebuild] = 1;
}

}  // namespace bex
