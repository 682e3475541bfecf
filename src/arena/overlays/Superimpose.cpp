/*
 * Loads and gives back what the entrance captions and the run-in prompt are drawn from, and
 * switches the captions between flying in and flying out. Load takes the pictures, plate vertices,
 * animation table and prompt vertices in turn and stops at the first failure. SetCaptions builds
 * the text strips and clears the flag word, so it belongs before ShowIn, which sets the flags and
 * starts the fly-in tracks; ShowOut does the same for the fly-out. Reset drops the strips between
 * scenes, while Release gives up the loaded resources too.
 */
#include "arena/overlays/Superimpose.h"

#include <strings.h>

#include <string>

#include "arena/overlays/BitmapFont.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/models/FchTable.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr const char* kPlateTable = "PellwickFiles\\Fda\\Superimpose.fda";
constexpr const char* kAnimTable = "PellwickFiles\\Fda\\SIAnim.fda";
constexpr const char* kPromptTable = "PellwickFiles\\Fda\\Interference.fda";
constexpr uint32_t kPlateFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kPromptFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;

// Caption space: 640 x 480 units at depth 0, origin at the centre, y up.
constexpr float kSuperimposeEyeDistance = 640.0f;
// The view is 1 by 0.75 at distance 1, so at the eye distance of 640 it spans 640 by 480 units.
// Changing the eye distance or the near plane alone would resize every caption.
constexpr float kSuperimposeNearWidth = 1.0f;
constexpr float kSuperimposeNearHeight = 0.75f;
constexpr float kSuperimposeNear = 1.0f;
constexpr float kSuperimposeFar = 1000.0f;

// The table at the game path, or null with one line naming the file.
FchTable* LoadTable(const char* gamePath, std::string& path) {
    // The full path goes back to the caller as well, so that later messages about the table's
    // contents can name the file.
    path = Shell().app.install.MakeInstallPath(gamePath);
    FchTable* table = LoadFchTable(path.c_str());
    if (!table) LoadFailed("Superimpose::Load: Load Failed  %s", path.c_str());
    return table;
}

TextureEntry* LoadPlatePicture(const char* name) {
    TextureEntry* entry = Engine().textures.LoadTexture(name, 0);
    if (!entry) LoadFailed("Superimpose::Load: Load Failed  %s", name);
    return entry;
}

// A vertex buffer of the table's rows. Short tables are refused: the plate and prompt draws
// address fixed vertices.
bool LoadVertices(const char* gamePath, uint32_t rowSize, uint32_t minRows, uint32_t format,
                  uint32_t& handle) {
    std::string path;
    FchTable* table = LoadTable(gamePath, path);
    if (!table) return false;
    bool loaded = false;
    // Rows go into the buffer unchanged, so their size must equal the vertex struct exactly: 24
    // bytes for the plate and 28 for the prompt. Extra rows are accepted and uploaded with the
    // rest.
    if (table->rowSize != rowSize || table->rowCount < minRows) {
        DebugLine("Superimpose::Load: %s: %u rows of %u bytes; it needs %u rows of %u bytes",
                  path.c_str(), table->rowCount, table->rowSize, minRows, rowSize);
    } else {
        GraphicsDevice& graphics = Engine().graphics;
        graphics.bufferDefaults.vertexFormat = format;
        loaded = graphics.CreateVertexBufferWithData(handle, table->rows,
                                                     uint32_t{table->rowCount} * rowSize);
        if (!loaded) handle = 0;
    }
    // Reached whether the table was refused, the buffer failed or all went well, so the table does
    // not leak.
    FreeFchTable(table);
    return loaded;
}
}  // namespace

Superimpose::Superimpose() = default;
Superimpose::~Superimpose() = default;

