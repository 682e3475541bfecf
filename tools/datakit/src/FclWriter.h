#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

// One bone of a ".fcl" skeleton: three rotation rows, a translation and the children.
struct FclBone {
    std::string name;
    std::array<float, 3> translation = {0, 0, 0};
    std::vector<FclBone> children = {};
    std::array<float, 9> rotation = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

// The skeleton file: two zero header words, the first header word of the skeleton, the roots.
std::vector<uint8_t> FclBytes(const std::vector<FclBone>& roots, uint16_t headerWord = 0);

}  // namespace datakit
