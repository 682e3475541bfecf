// The entrance pages: which plate opens them, their rows and the bytes behind each row; the
// colours and the names of the light animations.
#include "editor/entrance/EntrancePageTable.h"

#include "common/OptionFlags.h"
#include "editor/WrestlerEditor.h"
#include "editor/entrance/EntranceCategory.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using E = EntranceBytes;
using Kind = EntrancePageKind;

// One swatch: its label and its colour as 0xRRGGBB.
struct ColourRow {
    const char* name;
    uint32_t rgb;
};
// The position is the value of a colour byte, so 4 is Yellow. Reordering would change what
// existing bytes mean, and a row fewer than kEntranceColours would leave a null name.
constexpr ColourRow kColours[kEntranceColours] = {
    {"White", 0xFFFFFF},  {"Red", 0xFF0000},    {"Green", 0x00FF00}, {"Blue", 0x0064FF},
    {"Yellow", 0xFFFF00}, {"Purple", 0xAF6EFF}, {"Pink", 0xFF6EA5},  {"Black", 0x000000},
};

// Each animation table is indexed by the animation number, so order matters here as well: 7 is
// OUT-IN FLASH.
constexpr const char* kSlopeAnimations[] = {"ALL ON",
                                            "ALL PULSING",
                                            "RIGHT TO LEFT",
                                            "LEFT TO RIGHT",
                                            "INSIDE TO OUTSIDE",
                                            "OUTSIDE TO INSIDE",
                                            "ALTERNATING COLUMNS",
                                            "OUT-IN FLASH",
                                            "RANDOM COLOR COLUMNS",
                                            "ALL RANDOM COLORS"};
// Stage and ring differ only in the wording of entry 2, yet share one lookup that picks the table
// by page.
constexpr const char* kStageAnimations[] = {"ALL ON", "ALL PULSING", "LEFT-RIGHT ALTERNATING",
                                            "RANDOM COLORS"};
constexpr const char* kRingAnimations[] = {"ALL ON", "ALL PULSING", "ALTERNATING", "RANDOM COLORS"};
constexpr const char* kAudienceAnimations[] = {"LINEAR",
                                               "FIGURE 8",
                                               "STROBE LIGHT",
                                               "LINEAR RANDOM COLOR",
                                               "FIGURE 8 RANDOM COLOR",
                                               "STROBE RANDOM COLOR"};
constexpr const char* kGateAnimations[] = {"ALL ON", "LEFT-RIGHT ALTERNATE", "RANDOM COLORS"};

// The array length is deduced from the argument, so a table can grow without a separate count to
// maintain.
template <size_t N>
const char* NameOf(const char* const (&names)[N], int index) {
    // The sign is tested before the cast, since a negative index would become a huge size_t. An
    // index past the end gives null: 5 is the last audience name and 6 has none, which lets a
    // caller find the end of a list.
    return index >= 0 && static_cast<size_t>(index) < N ? names[index] : nullptr;
}

// These four wrappers give the name lookups one signature, so that a page can hold any of them as
// a plain function pointer. Only the stage and ring lookup uses the page.
const char* Slope(int index, uint8_t) {
    return EntranceCategory::SlopeAnimationName(index);
}
const char* StageRing(int index, uint8_t page) {
    return EntranceCategory::StageRingAnimationName(index, page);
}
const char* Audience(int index, uint8_t) {
    return EntranceCategory::AudienceAnimationName(index);
}
const char* Gate(int index, uint8_t) {
    return EntranceCategory::GateAnimationName(index);
}

// Fills in only labels and switch; the colours, animation and speed stay null unless the caller
// adds them.
EntrancePageInfo Settings(std::array<const char*, 4> labels, EntrancePageInfo::Byte switchByte) {
    EntrancePageInfo info;
    info.kind = Kind::kSettings;
    info.labels = labels;
    info.switchByte = switchByte;
    return info;
}

// Builds on Settings for the light pages with an animation. A set animation byte is also what
// makes OpensSubList accept rows 1 and 2, so it must stay null on pages without that row layout.
EntrancePageInfo Lights(std::array<const char*, 4> labels, EntrancePageInfo::Byte switchByte,
                        std::array<EntrancePageInfo::Byte, 9> colours, uint8_t columns,
                        EntrancePageInfo::Byte animation, const char* (*names)(int, uint8_t),
                        EntrancePageInfo::Byte speed, uint8_t lowestSpeed) {
    EntrancePageInfo info = Settings(labels, switchByte);
    info.colours = colours;
    info.colourColumns = columns;
    info.animation = animation;
    info.animationName = names;
    info.speed = speed;
    info.lowestSpeed = lowestSpeed;
    return info;
}

// The second argument is the number of the name list, not a page: page 4 uses list 0 and page 8
// list 4.
EntrancePageInfo ItemList(EntrancePageInfo::Byte item, int list) {
    EntrancePageInfo info;
    info.kind = Kind::kItemList;
    info.item = item;
    info.itemList = list;
    return info;
}

