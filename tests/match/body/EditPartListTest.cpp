/*
 * Checks how body part codes turn into model and texture paths, and how a texture path falls back
 * to related body types when its file does not load. BuildEditPartList allocates a list with one
 * model and one texture path per slot, which the caller hands back to FreeEditPartList.
 * LoadEditPartTexture is run first with a recording loader, which shows the exact order of the
 * tries, and then against a real texture archive written for the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PictureWriter.h"
#include "engine/EngineTestSupport.h"
#include "engine/textures/TextureEntry.h"
#include "engine/textures/TextureManager.h"
#include "match/body/EditPartList.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

TEST(EditPartList, BuildsTheModelAndTexturePathOfEverySlot) {
    struct Case {
        uint8_t gender;
        uint8_t bodyType;
        int slot;
        std::array<uint8_t, 3> triple;
        const char* model;
        const char* texture;
    };
    // The triple {5, 3, 1} in slot 3 (part type 2) gives ED02_05 for the model. The texture name
    // is the body letter, then type, first, second and third number with 2, 2, 2 and 1 digits: B
    // 02 05 03 1. Body types 0 to 2 take the letters A to C for males and E to G for females.
    const Case cases[] = {
        {0,
         1,
         3,
         {5, 3, 1},
         "EditParts\\Male\\ED02_05.fml",
         "EditParts\\Male\\TypeB\\ED02\\PT05\\B0205031"},
        // Part type 6 wears the textures of type 3; any gender but 0 is female.
        {7,
         2,
         7,
         {12, 0, 9},
         "EditParts\\Female\\ED06_12.fml",
         "EditParts\\Female\\TypeG\\ED03\\PT12\\G0312009"},
        {1,
         0,
         1,
         {0, 10, 0},
         "EditParts\\Female\\ED17_00.fml",
         "EditParts\\Female\\TypeE\\ED17\\PT00\\E1700100"},
        {0,
         0,
         16,
         {2, 1, 1},
         "EditParts\\Male\\ED15_02.fml",
         "EditParts\\Male\\TypeA\\ED15\\PT02\\A1502011"},
        // A body type outside 0-2 has neither type folder nor letter.
        {0,
         3,
         0,
         {1, 2, 3},
         "EditParts\\Male\\ED08_01.fml",
         "EditParts\\Male\\ED08\\PT01\\0801023"},
    };
    EngineGame game;
    // Measured before a list exists, so that each build and free must bring the heap back to this
    // level, path strings included.
    const uint32_t heapBefore = game.HeapUsed();
    for (const Case& c : cases) {
        BodyPartCodes codes;
        codes.gender = c.gender;
        codes.bodyType = c.bodyType;
        codes.parts[c.slot] = c.triple;
        EditPartList* list = BuildEditPartList(codes);
        ASSERT_NE(list, nullptr);
        EXPECT_STREQ(list->modelPaths[c.slot], c.model);
        EXPECT_STREQ(list->texturePaths[c.slot], c.texture);
        FreeEditPartList(list);
        EXPECT_EQ(game.HeapUsed(), heapBefore) << c.model;
    }
    // A null list is accepted.
    FreeEditPartList(nullptr);
}

TEST(EditPartList, EverySlotHasItsOwnPartType) {
    EngineGame game;
    // Codes left at their defaults select the male body of type A with every number 0.
    EditPartList* list = BuildEditPartList({});
    ASSERT_NE(list, nullptr);
    const int types[] = {8, 17, 0, 2, 3, 4, 5, 6, 7, 1, 9, 10, 11, 12, 13, 14, 15, 16};
    // Differs from the part types in six slots: types 5, 6 and 7 use the textures of 2, 3 and 4,
    // and 12, 13 and 14 those of 9, 10 and 11. The models keep their own type.
    const int textureTypes[] = {8, 17, 0, 2, 3, 4, 2, 3, 4, 1, 9, 10, 11, 9, 10, 11, 15, 16};
    for (int k = 0; k < EditPartList::kSlots; ++k) {
        char model[64];
        std::snprintf(model, sizeof model, "EditParts\\Male\\ED%.2d_00.fml", types[k]);
        EXPECT_STREQ(list->modelPaths[k], model) << k;
        char texture[64];
        std::snprintf(texture, sizeof texture, "EditParts\\Male\\TypeA\\ED%.2d\\PT00\\A%.2d00000",
                      textureTypes[k], textureTypes[k]);
        EXPECT_STREQ(list->texturePaths[k], texture) << k;
    }
    FreeEditPartList(list);
}

TEST(EditPartTexture, FallsBackThroughTheSiblingTypesUntilOneLoads) {
    struct Case {
        const char* what;
        const char* path;
        // The path that loads; none loads when empty.
        std::string found;
        std::vector<std::string> tried;
    };
    // The search walks the letter down and changes folder and file name together: G, F, E, then
    // over to the male C, B, A. It stops at the first path that loads. A path without a type
    // folder, with too few elements or with an empty file name gets its one try as given and no
    // siblings.
    const Case cases[] = {
        {"female type 2 missing everywhere",
         "EditParts\\Female\\TypeG\\ED02\\PT05\\G0205031",
         "",
         {"EditParts\\Female\\TypeG\\ED02\\PT05\\G0205031",
          "EditParts\\Female\\TypeF\\ED02\\PT05\\F0205031",
          "EditParts\\Female\\TypeE\\ED02\\PT05\\E0205031",
          "EditParts\\Male\\TypeC\\ED02\\PT05\\C0205031",
          "EditParts\\Male\\TypeB\\ED02\\PT05\\B0205031",
          "EditParts\\Male\\TypeA\\ED02\\PT05\\A0205031"}},
        {"found in a sibling",
         "EditParts\\Male\\TypeC\\ED09\\PT01\\C0901000",
         "EditParts\\Male\\TypeB\\ED09\\PT01\\B0901000",
         {"EditParts\\Male\\TypeC\\ED09\\PT01\\C0901000",
          "EditParts\\Male\\TypeB\\ED09\\PT01\\B0901000"}},
        {"found at once",
         "EditParts\\Male\\TypeB\\ED02\\PT05\\B0205031",
         "EditParts\\Male\\TypeB\\ED02\\PT05\\B0205031",
         {"EditParts\\Male\\TypeB\\ED02\\PT05\\B0205031"}},
        {"no type folder",
         "EditParts\\Female\\ED02\\PT05\\0205031",
         "",
         {"EditParts\\Female\\ED02\\PT05\\0205031"}},
        {"too few elements", "EditParts\\Female\\TypeG", "", {"EditParts\\Female\\TypeG"}},
        {"empty file name",
         "EditParts\\Female\\TypeG\\ED02\\PT05\\",
         "",
         {"EditParts\\Female\\TypeG\\ED02\\PT05\\"}},
        {"empty path", "", "", {""}},
    };
    // Serves only as an address to recognise; nothing is loaded into it.
    TextureEntry texture;
    for (const Case& c : cases) {
        std::vector<std::string> tried;
        // Records each path in the order asked for and succeeds only for the case's found path.
        TextureEntry* loaded = LoadEditPartTexture(c.path, [&](const std::string& path) {
            tried.push_back(path);
            return !c.found.empty() && path == c.found ? &texture : nullptr;
        });
        EXPECT_EQ(loaded, c.found.empty() ? nullptr : &texture) << c.what;
        EXPECT_EQ(tried, c.tried) << c.what;
    }
}

TEST(EditPartTexture, TheGameLoadsTheFirstSiblingItsTextureArchiveHolds) {
    HeadlessGame headless;
    ASSERT_TRUE(headless.Start());
    std::vector<datakit::ArchiveContent> set = datakit::SampleArchives();
    // The archive holds this single file, so G, F, E and C must miss before B is found. Its entry
    // carries .bmp, which the requested path does not.
    set[datakit::kTextureArchiveIndex].files = {
        {"EditParts\\Male\\TypeB\\ED02\\PT05\\B0205031.bmp",
         datakit::BmpBytes(datakit::CheckerPicture(2, 2, 1, 0xFF0000FFu, 0xFF0000FFu), 32)}};
    // The archives must be on disk before InitArchive opens them, and the texture manager starts
    // after that.
    datakit::WriteArchiveSet(headless.Install().Path(), set);
    GameContext& game = headless.Game();
    ASSERT_TRUE(InitArchive(game));
    ASSERT_TRUE(game.textures.Init());

    TextureEntry* texture = LoadEditPartTexture("EditParts\\Female\\TypeG\\ED02\\PT05\\G0205031");
    ASSERT_NE(texture, nullptr);
    // The texture is known by the name of the file that loaded, without folders or extension, and
    // not by the name asked for.
    EXPECT_EQ(texture, game.textures.FindTexture("B0205031"));
    game.textures.ReleaseTexture(texture);
    // Already the last letter of the search, and the archive has nothing under PT06, so the result
    // is null.
    EXPECT_EQ(LoadEditPartTexture("EditParts\\Male\\TypeA\\ED02\\PT06\\A0206031"), nullptr);
    EXPECT_EQ(LoadEditPartTexture(nullptr), nullptr);
}

}  // namespace
}  // namespace bex::test
