#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "FmhWriter.h"
#include "FmoWriter.h"

namespace datakit {

// The sample body's moves, made from keyframes: strikes with wind-up, reach and recovery,
// reactions by direction and strength, falls, lying, getting up, grapples, throws, holds, pins,
// moves at the ropes, on the apron and in the corner, and taunts. Names are the files' stems in
// "Fmo\Sample\".
std::vector<std::pair<std::string, FmoMotion>> SampleMoveMotions();

// Points the sample wrestlers' move records at those motions, by record number in the first
// table and by name in the other two (a pair move's defender half is the record after it).
void GiveSampleMoveMotions(std::array<std::vector<FmhRecord>, 3>& tables);

}  // namespace datakit
