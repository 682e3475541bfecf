#pragma once

namespace bex {

// The camera and its three viewports.
class Camera {
public:
    void ApplySubViewport() {}
};

}  // namespace bex
