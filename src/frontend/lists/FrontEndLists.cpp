// Owner: lists (stand-in bodies until the readers are written)
#include "frontend/lists/FrontEndLists.h"

namespace bex {

FrontEndLists::FrontEndLists() = default;
FrontEndLists::~FrontEndLists() = default;

bool FrontEndLists::Load() { return false; }
bool FrontEndLists::LoadMainDram() { return false; }
bool FrontEndLists::BuildNameTexts() { return false; }
bool FrontEndLists::BuildMessageTexts() { return false; }
bool FrontEndLists::LoadEntMovTable() { return false; }
bool FrontEndLists::LoadEntMscTable() { return false; }
bool FrontEndLists::LoadEntMotTable() { return false; }
bool FrontEndLists::LoadEntFreTable() { return false; }
bool FrontEndLists::LoadFinishList() { return false; }
bool FrontEndLists::LoadHeightWeightList() { return false; }
void FrontEndLists::ReleaseModels() {}

ModelData* FrontEndLists::CommonModel(int slot) const {
    return slot >= 0 && slot < kCommonModels ? models_[slot] : nullptr;
}
uint8_t FrontEndLists::RosterAt(int place) const {
    return place >= 0 && place < kRosterOrder ? rosterOrder_[place] : 101;
}
const MenuTextMesh& FrontEndLists::Text(int entry) const {
    static const MenuTextMesh kEmpty{};
    return entry >= 0 && entry < kTexts ? texts_[entry] : kEmpty;
}
const MenuTextMesh& FrontEndLists::GetNameText(uint8_t rosterId) const { return Text(rosterId); }
const char* FrontEndLists::GetFinisherName(uint8_t id) const { return id < kFinishers ? finishers_[id].data() : ""; }
const char* FrontEndLists::GetHeightText(uint8_t) const { return ""; }
const char* FrontEndLists::GetWeightText(uint8_t) const { return ""; }
static bool InRows(int i) { return i >= 0 && i < FrontEndLists::kEntranceRows; }
const char* FrontEndLists::GetEntMovName(int i) const { return InRows(i) ? entMov_[i].data() : ""; }
const char* FrontEndLists::GetEntMscName(int i) const { return InRows(i) ? entMsc_[i].data() : ""; }
const char* FrontEndLists::GetEntMotName(int i) const { return InRows(i) ? entMot_[i].data() : ""; }
const char* FrontEndLists::GetEntFreName(int i) const { return InRows(i) ? entFre_[i].data() : ""; }

uint8_t FindTagTeam(uint8_t, uint8_t, uint8_t) { return 255; }
const char* GetTeamName(int) { return ""; }

}  // namespace bex
