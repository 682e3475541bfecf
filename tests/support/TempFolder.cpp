/*
 * Makes a folder named from the process id and a counter, so test programs running together and
 * folders within one program stay apart.
 */
#include "support/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <system_error>

namespace bex::test {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("kovbex-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error_code form does not throw on a failed removal, which would end the program from a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace bex::test
