#pragma once
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "FmoWriter.h"
#include "SceneFileWriters.h"
#include "engine/EngineTestSupport.h"

namespace bex::test {

inline datakit::ArchiveFile FmoFile(const std::string& name, const datakit::FmoMotion& motion) {
    return {"QUIBFILES\\Fmo\\" + name, datakit::FmoBytes(motion)};
}

// A performer's walk: one root track, still.
inline datakit::FmoMotion StillMotion(uint16_t length) {
    datakit::FmoTrack root{"sub_body"};
    root.channels[5] = {{0, 0.0f, 0.0f}};
    return {length, {root}};
}

inline datakit::ArchiveFile ScriptFile(const std::string& name, const std::string& text) {
    return {"RUVEXFILES\\mdf\\" + name, TextBytes(text)};
}

// No file of the archive is left open: an open text file holds a reusable buffer.
inline bool NoFileOpen(EngineGame& game) {
    const XpkArchive& archive = game.game->app.archive;
    return !archive.ReusableBufferInUse(0) && !archive.ReusableBufferInUse(1);
}

}  // namespace bex::test
