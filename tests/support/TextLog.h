#pragma once
#include <string>
#include <vector>

#include "frontend/menu/GameMenu.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/text/TextDraw.h"

namespace bex::test {

// The strings the menu queues on its text renderer and draws with its message text, while the
// log lives (text, box and matrix of each).
class TextLog {
public:
    explicit TextLog(GameMenu& menu) : menu_(menu) { Attach(&entries); }
    ~TextLog() { Attach(nullptr); }
    TextLog(const TextLog&) = delete;
    TextLog& operator=(const TextLog&) = delete;

    // The entries drawing that string (any kind but messages).
    std::vector<TextDraw> Strings(const std::string& text) const {
        std::vector<TextDraw> found;
        for (const TextDraw& e : entries)
            if (e.kind != TextDraw::Kind::kMessage && e.text == text) found.push_back(e);
        return found;
    }
    // The entries drawing that stored message.
    std::vector<TextDraw> Messages(int number) const {
        std::vector<TextDraw> found;
        for (const TextDraw& e : entries)
            if (e.kind == TextDraw::Kind::kMessage && e.message == number) found.push_back(e);
        return found;
    }

    std::vector<TextDraw> entries;

private:
    void Attach(std::vector<TextDraw>* log) {
        if (menu_.messageText) menu_.messageText->log = log;
        if (menu_.textRenderer) menu_.textRenderer->log = log;
    }

    GameMenu& menu_;
};

}  // namespace bex::test
