#pragma once
#include <string>

namespace bex {

class MessageBoxes;

// Message numbers the start-up queues.
namespace StartError {
constexpr int kNoDirectX = 0;
constexpr int kNoDisplayMode = 1;
constexpr int kNoDirect3D = 2;
constexpr int kDataFile = 3;
constexpr int kNoSound = 4;
constexpr int kNoInput = 5;
constexpr int kNoMoviePlayer = 6;
constexpr int kNoAcceleratedDevice = 7;
constexpr int kApplication = 8;
constexpr int kFileOpen = 9;
constexpr int kFileVersion = 10;
}  // namespace StartError

// The errors of start-up, shown together (one box each) when start-up gives up.
class ErrorList {
public:
    static constexpr int kMaxEntries = 4;
    static constexpr size_t kDetailSize = 256;
    static constexpr size_t kTextLimit = 511;
    static constexpr char kCaption[] = "BEX Error";

    struct Entry {
        int number = 0;
        std::string detail;
    };

    explicit ErrorList(MessageBoxes* boxes) : boxes_(boxes) {}

    // A fifth error is dropped; a detail of 256 characters or more is dropped, the number kept.
    void Add(int number, const char* detail = nullptr);
    void Add(int number, const std::string& detail) { Add(number, detail.c_str()); }
    void Show(int number, const char* detail);
    void ShowAll();

    int Count() const { return count_; }
    const Entry& At(int index) const { return entries_[index]; }

    // The message text of a number (empty for an unknown one).
    static const char* MessageText(int number);
    // The text of one box: the message followed by the detail, at most 511 characters.
    static std::string BoxText(int number, const char* detail);

private:
    MessageBoxes* boxes_;
    Entry entries_[kMaxEntries];
    int count_ = 0;
};

}  // namespace bex
