// One of the ring's seven tables, the finisher frame's table or the belt card's, taken from the
// input, then its owner's load, one tick (the ring), a drawn frame on the recording device and
// its release: a short, odd or broken table is refused or drawn without reading past it.
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "BeltFileWriters.h"
#include "CaptionFileWriters.h"
#include "DoubleFeatureFileWriters.h"
#include "FdaRows.h"
#include "FdaWriter.h"
#include "FuzzArchiveSet.h"
#include "FuzzDeviceGame.h"
#include "FuzzSeeds.h"
#include "RingFileWriters.h"
#include "arena/ArenaObjects.h"
#include "engine/textures/TextureEntry.h"
#include "game/GameContext.h"
#include "shell/app/StartUp.h"

namespace {

// An input's first byte picks one of these paths and the remaining bytes become that table's
// contents. The owner of the table is then loaded from it and, if the load succeeds, drawn. One
// RingFuzzWorld, built on the first call, serves the whole run, so archives and textures are set
// up once. The order of the paths is part of the input format, since seeds store the index:
// reordering them would make saved inputs reach other tables.
constexpr std::array<const char*, 9> kTables = {
    "QUIBFILES\\Fda\\RingData\\RingSide.fda",    "QUIBFILES\\Fda\\RingData\\RingSkirtRev.fda",
    "QUIBFILES\\Fda\\RingData\\ChainVertex.fda", "QUIBFILES\\Fda\\RingData\\ChainIndex.fda",
    "QUIBFILES\\Fda\\RingData\\MainScreen.fda",  "QUIBFILES\\Fda\\RingData\\SideScreen.fda",
    "QUIBFILES\\Fda\\RingData\\UnderScreen.fda", "PELLWICKFILES\\Fda\\DoubleFeature.fda",
    "PELLWICKFILES\\Fda\\Champion.fda",
};
// These two indexes must follow any change to kTables. The remaining ones, 0 to 6, fall through to
// the ring.
constexpr size_t kDoubleFeature = 7;
constexpr size_t kChampion = 8;

// Both the archives and the seeds are built from this list, so the seeds start from the same bytes
// the owners normally load.
std::vector<datakit::ArchiveFile> OwnersFiles() {
    std::vector<datakit::ArchiveFile> files;
    for (auto part : {datakit::SampleRingFiles, datakit::SampleDoubleFeatureFiles,
                      datakit::SampleBeltFiles, datakit::SampleCaptionFiles}) {
        for (datakit::ArchiveFile& file : part())
            files.push_back(std::move(file));
    }
    return files;
}

// The index goes in front as a single byte, which the entry point takes off again with a
// remainder.
std::vector<uint8_t> Seed(size_t table, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> seed = {static_cast<uint8_t>(table)};
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    return seed;
}

// The fuzz game with the ring's, the double feature frame's and the belt card's pictures held
// once more, so that each load finds them cached instead of decoding them again.
class RingFuzzWorld {
public:
    // The order matters: the archive set has to be on disk before InitArchive opens it, and the
    // textures can only be loaded after that. A failed InitArchive aborts, as no input could be
    // tested without the archives.
    RingFuzzWorld() {
        datakit::WriteArchiveSet(FuzzArchiveFolder::Scratch().Path(),
                                 SampleArchivesHolding(OwnersFiles()));
        if (!bex::InitArchive(*world.game)) std::abort();
        for (const char* name :
             {"SMap\\SFFFF", "Ring\\Top", "Ring\\Side", "Ring\\SideRev", "Ring\\Rope",
              "Ring\\Chain", "Screen\\Sub0000", "Screen\\Under0000",
              "Pellwick\\Champ\\Etc\\etc_heavy", "Pellwick\\Champ\\Belts\\belt_heavy",
              "Pellwick\\CaptionFont", bex::DoubleFeature::kTextureName}) {
            // A texture that does not load is passed over, so its owner's load will have to look
            // for it again.
            if (bex::TextureEntry* entry = world.game->textures.LoadTexture(name, 0))
                held.push_back(entry);
        }
    }

