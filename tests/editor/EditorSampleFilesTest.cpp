#include <gtest/gtest.h>

#include <string>

#include "editor/WrestlerEditor.h"
#include "support/DebugCapture.h"
#include "support/FrontEndWorld.h"

namespace bex::test {
namespace {

// The editor starts on the sample install with every file it opens there and loaded.
TEST(EditorSampleFiles, TheEditorStartsOnTheSampleWithEveryFileLoaded) {
    FrontEndWorld world;
    DebugCapture debug;
    WrestlerEditor editor;
    EXPECT_TRUE(editor.Init());
    for (size_t i = 0; i < editor.textures.size(); ++i)
        EXPECT_NE(editor.textures[i], nullptr) << "texture " << i;
    for (size_t i = 0; i < editor.models.size(); ++i)
        EXPECT_NE(editor.models[i], nullptr) << "model " << i;
    editor.Release();
    for (const std::string& line : debug.lines) {
        EXPECT_EQ(line.find("Load Failed"), std::string::npos) << line;
        EXPECT_EQ(line.find("*** Error"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace bex::test
