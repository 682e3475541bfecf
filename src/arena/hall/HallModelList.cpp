#include "arena/hall/HallModelList.h"

namespace bex {

HallModelList::Entry* HallModelList::Load(const char*, const char*, int) {
    return nullptr;
}

void HallModelList::ApplyColour(Entry&) {}
void HallModelList::ApplyAll() {}
void HallModelList::SetColour(float, float, float, float) {}
void HallModelList::Release() {}

bool HallModelSlot::Load(HallModelList& list, const char* file, int flags) {
    entry = list.Load(file, "Ruvex\\HALL\\", flags);
    return entry != nullptr;
}

}  // namespace bex
