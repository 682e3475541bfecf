#include "HallFileWriters.h"

#include <cmath>

#include "FdaRows.h"
#include "HallModels.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

constexpr float kNetHeight = 6.0f;

float RampY(float z) {
    return 1.975f + (z - 114.72f) * (20.0f - 1.975f) / (260.0f - 114.72f);
}

// The sign over the middle video wall: corners 0 top left, 1 top right, 2 bottom right,
// 3 bottom left (drawn as the strip 0, 3, 1, 2).
std::vector<V24Row> SignRows() {
    constexpr float z = 337.5f;
    return {{-32, 112, z, 0xFFFFFFFFu, 0, 0},
            {32, 112, z, 0xFFFFFFFFu, 1, 0},
            {32, 68, z, 0xFFFFFFFFu, 1, 1},
            {-32, 68, z, 0xFFFFFFFFu, 0, 1}};
}

// A net along one side of the ramp from z0 to z1, standing on the ramp: vertices 5, 1, 0 along
// its top and 4, 2, 3 along its foot (drawn as the strip 5, 4, 1, 2, 0, 3).
std::vector<V24Row> NetRows(float x, float z0, float z1, uint32_t colour) {
    const float zm = (z0 + z1) / 2;
    const auto top = [](float z) { return RampY(z) + kNetHeight; };
    return {{x, top(z1), z1, colour, 1, 0},      {x, top(zm), zm, colour, 0.5f, 0},
            {x, RampY(zm), zm, colour, 0.5f, 1}, {x, RampY(z1), z1, colour, 1, 1},
            {x, RampY(z0), z0, colour, 0, 1},    {x, top(z0), z0, colour, 0, 0}};
}

// Light grey threads on a clear ground.
Picture NetPicture() {
    Picture picture;
    picture.width = picture.height = 16;
    picture.texels.resize(256);
    for (uint32_t y = 0; y < 16; ++y) {
        for (uint32_t x = 0; x < 16; ++x)
            picture.texels[y * 16 + x] = (x % 4 == 0 || y % 4 == 0) ? 0xFFD0D0D8u : 0x00000000u;
    }
    return picture;
}

// A deep red board with a gold rim and a gold diamond in the middle.
Picture HallSignPicture() {
    Picture picture;
    picture.width = 64;
    picture.height = 32;
    picture.texels.resize(64 * 32);
    for (uint32_t y = 0; y < 32; ++y) {
        for (uint32_t x = 0; x < 64; ++x) {
            const float dx = std::fabs(static_cast<float>(x) - 31.5f) / 2.0f;
            const float dy = std::fabs(static_cast<float>(y) - 15.5f);
            const bool rim = x < 2 || x > 61 || y < 2 || y > 29;
            const bool diamond = dx + dy < 11.0f && dx + dy > 6.0f;
            const auto red = static_cast<uint32_t>(150 - y * 3);
            picture.texels[y * 64 + x] = (rim || diamond) ? 0xFFE8C040u : (0xFF000000u | red << 16);
        }
    }
    return picture;
}

}  // namespace

std::vector<ArchiveFile> SampleHallFiles() {
    std::vector<ArchiveFile> files;
    for (const HallModelFile& model : SampleHallModels())
        files.push_back(
            {"QuibFiles\\Fml\\Ruvex\\HALL\\" + model.name + ".fml", FmlBytes(model.model)});

    const std::string tables = "RuvexFiles\\STG_FILE\\";
    files.push_back({tables + "rudezedod.fda", FdaBytes(V24Table(SignRows()))});
    // ami1..ami3 on the ramp's left side from the ring up, ami4..ami6 on its right.
    const float ends[4] = {118.0f, 165.0f, 212.0f, 258.0f};
    for (int i = 0; i < 6; ++i) {
        const float x = i < 3 ? -26.0f : 26.0f;
        const int segment = i % 3;
        files.push_back(
            {tables + "ami" + std::to_string(i + 1) + ".fda",
             FdaBytes(V24Table(NetRows(x, ends[segment], ends[segment + 1], 0xFFFFFFFFu)))});
    }

    const std::string textures = "TexFiles\\Ruvex\\HALL\\";
    files.push_back(
        {textures + "T.bmp", BmpBytes(CheckerPicture(16, 16, 4, 0xFFFFFFFFu, 0xFFD8D8D8u), 32)});
    files.push_back({textures + "STG_AMI.bmp", BmpBytes(NetPicture(), 32)});
    files.push_back({textures + "STG_KOFCOMALP.bmp", BmpBytes(HallSignPicture(), 32)});
    return files;
}

}  // namespace datakit
