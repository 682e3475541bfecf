#pragma once

namespace bex {

// Before a new save replaces a file that the storage layer refused to read (a damaged or
// foreign save), the file is copied beside it under a name of its own ("Edit.bin.refused",
// then "Edit.bin.refused2" and on), once: a copy of the same bytes already there is enough.
// True when writing the save loses nothing: no regular file there, or its copy kept.
bool KeepRefusedSave(int kind);

}  // namespace bex
