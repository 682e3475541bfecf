#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "frontend/text/MessageText.h"

namespace bex {

struct ModelData;
struct TextureEntry;

// The lists and common models every screen shares: roster order, prepared texts, entrance
// tables, finishers, heights and weights, the 41 common menu models and two textures.
class FrontEndLists {
public:
    static constexpr int kCommonModels = 41;
    static constexpr int kRosterOrder = 50;
    static constexpr int kTexts = 169;
    static constexpr int kEntranceRows = 100;
    static constexpr int kFinishers = 50;
    static constexpr int kPresets = 47;
    static constexpr int kMuseumEntries = 47;
    // Prepared text entries.
    static constexpr int kEditedText = 100;
    static constexpr int kNoneText = 101;
    static constexpr int kLockedText = 102;
    static constexpr int kFirstMessageText = 128;
    // Common model slots the widgets name.
    static constexpr int kPlateModel = 0;
    static constexpr int kCursorModel = 1;

    FrontEndLists();
    ~FrontEndLists();
    FrontEndLists(const FrontEndLists&) = delete;
    FrontEndLists& operator=(const FrontEndLists&) = delete;

    bool Load();
    bool LoadMainDram();
    bool BuildNameTexts();
    bool BuildMessageTexts();
    bool LoadEntMovTable();
    bool LoadEntMscTable();
    bool LoadEntMotTable();
    bool LoadEntFreTable();
    bool LoadFinishList();
    bool LoadHeightWeightList();
    void ReleaseModels();

    // A common model by slot 0..40; none when it did not load or the slot is outside the table.
    ModelData* CommonModel(int slot) const;
    TextureEntry* ItemIconSheet() const { return itemIcons_; }
    TextureEntry* PlateCursorSheet() const { return plateCursor_; }
    // Roster id at a place 0..49 of the display order.
    uint8_t RosterAt(int place) const;
    // Roster id of museum entry 0..46 (its biography, theme and video go by the entry); 255
    // outside.
    static uint8_t MuseumOrder(int entry);
    // A prepared text by entry 0..168 (an empty mesh outside).
    const MenuTextMesh& Text(int entry) const;

    // The prepared display name, or "????" for a locked superstar. Ids outside a table give an
    // empty text.
    const MenuTextMesh& GetNameText(uint8_t rosterId) const;
    const char* GetFinisherName(uint8_t rosterId) const;
    const char* GetHeightText(uint8_t rosterId) const;
    const char* GetWeightText(uint8_t rosterId) const;
    const char* GetEntMovName(int index) const;
    const char* GetEntMscName(int index) const;
    const char* GetEntMotName(int index) const;
    const char* GetEntFreName(int index) const;

private:
    void LoadCommonModel(int slot, uint32_t flags);
    static void FreeText(MenuTextMesh& text);

    std::array<ModelData*, kCommonModels> models_{};
    TextureEntry* itemIcons_ = nullptr;
    TextureEntry* plateCursor_ = nullptr;
    std::array<uint8_t, kRosterOrder> rosterOrder_{};
    std::array<MenuTextMesh, kTexts> texts_{};
    std::array<std::array<char, 16>, kEntranceRows> entMov_{};
    std::array<std::array<char, 32>, kEntranceRows> entMsc_{};
    std::array<std::array<char, 8>, kEntranceRows> entMot_{};
    std::array<std::array<char, 16>, kEntranceRows> entFre_{};
    std::array<std::array<char, 30>, kFinishers> finishers_{};
    std::array<std::string, kPresets> heights_{};
    std::array<std::string, kPresets> weights_{};
};

// The tag-team number 0..16 of two (c 255) or three roster ids, 255 for none.
uint8_t FindTagTeam(uint8_t a, uint8_t b, uint8_t c);
// The display name of a tag-team number 0..17 ("" outside).
const char* GetTeamName(int team);

}  // namespace bex
