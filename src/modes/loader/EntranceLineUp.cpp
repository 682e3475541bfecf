/*
 * Builds the list of entrance scenes for a match, with the announcer's record for each entrant.
 * BuildEntranceLineUp empties both, then passes each side to EnterSide, which looks for tag teams
 * among its members, and each lone slot to EnterSingle. Those end in a team, preset or edited
 * entrance, and each of these adds a scene and then fills the announcer's records through
 * SetAnnouncerEntrant. A preset's scene is named by its roster id, while an edited superstar's
 * header is put together here from the record's entrance bytes.
 */
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "arena/ArenaObjects.h"
#include "arena/scenes/SceneRecord.h"
#include "frontend/FrontendObjects.h"
#include "frontend/lists/TagTeamMembers.h"
#include "match/MatchObjects.h"
#include "modes/loader/MatchLoader.h"
#include "shell/messages/SystemMessages.h"

namespace bex {

namespace {

constexpr uint8_t kNoTeam = 255;
constexpr int kEntranceLineUpEntranceRows = 100;
// Whose entrance movie and music an edited entrance falls back on.
constexpr uint8_t kFallbackSuperstar = 0;
constexpr char kFallbackMotion[] = "c000";
constexpr char kFallbackFireworks[] = "dummy";
constexpr char kNoCaption[] = "BEX";

// Header value k takes entrance byte kValueSource[k]; -1 leaves it 0.
constexpr std::array<int8_t, 42> kValueSource = {
    10, 11, 1,  2,  3,  4,  5,  6,  7,  8,  9,  14, 15, 13, -1, -1, 17, -1, -1, 18, -1,
    -1, 19, 22, 23, 21, 27, 28, 25, 26, 29, 32, 33, 31, -1, -1, 41, 35, 38, 39, 37, 43};
// Flag bit k is set when entrance byte kFlagSource[k] is 1.
constexpr std::array<uint8_t, 10> kFlagSource = {0, 12, 16, 20, 24, 30, 40, 34, 36, 42};

// At most 15 characters and a terminator.
void CopyName(SceneName& field, const char* text) {
    // Clearing the whole field first supplies the terminator, since strncpy writes none when the
    // text fills its limit.
    field = {};
    if (text) std::strncpy(field.data(), text, field.size() - 1);
}

// The entrance list name of a signed index, or none when the index is outside the list or the
// row is empty.
const char* ListName(int index, const char* (FrontEndLists::*get)(int) const) {
    if (index < 0 || index >= kEntranceLineUpEntranceRows) return nullptr;
    const char* name = (Frontend().lists.*get)(index);
    return name && *name ? name : nullptr;
}

// If the name, the file or the read fails, the caller still gets a header, and a zeroed one when
// no file was found; the names taken from it may then be empty.
SceneHeader FallbackHeader() {
    SceneHeader header{};
    const char* name = SceneHeaderName(SceneType::kEntrance, kFallbackSuperstar);
    if (!name) return header;
    const std::optional<std::string> path =
        FindArchiveFile(kSceneHeaderFolder, name, kSceneHeaderExtension);
    if (path) ReadSceneHeader(*path, header);
    return header;
}

// A slot number outside the table reads as kNone, so callers can pass an unused place of a side
// without checking it first.
uint8_t IdAt(uint8_t slot) {
    return slot < MatchLoader::kSlots ? Frontend().menu.entrants.rosterIds[slot]
                                      : MatchLoader::kNone;
}

bool Present(uint8_t slot) {
    return IdAt(slot) != MatchLoader::kNone;
}

}  // namespace

uint8_t MatchLoader::TeamCode(uint8_t team) {
    // The qualifier is needed: a plain TeamCode here would find this method and call itself
    // without end.
    return bex::TeamCode(team);
}

void MatchLoader::SetAnnouncerEntrant(int slot, int16_t id, uint8_t introKind, bool teamMember,
                                      int8_t order, int16_t nicknameIndex) {
    if (slot < 0 || slot >= kSlots) return;
    FillEntrantRecord(Arena().entrants[static_cast<size_t>(slot)], id, introKind, teamMember,
                      static_cast<int8_t>(Match().rules.team[static_cast<size_t>(slot)]), order,
                      nicknameIndex);
}

void MatchLoader::AddPresetEntrance(int slot, uint8_t rosterId, int8_t order) {
    const CharacterHeader& header = Frontend().menu.Header(rosterId);
    Arena().scenePlayer.AddScene(rosterId, header.displayName.data(), header.secondName.data(),
                                 kNoCaption, 0, SceneType::kEntrance, static_cast<uint8_t>(slot),
                                 SceneRecord::kNoSlot, SceneRecord::kNoSlot);
    SetAnnouncerEntrant(slot, rosterId, header.kind, false, order, 0);
}

void MatchLoader::FillInlineHeader(const EditedSuperstarRecord& record, SceneHeader& header) {
    header = {};
    // Entrance bytes are signed, so 255 reads as -1, which ListName turns into no name.
    const auto e = [&](int i) { return static_cast<int8_t>(record.Entrance(i)); };
    const char* motion = ListName(e(48), &FrontEndLists::GetEntMotName);
    const char* movie = ListName(e(46), &FrontEndLists::GetEntMovName);
    const char* music = ListName(e(45), &FrontEndLists::GetEntMscName);
    const char* fireworks = ListName(e(44), &FrontEndLists::GetEntFreName);
    std::optional<SceneHeader> fallback;
    // The fallback is looked up in the archive only when a name is missing. The same test guards
    // the two places below that read it, so it holds a header whenever they do.
    if (!movie || !music) fallback = FallbackHeader();
    CopyName(header.names[SceneHeader::kEffectName], motion ? motion : kFallbackMotion);
    if (movie) {
        CopyName(header.names[SceneHeader::kMovieName], movie);
    } else {
        header.names[SceneHeader::kMovieName] = fallback->names[SceneHeader::kMovieName];
    }
    if (music) {
        CopyName(header.names[SceneHeader::kMusicName], music);
    } else {
        header.names[SceneHeader::kMusicName] = fallback->names[SceneHeader::kMusicName];
    }
    CopyName(header.names[SceneHeader::kFireworkName], fireworks ? fireworks : kFallbackFireworks);
    // Each value is stored as 16 bits, low byte first, with its sign carried into the high byte:
    // -2 is written as FE FF. Value 2 comes from entrance byte 1 and fills light[4] and light[5].
    for (size_t k = 0; k < kValueSource.size(); ++k) {
        const int16_t value = kValueSource[k] < 0 ? int16_t{0} : int16_t{e(kValueSource[k])};
        const auto bits = static_cast<uint16_t>(value);
        header.light[2 * k] = static_cast<uint8_t>(bits & 0xFF);
        header.light[2 * k + 1] = static_cast<uint8_t>(bits >> 8);
    }
    // A byte must be exactly 1 to count: entrance byte 16 at 1 sets bit 2, adding 4 to the flags,
    // while any other value leaves the bit clear.
    for (size_t bit = 0; bit < kFlagSource.size(); ++bit) {
        if (record.Entrance(kFlagSource[bit]) == 1)
            header.flags |= static_cast<uint16_t>(1u << bit);
    }
}

void MatchLoader::AddEditedEntrance(int slot, int8_t order) {
    if (slot < 0 || slot >= kSlots) return;
    const EditedSuperstarRecord record = SlotRecord(slot);
    ScenePlayer::InlineScene scene;
    FillInlineHeader(record, scene.header);
    // The scene holds bare pointers to these strings, so they must live until AddInlineScene has
    // returned.
    const std::string name(record.Name());
    const std::string nickname(record.Nickname());
    const std::string third(record.SceneName());
    scene.text1 = name.c_str();
    scene.text2 = nickname.c_str();
    scene.text3 = third.c_str();
    scene.slot = static_cast<uint8_t>(slot);
    Arena().scenePlayer.AddInlineScene(scene);
    SetAnnouncerEntrant(slot, kEdited, static_cast<uint8_t>(record.Gender() - 1), false, order,
                        record.NicknameIndex());
}

void MatchLoader::AddTeamEntrance(uint8_t team, std::span<const uint8_t> memberSlots,
                                  int8_t order) {
    // Performers follow the team table's order of members, not the load slots'.
    std::array<uint8_t, 3> performers = {SceneRecord::kNoSlot, SceneRecord::kNoSlot,
                                         SceneRecord::kNoSlot};
    // Each member of the team is looked up by roster id among the given slots. If the table lists
    // ids 7 and 3, and slot 0 holds 3 and slot 1 holds 7, the performers are slots 1 and 0. A
    // member not found leaves kNoSlot in its place.
    for (int k = 0; k < 3; ++k) {
        const uint8_t member = TagTeamMember(team, k);
        if (member == kNone) continue;
        for (uint8_t slot : memberSlots) {
            if (IdAt(slot) == member) performers[static_cast<size_t>(k)] = slot;
        }
    }
    Arena().scenePlayer.AddScene(team, GetTeamName(team), nullptr, kNoCaption, 0,
                                 SceneType::kTeamEntrance, performers[0], performers[1],
                                 performers[2]);
    // Every performer gets a record under the team's code and with the same order, so the team
    // counts as one entry in the side's sequence.
    for (uint8_t slot : performers) {
        if (slot == SceneRecord::kNoSlot) continue;
        const CharacterHeader& header = Frontend().menu.Header(IdAt(slot));
        SetAnnouncerEntrant(slot, TeamCode(team), header.kind, true, order, 0);
    }
}

// An empty slot is passed over silently. Ids below kFreeId are roster presets; the others that are
// present are read from the slot's edited record.
void MatchLoader::EnterSingle(int slot, int8_t order) {
    if (slot < 0 || slot >= kSlots || !Present(static_cast<uint8_t>(slot))) return;
    const uint8_t id = IdAt(static_cast<uint8_t>(slot));
    if (id < kFreeId) {
        AddPresetEntrance(slot, id, order);
    } else {
        AddEditedEntrance(slot, order);
    }
}

// Looks for the largest team first, then for pairs in a fixed sequence, and lets whoever is left
// over enter alone. The order numbers count entrances within this side, starting at 0. The first
// slot must be in use, which BuildEntranceLineUp checks.
void MatchLoader::EnterSide(const std::array<uint8_t, 3>& side) {
    const uint8_t a = side[0], b = side[1], c = side[2];
    const bool three = c != kNone;
    const auto team = [](uint8_t x, uint8_t y, uint8_t z = kNone) {
        // With an absent member there is no team, so an empty slot's id never reaches the team
        // search.
        if (!Present(x) || !Present(y) || (z != kNone && !Present(z))) return kNoTeam;
        return FindTagTeam(IdAt(x), IdAt(y), z == kNone ? kNone : IdAt(z));
    };
    uint8_t t = three ? team(a, b, c) : kNoTeam;
    if (t != kNoTeam) {
        const std::array<uint8_t, 3> members = {a, b, c};
        AddTeamEntrance(t, members, 0);
        return;
    }
    // The trio has failed or there are just two members. When the first two form a team, the third
    // follows alone with order 1.
    if ((t = team(a, b)) != kNoTeam) {
        const std::array<uint8_t, 2> members = {a, b};
        AddTeamEntrance(t, members, 0);
        if (three) EnterSingle(c, 1);
        return;
    }
    // Here the lone member comes first: for slots 0, 1 and 2 with a team of 1 and 2, slot 0 enters
    // with order 0 and the team with order 1.
    if (three && (t = team(b, c)) != kNoTeam) {
        EnterSingle(a, 0);
        const std::array<uint8_t, 2> members = {b, c};
        AddTeamEntrance(t, members, 1);
        return;
    }
    // The team takes the first member's turn, so the middle one enters after it.
    if (three && (t = team(a, c)) != kNoTeam) {
        const std::array<uint8_t, 2> members = {a, c};
        AddTeamEntrance(t, members, 0);
        EnterSingle(b, 1);
        return;
    }
    // No pair matches, so the members enter one by one in slot order of the side, numbered 0, 1
    // and 2.
    EnterSingle(a, 0);
    if (b != kNone) EnterSingle(b, 1);
    if (three) EnterSingle(c, 2);
}

void MatchLoader::BuildEntranceLineUp(const LineUpPlan& plan) {
    // Both resets must come before the first entrance, as the calls below fill these records and
    // append to this list.
    ResetEntrantRecords(Arena().entrants);
    // A list a load left unplayed would run before this match's entrances.
    Arena().scenePlayer.ClearSceneList();
    for (const auto& side : plan.sides) {
        if (side[0] != kNone) EnterSide(side);
    }
    // Lone entrants come after all the sides, each with order 0 because none shares its entrance
    // with a partner.
    for (uint8_t slot : plan.singles) {
        if (slot != kNone) EnterSingle(slot, 0);
    }
    Trace("BuildEntranceLineUp");
}

}  // namespace bex
