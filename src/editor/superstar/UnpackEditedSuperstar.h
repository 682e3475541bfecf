#pragma once

#include "editor/superstar/WorkingWrestler.h"
#include "frontend/menu/CheckedEditSave.h"

namespace bex {

struct EditMoveHeaders;

// Record `slot` of the edit save into the wrestler, through the checked read (move ids are
// checked against the headers when given). Item blocks 3, 19, 20 and 21 keep their colours
// and every item block its spare bytes.
void UnpackEditedSuperstar(WorkingWrestler& wrestler, const EditedSuperstarBlock& block, int slot,
                           const EditMoveHeaders* moveHeaders);
// The same from a record that has passed the checked read.
void UnpackEditedSuperstar(WorkingWrestler& wrestler, const EditedRecordBytes& checked);

}  // namespace bex
