/*
 * Command line of the sample install writer: it picks one of two commands, hands the target folder
 * to datakit and turns the outcome into an exit code, 0 when done, 1 after an exception and 2 when
 * the arguments don't fit.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "SampleInstall.h"

namespace {
int Usage() {
    std::fprintf(stderr,
                 "usage: datakit sample DIR [--debug KEY=VALUE]...\n"
                 "       datakit content DIR\n"
                 "  sample   writes the sample install folder into DIR\n"
                 "  content  writes only the content every sample shares (a test fixture)\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    try {
        if (command == "content" && argc == 3) {
            // The whole folder goes first, so files left from an earlier run can't mix with the
            // new content. "sample" clears nothing here.
            std::filesystem::remove_all(argv[2]);
            datakit::WriteSampleContent(argv[2]);
            return 0;
        }
        if (command == "sample") {
            datakit::SampleOptions options;
            for (int i = 3; i < argc; ++i) {
                const std::string arg = argv[i];
                if (arg == "--debug" && i + 1 < argc) {
                    const std::string setting = argv[++i];
                    const size_t eq = setting.find('=');
                    if (eq == std::string::npos) return Usage();
                    // The first "=" splits the setting, and atoi reads a value without leading
                    // digits as 0: "a=5" stores 5, "a=x" stores 0.
                    options.debugSettings.emplace_back(setting.substr(0, eq),
                                                       std::atoi(setting.c_str() + eq + 1));
                } else {
                    return Usage();
                }
            }
            datakit::WriteSampleInstall(argv[2], options);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "datakit: %s\n", e.what());
        return 1;
    }
    return Usage();
}
