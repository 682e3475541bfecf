#pragma once

namespace bex {

// Which crowd flashes and light glows the scene hides. Until the crowd's flashes exist the
// three passes do nothing.
class FlareOcclusion {
public:
    virtual ~FlareOcclusion() = default;
    virtual void RenderMask() {}
    virtual void TestFlashes() {}
    virtual void TestLights() {}
};

}  // namespace bex
