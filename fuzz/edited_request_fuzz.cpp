// Any 452-byte edited-superstar record through the match loaders' edited request and edited
// entrance: every block stays in its bounds, the theme ends inside its 32 bytes, the inline
// header's names inside their 16, and the blocks handed over return to the heap when freed.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ArchiveFileFuzzWorld.h"
#include "FuzzSeeds.h"
#include "SaveWriter.h"
#include "arena/ArenaObjects.h"
#include "arena/scenes/SceneRecord.h"
#include "match/body/EditPartList.h"
#include "match/wrestlers/WrestlerRecords.h"
#include "modes/loader/MatchLoader.h"
#include "shell/memory/GameHeap.h"

// Feeds one record to MatchLoader in two ways, first as a load request and then, copied into slot
// 1, as an entrance scene. The game world is built once and shared by all inputs, so each run
// clears the scene list and the audience count and gives back its heap blocks. The pool's use is
// noted before the loader exists and compared after the request's blocks are freed, which turns a
// leaked block into an abort.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::EditedSuperstarDescription plain;
    plain.name = "PLAIN";
    datakit::EditedSuperstarDescription odd = plain;
    odd.heightFeet = 9;
    odd.heightInches = 200;
    odd.weightLbs = 603;
    odd.entranceBytes.fill(255);
    odd.boneScales.fill(-128);
    odd.voice = 200;
    odd.relatedIds = {0, 20, 49, 50};
    return {datakit::EditedSuperstarBytes(plain), datakit::EditedSuperstarBytes(odd),
            std::vector<uint8_t>(452, 0xFF), std::vector<uint8_t>(452, 0x25)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ArchiveFileFuzzWorld fuzz("FemtalFiles\\charheader\\InterFlag.dat");
    static bool installed = false;
    if (!installed) {
        fuzz.Install(nullptr, 0);
        installed = true;
    }
    std::vector<uint8_t> bytes(bex::EditedSuperstarRecord::kBytes, 0);
    std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
    // The span has a fixed length of kBytes, so short input is padded with zeros and long input
    // cut before this point.
    const bex::EditedSuperstarRecord record(
        std::span<const uint8_t, bex::EditedSuperstarRecord::kBytes>(bytes.data(), bytes.size()));

    bex::GameContext& game = *fuzz.world.game;
    const uint32_t before = game.app.pool.UsedBytes();
    bex::MatchLoader loader{bex::LoaderProfile{}};
    loader.AllocParticipantBlocks(0);
    bex::WrestlerLoadRequest request{};
    request.slot = 1;
    request.controller = 5;
    loader.FillEditedRequest(request, 0, record);
    // A length of 32 means no terminator was found, so the longest name that passes has 31
    // characters.
    if (!request.themeName || strnlen(request.themeName, 32) == 32) std::abort();
    const float scale = bex::MatchLoader::EditedScale(record);
    // Written as a negated comparison so that NaN fails too, which a test for scale <= 0 would let
    // through.
    if (!(scale > 0.0f)) std::abort();
    if (game.loadingScreen.abPose[1] > 31) std::abort();

    std::copy(bytes.begin(), bytes.end(), loader.aSlotRecord[1].begin());
    // Cleared first so that the single record expected below can only come from this entrance.
    game.scenePlayer.ClearSceneList();
    loader.AddEditedEntrance(1, 0);
    const auto& records = game.scenePlayer.Records();
    if (records.size() != 1) std::abort();
    for (const bex::SceneName& name : records[0].header.names) {
        if (strnlen(name.data(), name.size()) == name.size()) std::abort();
    }
    game.scenePlayer.ClearSceneList();
    game.audience.candidateCount = 0;

    bex::FreeEditPartList(const_cast<bex::EditPartList*>(request.partList));
    bex::MemFree(request.themeName);
    bex::MemFree(request.bodyScales);
    bex::HeapDelete(request.abilities);
    bex::HeapDelete(request.matchItems);
    bex::HeapDelete(request.entranceItems);
    // The loader is still alive here, so a pool block it kept would show up as well.
    if (game.app.pool.UsedBytes() != before) std::abort();
    return 0;
}
