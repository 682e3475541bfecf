#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "SampleInstall.h"

namespace {
int Usage() {
    std::fprintf(stderr,
                 "usage: datakit sample DIR [--debug KEY=VALUE]... [--system-save]\n"
                 "  sample  writes the sample install folder into DIR\n"
                 "          --system-save adds the system save of a fresh game\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    try {
        if (command == "sample") {
            datakit::SampleOptions options;
            for (int i = 3; i < argc; ++i) {
                const std::string arg = argv[i];
                if (arg == "--debug" && i + 1 < argc) {
                    const std::string setting = argv[++i];
                    const size_t eq = setting.find('=');
                    if (eq == std::string::npos) return Usage();
                    options.debugSettings.emplace_back(setting.substr(0, eq),
                                                       std::atoi(setting.c_str() + eq + 1));
                } else if (arg == "--system-save") {
                    options.systemSave = datakit::SystemSaveDescription{};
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
