// The fuzz target without libFuzzer: runs it over its seeds (or over the files named on the
// command line), or writes the seeds into a folder.
#include <cstring>

#include "FuzzSeedsIo.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-seeds") == 0)
        return fuzzseeds::WriteSeeds(argv[2]);
    return fuzzseeds::RunInputs(std::vector<std::string>(argv + 1, argv + argc));
}
