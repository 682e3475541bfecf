/*
 * Produces the system message text and the window frame picture. SysMessageText writes a
 * description in a fixed sequence: a heading line, an optional window line, a font line, then one
 * block per message in list order. SampleSysMessages fills such a description, mostly through
 * small builders that keep the text lines and their centring in step. LoadWindowPicture takes its
 * rectangles from the window layout code, so the painted pieces follow that layout.
 */
#include "SysMessageWriter.h"

#include <algorithm>
#include <cstdio>

#include "shell/messages/MessageWindowLayout.h"

namespace datakit {

namespace {

// Right and bottom are exclusive. The bounds are clipped to the picture, so a rectangle reaching
// outside it writes no stray texel, and an empty or reversed one paints nothing.
void FillRect(Picture& picture, int left, int top, int right, int bottom, uint32_t colour) {
    for (int y = std::max(top, 0); y < std::min(bottom, static_cast<int>(picture.height)); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, static_cast<int>(picture.width)); ++x)
            picture.texels[static_cast<size_t>(y) * picture.width + static_cast<size_t>(x)] =
                colour;
    }
}

// The question has to be a single line, because the centring list covers exactly two lines and the
// answers are the second. The two %c stay in the text as placeholders.
SysMessageEntry Question(int number, const std::string& question) {
    return {number, 1, {1, 2}, {question, "%c Yes      %c No"}};
}

}  // namespace

std::string SysMessageText(const SysMessageDescription& description) {
    std::string text = "System messages of the sample data.\r\n";
    if (description.windowWidth) {
        char line[64];
        // %g drops the trailing zeros, so the default 440.0 gives ">WINDOW WIDTH=440 ". Without a
        // width the whole line is left out.
        std::snprintf(line, sizeof(line), ">WINDOW WIDTH=%g \r\n", *description.windowWidth);
        text += line;
    }
    {
        // Unlike the window line, this one is written even without a size; only its SIZE field
        // goes. The defaults give ">FONT SIZE=1 R=255 G=255 B=255 ".
        std::string font = ">FONT ";
        if (description.fontSize) {
            char size[32];
            std::snprintf(size, sizeof(size), "SIZE=%g ", *description.fontSize);
            font += size;
        }
        font += "R=" + std::to_string(description.red) + " G=" + std::to_string(description.green) +
                " B=" + std::to_string(description.blue) + " \r\n";
        text += font;
    }
    for (const SysMessageEntry& entry : description.messages) {
        // Each centred line gets a CENTER field of its own: message 6 starts with ">TEXT NO=6
        // TYPE=1 CENTER=1 CENTER=2", then come its two lines and the closing "<". Text lines are
        // not escaped, so one that looks like a marker is written as such.
        text += ">TEXT NO=" + std::to_string(entry.number) + " TYPE=" + std::to_string(entry.type);
        for (int line : entry.centredLines)
            text += " CENTER=" + std::to_string(line);
        text += "\r\n";
        for (const std::string& line : entry.lines)
            text += line + "\r\n";
        text += "<\r\n";
    }
    return text;
}

SysMessageDescription SampleSysMessages() {
    constexpr int kNotice = 9;
    constexpr int kPrompt = 0;
    auto notice = [](int number, std::string first, std::string second) {
        return SysMessageEntry{
            number,
            kNotice,
            {1, 2, 3},
            {std::move(first), std::move(second), "Do not switch the power off."}};
    };
    auto prompt = [](int number, std::vector<std::string> lines) {
        std::vector<int> centred;
        // CENTER numbers count from 1, so two lines give {1, 2}. The list is built before lines is
        // moved into the entry, while its size can still be relied on.
        for (size_t i = 1; i <= lines.size(); ++i)
            centred.push_back(static_cast<int>(i));
        return SysMessageEntry{number, kPrompt, centred, std::move(lines)};
    };
    SysMessageDescription description;
    description.messages = {
        notice(0, "Loading the system data", "from %s."),
        notice(1, "Loading the system data", "from %s."),
        notice(7, "Saving the system data", "to %s."),
        notice(8, "Saving the system data", "to %s."),
        notice(33, "Loading the edit data", "from %s."),
        notice(34, "Loading the edit data", "from %s."),
        notice(35, "Saving the edit data", "to %s."),
        notice(36, "Saving the edit data", "to %s."),
        {5, kNotice, {2, 3}, {"%c%c%c %s", "%s", "%s"}},
        {22, kNotice, {}, {"%c%c%c %s"}},
        Question(6, "Save the system data?"),
        Question(23, "Load the system data?"),
        Question(26, "Save before you quit?"),
        // Asked over the system save and over a used slot of the edit save alike.
        Question(27, "Overwrite the saved data?"),
        Question(12, "Quit the match?"),
        Question(13, "Give up the match?"),
        {31,
         1,
         {1, 2, 3},
         {"No usable edit data was found.", "Start a new edit file?", "%c Yes      %c No"}},
        prompt(2, {"The system data was loaded."}),
        prompt(9, {"The data was saved to %s."}),
        prompt(10, {"The data could not be saved to %s."}),
        prompt(11, {"No edit data was found on %s."}),
        prompt(14, {"No system data was found on %s."}),
        prompt(15, {"The system data on %s is damaged.", "It was not loaded."}),
        prompt(21, {"There is no system data on %s.", "Choose where to save."}),
        prompt(29, {"%s cannot be used."}),
        prompt(30, {"%s cannot be used."}),
        prompt(32, {"There is not enough room to save."}),
        prompt(37, {"A controller was removed.", "Connect it again and press START."}),
    };
    return description;
}

Picture LoadWindowPicture() {
    Picture picture{256, 256, std::vector<uint32_t>(256 * 256, 0x00000000)};
    // Sized by the layout's piece count: with fewer than six pieces this does not compile, while
    // pieces beyond the sixth would get colour 0 and stay clear.
    const uint32_t colours[bex::kFramePieceCount] = {0xFFC0A040, 0xFFC0A040, 0xFF8080C0,
                                                     0xFF8080C0, 0xFFE0E0E0, 0xFFE0E0E0};
    for (int piece = 0; piece < bex::kFramePieceCount; ++piece) {
        const bex::TexelRect rect = bex::PieceTexels(piece);
        FillRect(picture, rect.left, rect.top, rect.right, rect.bottom, colours[piece]);
    }
    return picture;
}

}  // namespace datakit
