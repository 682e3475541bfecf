// The libFuzzer build's own seed commands, so that one binary per target both fuzzes and seeds:
// "--write-seeds FOLDER" writes the seeds, "--run-seeds" runs the target over them; either
// exits before fuzzing starts. libFuzzer itself ignores flags that start with "--".
#include <cstdlib>
#include <cstring>

#include "FuzzSeedsIo.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    char** args = *argv;
    if (*argc == 3 && std::strcmp(args[1], "--write-seeds") == 0)
        std::exit(fuzzseeds::WriteSeeds(args[2]));
    if (*argc == 2 && std::strcmp(args[1], "--run-seeds") == 0) std::exit(fuzzseeds::RunInputs({}));
    return 0;
}
