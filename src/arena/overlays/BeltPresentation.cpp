/*
 * Loads and releases what a champion's title card needs: pictures, font, name captions and a
 * vertex buffer of card quads built from a table file. The belt type picks between a single card,
 * which also hangs the belt on a wrestler, and a team card with up to three names. Loading begins
 * by releasing the previous card, and a failure after that releases whatever was gathered. A
 * loaded card stays idle until it is started, which sets the active flag and puts the tick at
 * zero.
 */
#include "arena/overlays/BeltPresentation.h"

#include <cstring>
#include <string>
#include <vector>

#include "arena/overlays/Superimpose.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/models/FchTable.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerRecords.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr uint32_t kCardFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr const char* kEmblemFolder = "Pellwick\\Champ\\Etc\\etc_";
constexpr const char* kBeltFolder = "Pellwick\\Champ\\Belts\\belt_";
constexpr const char* kFontPicture = "Pellwick\\CaptionFont";
constexpr const char* kTeamStem = "heavy";

// The stem completes the file names of both the emblem and the belt picture. The carried number
// counts from 1, so heavy puts item 28 at index 4.
struct BeltKind {
    const char* stem;
    int carried;
    uint8_t item;
};
constexpr BeltKind kBelts[BeltPresentation::kBeltTypes] = {
    {"heavy", 5, 28},    {"ic", 4, 9},       {"european", 5, 10},
    {"hardcore", 4, 27}, {"l_heavy", 5, 62}, {"women", 5, 29},
};

// The card's private camera: 576 units from the card, a view 1.0 by 0.7777778 at the near plane.
constexpr float kEyeDistance = 576.0f;
constexpr float kNearWidth = 1.0f;
constexpr float kNearHeight = 0.7777778f;
constexpr float kNear = 1.0f;
constexpr float kFar = 1000.0f;

TextureEntry* LoadPicture(const std::string& name) {
    TextureEntry* entry = Engine().textures.LoadTexture(name, 0);
    if (!entry) LoadFailed("BeltPresentation::Load: Load Failed  %s", name.c_str());
    return entry;
}

// Carried item k (counted from 1) is the belt; nothing else is carried or held.
void GiveBelt(const BeltKind& kind) {
    ItemSet set;
    set.carried.fill(ItemSet::kNone);
    set.carried[static_cast<size_t>(kind.carried - 1)] = kind.item;
    set.held = ItemSet::kNone;
    Match().wrestlers.SetItemSet(0, &set);
}
}  // namespace

bool BeltPresentation::Load(int beltType, const char* name1, const char* name2, const char* name3) {
    if (!name1) return false;
    // Also a card loaded but never started: its pictures would otherwise stay referenced.
    Release();
    // Types 0 to 5 index kBelts; anything else, such as -1 or 6, makes a team card, which has no
    // belt picture and leaves the wrestler's items alone.
    team = beltType < 0 || beltType >= kBeltTypes ? 1 : 0;
    const BeltKind* kind = team ? nullptr : &kBelts[beltType];
    const auto fail = [this] {
        Release();
        return false;
    };

    emblemTexture = LoadPicture(std::string(kEmblemFolder) + (kind ? kind->stem : kTeamStem));
    if (!emblemTexture) return fail();
    if (kind) {
        beltTexture = LoadPicture(std::string(kBeltFolder) + kind->stem);
        if (!beltTexture) return fail();
        GiveBelt(*kind);
    }
    fontTexture = LoadPicture(kFontPicture);
    if (!fontTexture) return fail();
    // Without its glyph table the card shows no names; the card itself still plays.
    font = std::make_unique<BitmapFont>();
    // The result is ignored on purpose: without glyphs BuildCaption returns early and leaves an
    // empty caption.
    font->Load(BitmapFont::kFaction);

    // Names fill the spots from the lowest up, so slot 2 is used by every card. With three names
    // the first is on top in slot 0; with two, slot 0 stays empty.
    if (!team) {
        nameCount = 1;
        BuildCaption(name1, 2);
    } else if (name3) {
        nameCount = 3;
        BuildCaption(name3, 2);
        BuildCaption(name2, 1);
        BuildCaption(name1, 0);
    } else if (name2) {
        nameCount = 2;
        BuildCaption(name2, 2);
        BuildCaption(name1, 1);
    } else {
        nameCount = 1;
        BuildCaption(name1, 2);
    }

    const std::string path = Shell().app.install.MakeInstallPath(kTablePath);
    FchTable* table = LoadFchTable(path.c_str());
    if (!table) {
        LoadFailed("BeltPresentation::Load: Load Failed  %s", path.c_str());
        return fail();
    }
    const bool loaded = LoadCard(*table, path.c_str());
    // LoadCard has copied the rows by now, so the table can go whether or not it succeeded.
    FreeFchTable(table);
    return loaded ? true : fail();
}

