/*
 * An interface for message boxes: one only informs, the other returns the user's answer.
 */
#pragma once
#include <string>

namespace bex {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void ShowOk(const std::string& caption, const std::string& text) = 0;
    // True for Yes.
    virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
};

}  // namespace bex
