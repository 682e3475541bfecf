#pragma once
#include "modes/shared/ProtocolStub.h"

namespace bex {

// Screen 4, the character editor: the menu root's stand-in protocol until the editor is built.
class WrestlerEditor : public ProtocolStub {
public:
    WrestlerEditor() : ProtocolStub(4) {}
};

}  // namespace bex
