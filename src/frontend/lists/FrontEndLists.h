#pragma once

namespace bex {

// The lists and common models every screen shares: roster order, prepared texts, entrance
// tables, finishers, heights and weights, the 41 common menu models and two textures.
// Stand-in until "roster headers, video wall and menu input" (issue 39) builds it: it loads
// nothing, as over an archive without the front end's files.
class FrontEndLists {
public:
    bool Load() { return false; }
    void ReleaseModels() {}
};

}  // namespace bex
