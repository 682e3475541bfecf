#pragma once

namespace bex {

// The device states the entrance performers are drawn under, and the stages put back after.
void SetPerformerStates();
void EndPerformerStates();

}  // namespace bex
