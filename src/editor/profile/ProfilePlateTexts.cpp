// The texts on the profile's plates: the four typed texts (live, with the edit mark, while
// their keyboard waits for keys), the gender and the voice.
#include <array>
#include <cstring>

#include "editor/profile/ProfileCategory.h"
#include "frontend/FrontendObjects.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex {

namespace {

constexpr float kTextSize = 3.0f;
constexpr const char* kGenderTexts[] = {"male", "female", "?????"};

// The text up to its terminator or the end of its field.
template <size_t N>
std::array<char, N + 2> Terminated(const std::array<char, N>& field) {
    std::array<char, N + 2> copy{};
    for (size_t k = 0; k < N && field[k] != '\0'; ++k)
        copy[k] = field[k];
    return copy;
}

}  // namespace

void ProfileCategory::DrawProfilePlateTexts() {
    MessageText* text = Frontend().menu.messageText.get();
    const PlateCarousel* carousel = editor.menus[WrestlerEditor::kProfileMenu].get();
    if (!text || !carousel) return;
    text->SetBoxSize(18.0f, 1.5f);
    const ProfileTexts& p = editor.wrestler.profile;

    auto place = [&](int plate, Matrix& world) {
        Matrix onPlate;
        if (!carousel->GetPlateMatrix(static_cast<uint8_t>(plate), onPlate)) return false;
        world = Matrix::Translation(0.0f, -1.5f, -0.1f) * onPlate;
        return true;
    };
    auto drawTyped = [&](int plate, const auto& field, bool typing) {
        Matrix world;
        if (!place(plate, world)) return;
        auto copy = Terminated(field);
        const uint8_t at = editor.wrestler.editPosition;
        if (typing) {
            // A mark after the last character shows as a bar.
            if (at < field.size() && copy[at] == '\0') {
                copy[at] = '|';
                copy[at + 1] = '\0';
            }
            text->DrawEditString3D(copy.data(), world, kTextSize, static_cast<int8_t>(at));
        } else if (copy[0] != '\0') {
            text->DrawString3D(copy.data(), world, kTextSize, 1.0f);
        }
    };
    auto keyboardHeld = [&](uint8_t page) { return ProfilePageClock(page).HeldAt(60.0f); };

    drawTyped(0, p.name, keyboardHeld(kNamePage));
    drawTyped(1, p.shortName, keyboardHeld(kShortNamePage));
    drawTyped(2, p.nickname, nicknameMode == 0 && ProfilePageClock(kNicknamePage).HeldAt(90.0f));
    drawTyped(6, p.faction, keyboardHeld(kFactionPage));

    Matrix world;
    if (editor.wrestler.gender >= 1 && editor.wrestler.gender <= 3 && place(3, world))
        text->DrawString3D(kGenderTexts[editor.wrestler.gender - 1], world, kTextSize, 1.0f);
    if (editor.wrestler.voice >= 1 && editor.wrestler.voice <= kVoiceLabels && place(8, world)) {
        const auto label = Terminated(editor.lists.voiceLabels[editor.wrestler.voice - 1u]);
        text->DrawString3D(label.data(), world, kTextSize, 1.0f);
    }
}

}  // namespace bex
