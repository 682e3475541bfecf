#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PictureWriter.h"

namespace datakit {

// One TEXT entry of "QoFiles\System\SysMessage.txt".
struct SysMessageEntry {
    int number = 0;
    int type = 0;
    std::vector<int> centredLines;  // 1-based
    std::vector<std::string> lines;
};

struct SysMessageDescription {
    std::optional<float> windowWidth = 440.0f;
    std::optional<double> fontSize = 1.0;
    int red = 255, green = 255, blue = 255;
    std::vector<SysMessageEntry> messages;
};

// The file's text, with CR LF line ends; the WINDOW and FONT lines end with the space their
// reader needs before the line break.
std::string SysMessageText(const SysMessageDescription& description);

// Every message the game shows, with the type and the placeholders its callers need.
SysMessageDescription SampleSysMessages();

// "System\loadwindow": the 256 x 256 window frame with its six pieces painted.
Picture LoadWindowPicture();

}  // namespace datakit
