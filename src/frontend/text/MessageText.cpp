#include "frontend/text/MessageText.h"

// Owner: fe-message (construction, Init, Load, FreeMessages, Release, SetBoxSize, lookups)

namespace bex {

MessageText::~MessageText() {
    Release();
}

bool MessageText::Init() {
    centred = 1;
    boxWidth = boxHeight = 1.0f;
    return true;
}

bool MessageText::Load(const char*) {
    return false;
}

void MessageText::FreeMessages() {}

void MessageText::Release() {}

void MessageText::SetBoxSize(float width, float height) {
    boxWidth = width;
    boxHeight = height;
}

const MessageRecord* MessageText::Record(int number) const {
    if (number < 0 || number + 1 >= count_) return nullptr;
    return records_[static_cast<size_t>(number)];
}

const GlyphRect* MessageText::Glyphs(int number) const {
    if (number < 0 || number + 1 >= count_) return nullptr;
    return glyphs_[static_cast<size_t>(number)];
}

}  // namespace bex
