// The collision-sphere reader over a sphere file in memory.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FcoWriter.h"
#include "FuzzGame.h"
#include "FuzzSeeds.h"
#include "engine/geometry/CollisionSpheres.h"
#include "engine/models/ModelManager.h"

namespace {

// Reads the input as sphere text with bex::ParseFCO and checks two promises: a null result carries
// an error text, and an accepted list's count equals its number of spheres. The seeds start from
// text made by the writer and change one detail at a time, so most of the grammar stays intact
// around each oddity.
std::vector<uint8_t> Bytes(const std::string& text) {
    // Copies by length, so the NUL put inside one seed's bone name survives.
    return {text.begin(), text.end()};
}

// Replaces the first occurrence of what.
std::string Edit(std::string text, const std::string& what, const std::string& with) {
    // The searched text must occur: otherwise find gives npos and replace throws
    // std::out_of_range.
    return text.replace(text.find(what), what.size(), with);
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<datakit::FcoSphere> body;
    for (int i = 0; i < 17; ++i) {
        // Names repeat every five spheres. The last value is 0xC for sphere 0, 0x4 for 1 to 14,
        // then 0x10 for 15 and 0x20 for 16.
        body.push_back({"bone" + std::to_string(i % 5), 0.5f * i, 10.0f - i, -0.25f * i,
                        1.0f + 0.1f * i, i == 0 ? 0xCu : (i < 15 ? 0x4u : 0x10u << (i - 15))});
    }
    const std::string sample = datakit::FcoText(body);
    const std::string one = datakit::FcoText({{"sub_body", 0, 10, 0, 4, 12}});
    std::string crlf;
    for (char c : one)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return {
        Bytes(sample),
        Bytes(sample.substr(0, sample.size() / 2)),
        Bytes(one.substr(0, one.size() - 1)),
        Bytes(crlf),
        Bytes(Edit(one, "FileVersion", "FileVer")),
        Bytes(Edit(one, "ObjectValue\n1", "ObjectValue\n0")),
        Bytes(Edit(one, "ObjectValue\n1", "ObjectValue\n65535")),
        Bytes(Edit(one, "ObjectValue\n1", "ObjectValue\n99999999999999999999")),
        Bytes(Edit(one, "sub_body ,", "sub_body,")),
        Bytes(Edit(one, "sub_body", "abcdefghijklmnopq")),
        Bytes(Edit(one, "4.000000", "nan")),
        Bytes(Edit(one, "12;", "12" + std::string(300, ' ') + ";")),
        Bytes(Edit(one, "sub_body", std::string("sub") + '\0' + "body")),
        Bytes("\n\n\n\n\n\n\n\n\n\n\n"),
        {},
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzGame fuzz;
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bex::CollisionSpheres* spheres = bex::ParseFCO(text, 1.0f, error);
    if (!spheres && error.empty()) std::abort();
    if (spheres && spheres->spheres.size() != spheres->count) std::abort();
    // Null after a refusal, which FreeList is also given.
    fuzz.game->models.FreeList(spheres);
    return 0;
}
