/*
 * Checks how paths are joined to the install folder and how a file's extension is replaced.
 */
#include <gtest/gtest.h>

#include "shell/app/InstallPath.h"

namespace bex {
namespace {

TEST(InstallPath, JoinsWithoutAddingASeparator) {
    InstallPath install;
    install.InitModuleFolder("/opt/kovbex");
    EXPECT_EQ(install.Folder(), "/opt/kovbex/");
    EXPECT_EQ(install.MakeInstallPath("XPK\\"), "/opt/kovbex/XPK\\");
    EXPECT_EQ(install.MakeInstallPath(""), "/opt/kovbex/");
}

TEST(InstallPath, ReplaceExtensionKeepsFoldersAndName) {
    // A dot counts just in the last path part: a.b\name has none there and gains .bik, while
    // x.tar.gz loses .gz alone. The colon of C: leaves the name's own dot in charge.
    const std::pair<std::string, std::string> cases[] = {
        {"System\\zaq.sfd", "System\\zaq.bik"}, {"System\\zaq", "System\\zaq.bik"},
        {"a.b\\name", "a.b\\name.bik"},         {"dir/x.tar.gz", "dir/x.tar.bik"},
        {"C:name.txt", "C:name.bik"},
    };
    for (const auto& [input, expected] : cases) {
        std::string path = input;
        ReplaceExtension(path, ".bik");
        EXPECT_EQ(path, expected) << input;
    }
}

}  // namespace
}  // namespace bex