    FuzzDeviceGame world;
    // These are the texture entries. The table under test goes into the other `held`, the one
    // inside `world`.
    std::vector<bex::TextureEntry*> held;
};

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<std::vector<uint8_t>> seeds;
    const std::vector<datakit::ArchiveFile> files = OwnersFiles();
    for (size_t t = 0; t < kTables.size(); ++t) {
        for (const datakit::ArchiveFile& file : files) {
            // Paths are compared as exact text, so a table whose path no writer produces gets no
            // seed from this loop.
            if (file.path != kTables[t]) continue;
            seeds.push_back(Seed(t, file.bytes));
            // The first half of the same file, for a table that ends early.
            seeds.push_back(
                Seed(t, {file.bytes.begin(),
                         file.bytes.begin() + static_cast<long>(file.bytes.size() / 2)}));
        }
    }
    // Five rows, two of them with huge but finite values, so that the arithmetic on positions and
    // texture coordinates is stretched without starting from infinities. Table 0 is RingSide.fda;
    // in the seeds after it, 3 is ChainIndex.fda and 5 is SideScreen.fda.
    std::vector<datakit::V24Row> rows(5);
    rows[2].x = 1e30f;
    rows[3].u = -1e30f;
    seeds.push_back(Seed(0, datakit::FdaBytes(datakit::V24Table(rows))));
    seeds.push_back(Seed(3, datakit::FdaBytes(datakit::Idx16Table(std::vector<uint16_t>(66, 16)))));
    seeds.push_back(Seed(3, datakit::FdaBytes(datakit::Idx16Table(std::vector<uint16_t>(70, 17)))));
    seeds.push_back(
        Seed(5, datakit::FdaBytes(datakit::Df32Table(std::vector<datakit::Df32Row>(3)))));
    // The frame's table is seeded with 15 rows and with 14, and the belt card's below with 24 and
    // 23, so each is tried at two lengths one row apart.
    const datakit::Df32Row frame{0, 10, 0, 10, 0, 1, 0, 1};
    seeds.push_back(
        Seed(kDoubleFeature, datakit::FdaBytes(datakit::Df32Table(std::vector(15, frame)))));
    seeds.push_back(
        Seed(kDoubleFeature, datakit::FdaBytes(datakit::Df32Table(std::vector(14, frame)))));
    seeds.push_back(
        Seed(kChampion, datakit::FdaBytes(datakit::V24Table(std::vector<datakit::V24Row>(24)))));
    seeds.push_back(
        Seed(kChampion, datakit::FdaBytes(datakit::V24Table(std::vector<datakit::V24Row>(23)))));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static RingFuzzWorld fuzz;
    // Without a first byte there is no table to choose, and data[0] would be read past the input.
    if (size == 0) return 0;
    bex::GameContext& game = *fuzz.world.game;
    // Any byte value picks a table: 20 % 9 = 2 gives ChainVertex.fda.
    const size_t table = data[0] % kTables.size();
    // The table has to be in place before the owner's Load asks for it. An input of one byte gives
    // an empty table.
    fuzz.world.held.Hold(kTables[table], data + 1, size - 1);

    if (table == kDoubleFeature) {
        bex::DoubleFeature& frame = game.doubleFeature;
        if (frame.Load()) {
            frame.Start();
            frame.Draw();
        }
    } else if (table == kChampion) {
        bex::BeltPresentation& belt = game.belt;
        if (belt.Load(0, "A", nullptr, nullptr)) {
            belt.Start();
            belt.Draw();
        }
        // Release runs after a refused load too, so it has to accept a belt that was never loaded
        // or only partly; the ring's Release below is called in the same way.
        belt.Release();
    } else {
        bex::Ring& ring = game.ring;
        if (ring.Load()) {
            // Set after Load and before Frame and Draw, so the ropes enter the tick with 24
            // triangles each whatever the load left there.
            for (bex::Ring::RopeRecord& rope : ring.ropes)
                rope.triangleCount = 24;
            ring.Frame();
            ring.Draw();
            ring.DrawModels();
        } else if (ring.matVertexBuffer != 0 || ring.floorModel != nullptr) {
            // A refused load must leave neither a mat vertex buffer nor a floor model behind.
            std::abort();
        }
        ring.Release();
    }
    return 0;
}
