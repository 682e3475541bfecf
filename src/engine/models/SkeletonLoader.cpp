/*
 * Turns a ".fcl" file into a tree of bones tied to the shared bone registry. LoadFCL opens the
 * file and passes its bytes to ParseFCL, which reads the header and lets one reader walk the roots
 * depth first, a bone before its children, from a single moving cursor. The first failure ends the
 * walk and deletes the tree, but bones registered up to then stay in the registry. The model scale
 * must be set beforehand, because translations are multiplied by it while they are read.
 */
#include <string>

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelFields.h"
#include "engine/models/ModelManager.h"
#include "engine/models/Skeleton.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

// Deeper trees are refused: posing pushes two stack levels per level of the tree.
constexpr int kSkeletonLoaderMaxDepth = 64;
// Name, twelve floats and the child count.
constexpr uint32_t kNodeBytes = 16 + 48 + 2;

struct SkeletonReader {
    ByteReader cursor;
    Skeleton& skeleton;
    ModelManager& models;
    std::string error;

    // Roots come in at depth 1, so a bone at depth 64 is still accepted and its child is not.
    bool ReadNode(BoneNode& node, int depth) {
        models.ReportProgress();
        if (depth > kSkeletonLoaderMaxDepth) return Fail("bones nested deeper than 64");
        node.name = ReadModelName(cursor);
        node.local = ReadFrameMatrix(cursor, 1.0f);
        // Must run before the scaling below, as the shoulder value uses the file's own z: 0.5
        // gives -2.0 whatever the model scale is.
        if (node.name == "c_shoulder_l") skeleton.shoulder = -1.5f - node.local(3, 2);
        for (int col = 0; col < 3; ++col)
            node.local(3, col) *= models.modelScale;
        const uint16_t childCount = cursor.U16();
        // One check covers the reads above, and it comes before registration so that a truncated
        // bone adds no name.
        if (cursor.Failed()) return Fail("the file ends inside a bone");
        // An unnamed registry entry would end the special-bone walk early.
        if (node.name.empty()) return Fail("a bone has no name");
        node.entry = models.RegisterBone(node.name.c_str());
        if (!node.entry) return Fail("the bone registry is full at \"" + node.name + "\"");
        // Every child needs at least a whole node's bytes.
        if (childCount > cursor.Left() / kNodeBytes) {
            return Fail("bone \"" + node.name + "\" claims more children than the file holds");
        }
        node.children.resize(childCount);
        for (BoneNode& child : node.children) {
            if (!ReadNode(child, depth + 1)) return false;
        }
        return true;
    }

    bool Fail(const std::string& why) {
        // Keeps the first reason, the one closest to the fault.
        if (error.empty()) error = why;
        return false;
    }
};

}  // namespace

Skeleton* LoadFCL(const char* name) {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    ModelManager& models = engine.models;
    models.ReportProgress();
    const std::string path =
        shell.app.install.MakeInstallPath(std::string("QuibFiles\\Fcl\\") + name);
    FileBuffers reader;
    FileBuffer* buffer = reader.OpenFile(path.c_str());
    if (!buffer) {
        DebugLine("*** Error *** LoadFCL -> %s\n", path.c_str());
        return nullptr;
    }
    std::string error;
    Skeleton* skeleton = ParseFCL(*buffer, error);
    // The buffer can go now: the tree holds its own strings and matrices.
    reader.Close(buffer);
    models.ReportProgress();
    if (!skeleton) DebugLine("*** Error *** LoadFCL -> %s: %s\n", path.c_str(), error.c_str());
    return skeleton;
}

Skeleton* ParseFCL(const FileBuffer& buffer, std::string& error) {
    ModelManager& models = Engine().models;
    models.ReportProgress();
    auto* skeleton = new Skeleton;
    SkeletonReader parse{ByteReader(BytesOf(buffer)), *skeleton, models, {}};
    parse.cursor.Skip(8);
    skeleton->headerWord = parse.cursor.U16();
    const uint16_t rootCount = parse.cursor.U16();
    if (parse.cursor.Failed()) {
        parse.Fail("the file is shorter than its header");
    } else if (rootCount > parse.cursor.Left() / kNodeBytes) {
        parse.Fail("the root count is larger than the file holds");
    } else {
        skeleton->roots.resize(rootCount);
        for (BoneNode& root : skeleton->roots) {
            if (!parse.ReadNode(root, 1)) break;
        }
    }
    if (parse.error.empty()) return skeleton;
    error = parse.error;
    models.FreeFCL(skeleton);
    return nullptr;
}

// Frees the tree with its children; registry entries remain, and null is accepted. The parameter
// hides the member of the same name, so the current-skeleton slot is not changed here.
void ModelManager::FreeFCL(Skeleton* skeleton) {
    delete skeleton;
}

}  // namespace bex
