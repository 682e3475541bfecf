// The libFuzzer build's own seed commands, so that one binary per target both fuzzes and seeds:
// "--write-seeds FOLDER" writes the seeds, "--run-seeds" runs the target over them; either
// exits before fuzzing starts. libFuzzer itself ignores flags that start with "--".
#include <cstdlib>
#include <cstring>

#include "FuzzSeedsIo.h"

// A use after free shows within the input that freed the memory. The default quarantine (256 MB)
// would hand every allocation of the first few hundred thousand inputs fresh pages, whose faults
// cost most targets more than their reading; the allocator's periodic return of freed memory to
// the system costs page-table flushes for nothing the sanitizers check. ASAN_OPTIONS overrides.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16:allocator_release_to_os_interval_ms=-1";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    char** args = *argv;
    if (*argc == 3 && std::strcmp(args[1], "--write-seeds") == 0)
        std::exit(fuzzseeds::WriteSeeds(args[2]));
    if (*argc == 2 && std::strcmp(args[1], "--run-seeds") == 0) std::exit(fuzzseeds::RunInputs({}));
    return 0;
}
