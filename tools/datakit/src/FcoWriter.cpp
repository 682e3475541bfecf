/*
 * Turns collision spheres into text in one pass, and into bytes without a terminating zero.
 */
#include "FcoWriter.h"

#include <cstdio>
#include <stdexcept>

namespace datakit {

std::string FcoText(const std::vector<FcoSphere>& spheres) {
    if (spheres.empty()) throw std::runtime_error("a sphere file needs at least one sphere");
    std::string text = "FileID\n1\n-\nFileVersion\n1\n-\nObjectValue\n";
    text += std::to_string(spheres.size()) + "\n-\nObjectData\n";
    for (const FcoSphere& sphere : spheres) {
        // Checked before the line is formatted, because blanks and commas also separate the
        // fields.
        if (sphere.bone.empty() || sphere.bone.size() >= 16 ||
            sphere.bone.find_first_of(" ,\t") != std::string::npos) {
            throw std::runtime_error("bone name \"" + sphere.bone + "\" cannot be read back");
        }
        char line[256];
        // The longest possible line fits: four floats of up to 47 characters, a 15-character name,
        // a ten-digit kind and the separators come to 226.
        std::snprintf(line, sizeof line, "%s , %.6f, %.6f, %.6f, %.6f, %u;\n", sphere.bone.c_str(),
                      sphere.x, sphere.y, sphere.z, sphere.radius, sphere.kind);
        text += line;
    }
    return text;
}

std::vector<uint8_t> FcoBytes(const std::vector<FcoSphere>& spheres) {
    const std::string text = FcoText(spheres);
    return {text.begin(), text.end()};
}

}  // namespace datakit