bool BeltPresentation::LoadCard(const FchTable& table, const char* path) {
    // The rows are copied straight into PlateVertex, so their size must match exactly. Six quads
    // of four rows need at least 24.
    if (table.rowSize != sizeof(PlateVertex) || table.rowCount < kMinimumRows) {
        DebugLine("BeltPresentation::Load: %s: %u rows of %u bytes; the card needs %d rows of %u",
                  path, unsigned{table.rowCount}, unsigned{table.rowSize}, kMinimumRows,
                  unsigned(sizeof(PlateVertex)));
        return false;
    }
    std::vector<PlateVertex> rows(table.rowCount);
    std::memcpy(rows.data(), table.rows, rows.size() * sizeof(PlateVertex));
    // The name plate is stored the other way up.
    constexpr size_t plate = 4 * kPlateQuad;
    // The plate's rows are 12 to 15. Each pair takes its height from its first row: with 20 in row
    // 12, rows 12 and 13 both become -20.
    rows[plate].y = rows[plate + 1].y = -rows[plate].y;
    rows[plate + 2].y = rows[plate + 3].y = -rows[plate + 2].y;

    GraphicsDevice& graphics = Engine().graphics;
    if (cardBuffer) graphics.ReleaseVertexBuffer(cardBuffer);
    graphics.bufferDefaults = {Usage::kWriteOnly, kCardFormat,
                               static_cast<uint32_t>(Pool::Default)};
    if (!graphics.CreateVertexBufferWithData(
            cardBuffer, rows.data(), static_cast<uint32_t>(rows.size() * sizeof(PlateVertex)))) {
        DebugLine("BeltPresentation::Load: %s: the card buffer cannot be made", path);
        cardBuffer = 0;
        return false;
    }
    matrices.fill(Matrix::Identity());
    // The near plane is 1 unit away, so at the card's 576 units the view spans 576 by 448 units,
    // and card positions are given in that space.
    view = Matrix::LookAtLH({0.0f, 0.0f, -kEyeDistance}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    projection = Matrix::PerspectiveLH(kNearWidth, kNearHeight, kNear, kFar);
    return true;
}

void BeltPresentation::Start() {
    active = 1;
    tick = 0;
}

// Each handle is cleared after its release, so a second call finds nothing left to free. Load also
// relies on this when it fails halfway.
void BeltPresentation::Release() {
    TextureManager& textures = Engine().textures;
    for (TextureEntry** entry : {&emblemTexture, &beltTexture, &fontTexture}) {
        if (*entry) textures.ReleaseTexture(*entry);
        *entry = nullptr;
    }
    GraphicsDevice& graphics = Engine().graphics;
    if (cardBuffer) graphics.ReleaseVertexBuffer(cardBuffer);
    cardBuffer = 0;
    for (Caption& caption : captions) {
        if (caption.vertexBuffer) graphics.ReleaseVertexBuffer(caption.vertexBuffer);
        caption = {};
    }
    font.reset();
    tick = 0;
    active = 0;
}

}  // namespace bex
