#pragma once

namespace bex {

// Which crowd flashes and light glows the scene hides: the mask pass and the two tests. The
// stand-in does nothing.
class FlareOcclusionStage {
public:
    virtual ~FlareOcclusionStage() = default;
    virtual void RenderMask() {}
    virtual void TestFlashes() {}
    virtual void TestLights() {}
};

}  // namespace bex
