#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/Matrix.h"

namespace bex {

struct BoneEntry;
struct FileBuffer;

// One bone of a skeleton with its bind data.
struct BoneNode {
    std::string name;
    // Bit 0: neither this bone nor any bone below it is the upper bone of a chain.
    uint8_t flags = 0;
    // Rotation rows from the file, translation times the model scale.
    Matrix local;
    BoneEntry* entry = nullptr;
    Matrix bindWorld;
    Matrix inverseBindWorld;
    Matrix inverseLocal;
    // Segment lengths of a chain whose upper bone this is.
    float firstLength = 0.0f;
    float secondLength = 0.0f;
    std::vector<BoneNode> children;
};

// A loaded ".fcl" skeleton.
struct Skeleton {
    uint16_t headerWord = 0;
    std::vector<BoneNode> roots;
    // -1.5 minus the unscaled z of "c_shoulder_l"; 0 without that bone.
    float shoulder = 0.0f;
};

// Reads "QuibFiles\Fcl\" + name. Null (reported) when the file is missing or malformed.
Skeleton* LoadFCL(const char* name);
// The skeleton in a file already in memory; null with the reason in error when it is refused.
Skeleton* ParseFCL(const FileBuffer& buffer, std::string& error);

}  // namespace bex
