#pragma once
#include <array>
#include <cstdint>

namespace bex {

// What the message window needs of the screen font it writes with. The font itself belongs to
// the front end; the game hands it to the window when it is put together.
class MessageFont {
public:
    static constexpr int kLineFlags = 48;

    virtual ~MessageFont() = default;
    virtual void Init() = 0;
    virtual bool DrawString(const char* text, int32_t x, int32_t y, int32_t size,
                            int32_t lineHeight, int32_t spacing, uint32_t colour) = 0;

    int32_t centreX = 0;
    // 224 after Init; the message window sets 200. Nothing reads it.
    int32_t secondValue = 0;
    std::array<uint8_t, kLineFlags> lineCentring{};
};

}  // namespace bex
