// The question asked before the body set changes: Yes replaces the whole appearance by the
// first preset of the other body set.
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex {

namespace {

constexpr uint8_t kYesAnswer = 1;
constexpr uint8_t kGenderDialogMaleBody = 1;
constexpr uint8_t kGenderDialogFemaleBody = 2;

}  // namespace

void AppearanceCategory::GenderDialogFrame() {
    if (editor.YesNoQuestionFrame(editor.genderDialogTimeline, editor.genderDialogAnswer))
        ApplyGenderAnswer();
}

void AppearanceCategory::ApplyGenderAnswer() {
    PlateCarousel* gender = editor.menus[WrestlerEditor::kAppearanceGenderMenu].get();
    if (gender) gender->SetInputEnabled(1);
    if (editor.genderDialogAnswer != kYesAnswer) return;
    EditorClock& clock = editor.CategoryClock(EditorCategory::kAppearance);
    clock.Set(clock.now + 1);
    const int plate = gender ? gender->GetCurrent() : 0;
    if (plate == 1 && editor.wrestler.bodyGender <= kGenderDialogMaleBody) {
        editor.wrestler.bodyGender = kGenderDialogFemaleBody;
    } else if (plate == 0 && editor.wrestler.bodyGender == kGenderDialogFemaleBody) {
        editor.wrestler.bodyGender = kGenderDialogMaleBody;
    }
    ApplyAppearancePreset(0);
    editor.requests[WrestlerEditor::kPartnerRebuild] = 1;
}

}  // namespace bex
