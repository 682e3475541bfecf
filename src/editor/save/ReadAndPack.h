#pragma once

namespace bex {

class WrestlerEditor;

// The save screen's packing: the edit save is read into the front end's edit block (a new
// directory starts from a cleared block instead, after a file the storage layer refused is kept
// beside it), then the working wrestler is packed into the editor's current slot. False, with
// the block left as it was read, when the read or the keeping fails: the save is not made.
bool SaveEditedSuperstar(WrestlerEditor& editor);

}  // namespace bex
