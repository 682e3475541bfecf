#pragma once

namespace bex {

struct DescB;
struct MotionHeaders;
struct WrestlerSlot;

// A pair plays records of one wrestler's set: the attacker's. The set of the two wrestlers'
// that holds the record, or null when neither does.
const MotionHeaders* SetHolding(const WrestlerSlot& a, const WrestlerSlot& b, const DescB* record);

// The record step places after (or before) the given one in its own table of the set; null
// when the record is of no table of it or the step leaves the table.
const DescB* RecordAfter(const MotionHeaders* set, const DescB* record, int step);

}  // namespace bex
