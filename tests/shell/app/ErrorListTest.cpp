/*
 * Queues start-up errors, shows them through scripted message boxes and compares the recorded
 * captions and texts with the expected ones. The text builder is then tried alone at its limits.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/null/ScriptedMessageBoxes.h"
#include "shell/app/ErrorList.h"

namespace bex {
namespace {

TEST(ErrorList, KeepsTheFirstFourAndDropsLongDetails) {
    ScriptedMessageBoxes boxes;
    ErrorList errors(&boxes);
    // 255 characters is the longest detail kept and 256 the shortest one dropped, so the pair
    // holds both sides of the limit.
    const std::string longest(255, 'x');
    const std::string tooLong(256, 'y');
    errors.Add(StartError::kFileOpen, "/install/XPK/QO.XPK");
    errors.Add(StartError::kFileVersion, longest);
    errors.Add(StartError::kNoSound, tooLong);  // the detail goes, the number stays
    errors.Add(StartError::kApplication);
    errors.Add(StartError::kNoInput, "dropped");
    ASSERT_EQ(errors.Count(), 4);

    errors.ShowAll();
    const auto& shown = boxes.ShownBoxes();
    ASSERT_EQ(shown.size(), 4u);
    const std::string expected[] = {
        "File open failed. /install/XPK/QO.XPK",
        "Illegal FileVersion. " + longest,
        "Could not initialize DirectSound.\nPlease install DirectX 8.1 or more.",
        "Could not initialize Application.\nThis game could not start.\nIt will shut down.",
    };
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].caption, "BEX Error");
        EXPECT_EQ(shown[i].text, expected[i]);
        EXPECT_FALSE(shown[i].question);
    }
}

TEST(ErrorList, BoxTextIsBounded) {
    EXPECT_EQ(ErrorList::BoxText(StartError::kFileOpen, nullptr), "File open failed. ");
    // An unknown number adds no message of its own, so the detail stands alone.
    EXPECT_EQ(ErrorList::BoxText(99, "only"), "only");
    // The message and 600 more characters are cut to 511 in all.
    EXPECT_EQ(
        ErrorList::BoxText(StartError::kNoAcceleratedDevice, std::string(600, 'z').c_str()).size(),
        511u);
}

}  // namespace
}  // namespace bex
