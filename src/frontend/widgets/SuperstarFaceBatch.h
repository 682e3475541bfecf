#pragma once

namespace bex {

// The superstars' face pictures, batched by atlas.
// Stand-in until "rule panel and superstar carousel" (issue 42) builds it: it loads no atlas.
class SuperstarFaceBatch {
public:
    bool Init() { return true; }
    void Release() {}
};

}  // namespace bex
