/*
 * Keeps the list of scenes to play and the tables that turn a scene type and index into a header
 * file name. The three ways to add a scene build a SceneRecord and pass it to Append, which works
 * out the pads allowed to skip it and links it to its neighbours. Links are indices into records_,
 * which stay valid when the vector grows; the pointers returned by First and Current may not, so
 * fetch them again after adding or clearing scenes.
 */
#include <algorithm>
#include <cstring>
#include <optional>

#include "arena/scenes/ScenePlayer.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerStatus.h"
#include "shell/messages/SystemMessages.h"

namespace bex {

namespace {

constexpr const char* kEntranceNames[] = {
    "c000", "c001", "c002", "c003", "c004", "c005", "c006", "c007", "c008", "c009", "c010", "c011",
    "c012", "c013", "c014", "c015", "c016", "c017", "c018", "c019", "c020", "c021", "c022", "c023",
    "c024", "c025", "c026", "c027", "c028", "c029", "c030", "c031", "c032", "c033", "c034", "c035",
    "c036", "c037", "c038", "c039", "c040", "c041", "c042", "c043", "c044", "c045", "c046"};
constexpr const char* kTeamNames[] = {"c100", "c101", "c102", "c103", "c104", "c105",
                                      "c106", "c107", "c108", "c109", "c110", "c111",
                                      "c112", "c113", "c114", "c115", "c116"};
// The index is a position, not the number in the name: index 5 is c210 and index 8 is c220.
constexpr const char* kResultNames[] = {"c200", "c201", "c202", "c203", "c204",
                                        "c210", "c211", "c212", "c220"};
constexpr uint8_t kCpuController = 5;
// Controller n owns bit n - 1, so this is 16: the mask when only computer performers contribute a
// bit.
constexpr uint8_t kAllCpuMask = 1 << (kCpuController - 1);

template <size_t N>
const char* Lookup(const char* const (&table)[N], uint8_t index) {
    return index < N ? table[index] : nullptr;
}

// A caption text keeps at most 63 characters, so the field stays terminated.
void CopyText(std::array<char, SceneRecord::kTextSize>& field, const char* text) {
    field = {};
    if (text) std::strncpy(field.data(), text, field.size() - 1);
}

const WrestlerSlot* SlotAt(uint8_t slot) {
    if (slot >= WrestlerSlots::kSlots) return nullptr;
    return &Match().wrestlers.slots[slot];
}

}  // namespace

// Null for an unknown type or an index past its table: team index 16 gives c116 and 17 gives null.
const char* SceneHeaderName(uint8_t type, uint8_t index) {
    switch (type) {
        case SceneType::kEntrance:
            return Lookup(kEntranceNames, index);
        case SceneType::kTeamEntrance:
            return Lookup(kTeamNames, index);
        case SceneType::kResult:
            return Lookup(kResultNames, index);
        default:
            return nullptr;
    }
}

// Null first and second texts are stored empty, while a null third one becomes "BEX".
int ScenePlayer::AddScene(uint8_t sceneIndex, const char* text1, const char* text2,
                          const char* text3, uint8_t follow, uint8_t type, uint8_t slot0,
                          uint8_t slot1, uint8_t slot2) {
    SceneRecord record;
    record.sequence = NextSequence();
    record.sceneIndex = sceneIndex;
    record.performers = {slot0, slot1, slot2};
    record.follow = follow;
    record.type = type;
    CopyText(record.texts[0], text1);
    CopyText(record.texts[1], text2);
    CopyText(record.texts[2], text3 ? text3 : "BEX");
    Append(record);
    return record.sequence;
}

int ScenePlayer::AddSceneRecord(const SceneRecord& source) {
    const uint8_t sequence = NextSequence();
    SceneRecord record = source;
    // The source's texts may lack a terminator; zeroing the last character bounds later reads.
    for (auto& text : record.texts)
        text.back() = '\0';
    Append(record);
    if (record.type == SceneType::kResult) {
        // Frees the previous result's names first: the strings below are strdup copies owned by
        // resultNames and would leak if overwritten.
        FreeResultNames();
        for (size_t i = 0; i < resultNames.size(); ++i) {
            const WrestlerSlot* slot = SlotAt(record.performers[i]);
            if (slot && slot->status && slot->status->name)
                resultNames[i] = strdup(slot->status->name);
        }
    }
    return sequence;
}

int ScenePlayer::AddInlineScene(const InlineScene& scene) {
    SceneRecord record;
    record.sequence = NextSequence();
    record.sceneIndex = SceneRecord::kInlineHeader;
    record.type = SceneType::kEntrance;
    record.follow = 1;
    record.performers = {scene.slot, SceneRecord::kNoSlot, SceneRecord::kNoSlot};
    CopyText(record.texts[0], scene.text1);
    CopyText(record.texts[1], scene.text2);
    CopyText(record.texts[2], scene.text3 ? scene.text3 : "BEX");
    // Copied field by field without nameLengths, which keeps its default: NameText finds the end
    // of a name by its zero and needs no length.
    record.header.names = scene.header.names;
    record.header.light = scene.header.light;
    record.header.flags = scene.header.flags;
    Append(record);
    return record.sequence;
}

void ScenePlayer::ClearSceneList() {
    records_.clear();
    first = -1;
    current = -1;
}

// Continues from the last record and wraps from 255 to 0; an empty list starts at 0.
uint8_t ScenePlayer::NextSequence() const {
    return records_.empty() ? 0 : static_cast<uint8_t>(records_.back().sequence + 1);
}

// The third record gets previous 1 and turns the second's next from -1 into 2. The caller's record
// is changed too, as it is passed by reference. A record added to a cleared list also becomes the
// current one.
void ScenePlayer::Append(SceneRecord& record) {
    record.padMask = PadMaskOf(record);
    if (record.padMask == kAllCpuMask) ExtendPadMask(record);
    record.previous = records_.empty() ? -1 : static_cast<int>(records_.size()) - 1;
    record.next = -1;
    if (!records_.empty()) records_.back().next = static_cast<int>(records_.size());
    records_.push_back(record);
    if (first < 0) first = current = 0;
}

// Performers on controllers 1 and 5 give 1 + 16 = 0x11; two on the same controller share a bit.
uint8_t ScenePlayer::PadMaskOf(const SceneRecord& record) const {
    uint8_t mask = 0;
    for (uint8_t number : record.performers) {
        const WrestlerSlot* slot = SlotAt(number);
        // Controller 0 (an empty slot) has no pad; controllers past 8 have no bit of the mask.
        if (slot && slot->controller >= 1 && slot->controller <= 8)
            mask |= static_cast<uint8_t>(1 << (slot->controller - 1));
    }
    return mask;
}

// Only computer wrestlers perform: any pad of the match may skip the scene.
void ScenePlayer::ExtendPadMask(SceneRecord& record) const {
    // The computer performer that led here is itself among these slots, so 0xF is added and the
    // mask ends as 0x1F.
    for (const WrestlerSlot& slot : Match().wrestlers.slots) {
        if (slot.controller >= 1 && slot.controller <= 4)
            record.padMask |= static_cast<uint8_t>(1 << (slot.controller - 1));
        else if (slot.controller == kCpuController)
            record.padMask |= 0xF;
    }
}

const char* ScenePlayer::ReadSceneMusicName(int sceneIndex, int sceneType) {
    // Tested before the casts, which would turn 256 into 0 and find the wrong scene.
    if (sceneIndex < 0 || sceneIndex > 255 || sceneType < 0 || sceneType > 255) return nullptr;
    const char* name =
        SceneHeaderName(static_cast<uint8_t>(sceneType), static_cast<uint8_t>(sceneIndex));
    if (!name) return nullptr;
    const std::optional<std::string> path =
        FindArchiveFile(kSceneHeaderFolder, name, kSceneHeaderExtension);
    SceneHeader read;
    if (!path || !ReadSceneHeader(*path, read)) return nullptr;
    // Reached only after a successful read, so a failure keeps the earlier name. The result points
    // into musicName and the next success overwrites it.
    musicName = {};
    const std::string music = NameText(read.names[SceneHeader::kMusicName]);
    std::memcpy(musicName.data(), music.data(), std::min(music.size(), musicName.size() - 1));
    return musicName.data();
}

// The destination must hold musicName.size() bytes, as the whole field is copied; on failure it is
// not touched.
const char* ScenePlayer::ReadSceneMusicName(int sceneIndex, int sceneType, char* destination) {
    const char* name = ReadSceneMusicName(sceneIndex, sceneType);
    if (name && destination) std::memcpy(destination, musicName.data(), musicName.size());
    return name;
}

SceneRecord* ScenePlayer::First() {
    return first >= 0 && first < static_cast<int>(records_.size()) ? &records_[first] : nullptr;
}

SceneRecord* ScenePlayer::Current() {
    return current >= 0 && current < static_cast<int>(records_.size()) ? &records_[current]
                                                                       : nullptr;
}

const SceneRecord* ScenePlayer::Current() const {
    return current >= 0 && current < static_cast<int>(records_.size()) ? &records_[current]
                                                                       : nullptr;
}

const std::array<uint8_t, 3>* ScenePlayer::CurrentPerformers() const {
    const SceneRecord* record = Current();
    return record ? &record->performers : nullptr;
}

// Searches every record in the list, not just the current one. Values from kNoSlot up are refused
// first, or an empty performer place would count as a match.
bool ScenePlayer::IsPerformer(int slot) const {
    if (slot < 0 || slot >= SceneRecord::kNoSlot) return false;
    for (const SceneRecord& record : records_) {
        for (uint8_t performer : record.performers)
            if (performer == slot) return true;
    }
    return false;
}

}  // namespace bex
