/*
 * Stands in for message boxes: each call is logged in order instead of being displayed, and
 * questions take their replies from a queue filled beforehand.
 */
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/MessageBoxes.h"

namespace bex {

class ScriptedMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        std::string caption;
        std::string text;
        // True for boxes from AskYesNo, false for those from ShowOk.
        bool question = false;
    };

    void ShowOk(const std::string& caption, const std::string& text) override {
        shown_.push_back({caption, text, false});
    }
    // Answers from the script, then Yes.
    bool AskYesNo(const std::string& caption, const std::string& text) override {
        shown_.push_back({caption, text, true});
        if (answers_.empty()) return true;
        const bool answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    // Replies are used first in, first out, one per question.
    void QueueAnswer(bool yes) { answers_.push_back(yes); }
    const std::vector<Shown>& ShownBoxes() const { return shown_; }

private:
    std::vector<Shown> shown_;
    std::deque<bool> answers_;
};

}  // namespace bex
