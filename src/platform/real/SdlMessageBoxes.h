#pragma once
#include "platform/MessageBoxes.h"

namespace bex {

// Message boxes through SDL; where no box can be shown the text goes to stderr and a
// question is answered Yes.
class SdlMessageBoxes : public MessageBoxes {
public:
    void ShowOk(const std::string& caption, const std::string& text) override;
    bool AskYesNo(const std::string& caption, const std::string& text) override;
};

}  // namespace bex
