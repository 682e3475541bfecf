#pragma once
#include "modes/shared/ProtocolStub.h"

namespace bex {

// Screen 4, the character editor.
// Protocol stub until "edit save block, working wrestler, editor object and edit lists"
// (issue 53) builds it.
class WrestlerEditor : public ProtocolStub {
public:
    WrestlerEditor() : ProtocolStub(4) {}
};

}  // namespace bex