// The index is the page number, so 18 entries cover pages 0 to 17. Entries 0 and 12 are not filled
// and keep kind kNone.
std::array<EntrancePageInfo, 18> BuildPages() {
    std::array<EntrancePageInfo, 18> pages{};
    pages[1].kind = Kind::kPresets;
    pages[2] = Settings({"Switch", "Color", nullptr, nullptr}, &E::FogSwitch);
    // The braces set the first column and leave the other eight null, so colourColumns must tell
    // how many may be used.
    pages[2].colours = {&E::FogColour};
    pages[2].colourColumns = 1;
    pages[3] = Settings({"Switch", "Amount", nullptr, nullptr}, &E::FlashSwitch);
    pages[4] = ItemList(&E::FireworksItem, 0);
    pages[5] = ItemList(&E::MusicItem, 1);
    pages[6] = ItemList(&E::MovieItem, 2);
    pages[7] = ItemList(&E::VersusMotionItem, 3);
    pages[8] = ItemList(&E::EntranceMovesItem, 4);
    // The slope has a colour byte for each of its nine columns, which fills the whole array.
    pages[9] = Lights(
        {"Switch", "Color", "Animation", "Speed"}, &E::SlopeSwitch,
        {&E::SlopeColour0, &E::SlopeColour1, &E::SlopeColour2, &E::SlopeColour3, &E::SlopeColour4,
         &E::SlopeColour5, &E::SlopeColour6, &E::SlopeColour7, &E::SlopeColour8},
        9, &E::SlopeAnimation, &Slope, &E::SlopeSpeed, 0);
    pages[10] = Lights({"Switch", "Color", "Animation", "Speed"}, &E::StageSwitch,
                       {&E::StageColour}, 1, &E::StageAnimation, &StageRing, &E::StageSpeed, 0);
    pages[11] = Settings({"Switch", "Left Vizo Color", "Center Vizo Color", "Right Vizo Color"},
                         &E::VideoWallSwitch);
    // Here the three bytes belong to rows rather than columns: row 2, the centre, uses entry 1.
    // That is why colourColumns stays 1.
    pages[11].colours = {&E::VideoWallLeftColour, &E::VideoWallCentreColour,
                         &E::VideoWallRightColour};
    pages[11].colourColumns = 1;
    pages[13] = Lights({"Switch", "Color", "Animation", "Speed"}, &E::RingSwitch,
                       {&E::RingColour0, &E::RingColour1}, 2, &E::RingAnimation, &StageRing,
                       &E::RingSpeed, 0);
    // Row 0 is the brightness on this page and there is no switch byte, so code that reads the
    // switch must check for null first.
    pages[14] = Settings({"Brightness", nullptr, nullptr, nullptr}, nullptr);
    // The last argument is the lowest speed: 2 for the audience and gate, 0 for the slope, stage
    // and ring.
    pages[15] =
        Lights({"Switch", "Color", "Animation", "Speed"}, &E::AudienceSwitch, {&E::AudienceColour},
               1, &E::AudienceAnimation, &Audience, &E::AudienceSpeed, 2);
    pages[16] = Settings({"Switch", "Type", nullptr, nullptr}, &E::SpotSwitch);
    pages[17] = Lights({"Switch", "Color", "Animation", "Speed"}, &E::GateSwitch, {&E::GateColour},
                       1, &E::GateAnimation, &Gate, &E::GateSpeed, 2);
    return pages;
}

}  // namespace

// The table is built on the first call and kept, so the returned reference stays valid. A number
// past 17 gets entry 0, whose kNone makes both page tests below return false.
const EntrancePageInfo& EntrancePageOf(uint8_t page) {
    static const std::array<EntrancePageInfo, 18> pages = BuildPages();
    return page < pages.size() ? pages[page] : pages[0];
}

uint32_t EntranceColourRgb(uint8_t colour) {
    return colour < kEntranceColours ? kColours[colour].rgb : 0x000000u;
}

// Past the table this gives an empty string, not null as the animation names do, so the result can
// be used as text without a check.
const char* EntranceColourName(uint8_t colour) {
    return colour < kEntranceColours ? kColours[colour].name : "";
}

// Presets and item lists count as one group because both show their list at the first hold, with
// no settings window before it.
bool IsEntranceListPage(uint8_t page) {
    const Kind kind = EntrancePageOf(page).kind;
    return kind == Kind::kPresets || kind == Kind::kItemList;
}

bool IsEntranceSettingsPage(uint8_t page) {
    return EntrancePageOf(page).kind == Kind::kSettings;
}

// Tests one bit of the device flags; the other bits do not affect the result.
bool HasShaderCapability() {
    return (Shell().app.flags.deviceCapsFlags & DeviceCaps::kShaders) != 0;
}

const char* EntranceCategory::SlopeAnimationName(int index) {
    return NameOf(kSlopeAnimations, index);
}

// Any page other than the ring gets the stage names, so the page must be passed correctly even
// though most entries match.
const char* EntranceCategory::StageRingAnimationName(int index, uint8_t page) {
    return page == kRingPage ? NameOf(kRingAnimations, index) : NameOf(kStageAnimations, index);
}

const char* EntranceCategory::AudienceAnimationName(int index) {
    return NameOf(kAudienceAnimations, index);
}

const char* EntranceCategory::GateAnimationName(int index) {
    return NameOf(kGateAnimations, index);
}

}  // namespace bex