bool Superimpose::Load() {
    Release();
    plateTexture = LoadPlatePicture("Pellwick\\name_window");
    if (!plateTexture) return false;
    fontTexture = LoadPlatePicture("Pellwick\\CaptionFont");
    if (!fontTexture) return false;
    if (!LoadVertices(kPlateTable, sizeof(PlateVertex), kPlateRows, kPlateFormat, plateBuffer)) {
        return false;
    }
    std::string path;
    FchTable* animTable = LoadTable(kAnimTable, path);
    if (!animTable) return false;
    // The table is freed before the result is tested. A refused table is thus not leaked, and anim
    // must hold its own rows, not point into the table.
    const bool animReady = TakeAnimTable(*animTable, path.c_str());
    FreeFchTable(animTable);
    if (!animReady) return false;
    for (Matrix& piece : pieces)
        piece = Matrix::Identity();
    view = Matrix::LookAtLH({0.0f, 0.0f, -kSuperimposeEyeDistance}, {0.0f, 0.0f, 0.0f},
                            {0.0f, 1.0f, 0.0f});
    projection = Matrix::PerspectiveLH(kSuperimposeNearWidth, kSuperimposeNearHeight,
                                       kSuperimposeNear, kSuperimposeFar);
    prompt = 0;
    if (!LoadVertices(kPromptTable, sizeof(PromptVertex), kPromptRows, kPromptFormat,
                      promptBuffer)) {
        return false;
    }
    // Made last, so after a failed Load there is no font, even though earlier resources may be
    // present.
    font = std::make_unique<BitmapFont>();
    return true;
}

void Superimpose::Release() {
    font.reset();
    TextureManager& textures = Engine().textures;
    if (plateTexture) textures.ReleaseTexture(plateTexture);
    if (fontTexture) textures.ReleaseTexture(fontTexture);
    plateTexture = nullptr;
    fontTexture = nullptr;
    GraphicsDevice& graphics = Engine().graphics;
    if (plateBuffer) graphics.ReleaseVertexBuffer(plateBuffer);
    // Track rows are indexes into anim, so the set starts and the track map are dropped together
    // with it.
    anim.clear();
    setStart = 0;
    secondSetStart = 0;
    pieceTracks = nullptr;
    trackCount = 0;
    if (promptBuffer) graphics.ReleaseVertexBuffer(promptBuffer);
    ReleaseStrips();
}

void Superimpose::ReleaseStrips() {
    for (Strip& strip : strips) {
        if (strip.buffer) Engine().graphics.ReleaseVertexBuffer(strip.buffer);
        // Clears the handle along with the width and glyph count, so a strip is not given back
        // twice.
        strip = {};
    }
}

// A null text means that caption is absent, but an empty second text still turns the second line
// on. The comparison takes in the terminating zero: "bex" in any case counts as no faction, while
// "BEXT" gets a caption.
int Superimpose::SetCaptions(const char* text1, const char* text2, const char* text3) {
    flags = 0;
    secondLine = 0;
    faction = 0;
    // Scene texts are 64-byte fields: the comparison reads no further than "BEX" and its end.
    if (text3 && strncasecmp(text3, "BEX", 4) != 0) {
        faction = 1;
        BuildCaption(kFactionStrip, text3);
    }
    if (text2) {
        secondLine = 1;
        BuildCaption(kSecondLineStrip, text2);
    }
    // The name strip is built on every call, from an empty text when there is no name.
    BuildCaption(kNameStrip, text1 ? text1 : "");
    return 1;
}

void Superimpose::ShowIn() {
    // Assigned, not added, so a fly-out still in progress loses its flag; ShowOut drops the
    // stay-shown flag in the same way.
    flags = CaptionFlag::kShown | CaptionFlag::kAnimating | CaptionFlag::kStayShown;
    BeginInAnim();
}

void Superimpose::ShowOut() {
    flags = CaptionFlag::kShown | CaptionFlag::kAnimating | CaptionFlag::kFlyingOut;
    BeginOutAnim();
}

// The pictures, vertex buffers and animation table stay loaded, so the next scene can go straight
// to SetCaptions without another Load.
void Superimpose::Reset() {
    flags = 0;
    prompt = 0;
    ReleaseStrips();
}

}  // namespace bex
