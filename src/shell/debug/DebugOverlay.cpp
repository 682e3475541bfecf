/*
 * Draws the debug read-outs the option word asks for, as lines of text over the picture. The
 * blocks run from top to bottom and share y, the top of the next free line, which each block moves
 * on by the lines it drew. A block that is switched off therefore leaves no gap.
 */
#include <cstdio>

#include "common/OptionFlags.h"
#include "platform/MemoryStatus.h"
#include "shell/app/AppShell.h"

namespace bex {

namespace {
// Opaque yellow, with alpha in the top byte.
constexpr uint32_t kOverlayColour = 0xFFFFFF00;
constexpr float kLineHeight = 15.0f;
}  // namespace

void AppShell::DrawDebugOverlay() {
    const uint32_t options = flags.debugOptions;
    char text[160];
    float y = 0.0f;
    if (options & DebugOption::kShowDeviceInfo) {
        debugFont_.DrawText(2, 0, kOverlayColour, DeviceStats());
        y += kLineHeight;
    }
    if (options & DebugOption::kShowFrame) {
        debugFont_.DrawText(2, y, kOverlayColour, FrameStats());
        y += kLineHeight;
    }
    if (options & DebugOption::kShowMemManageStat) {
        const uint64_t pool = this->pool.UsedBytes();
        // The KB figure is cut off, not rounded: 1536 bytes show as 1 KB.
        std::snprintf(text, sizeof text, "SystemMem: %8d KB (%d byte)",
                      static_cast<int>(pool >> 10), static_cast<int>(pool));
        debugFont_.DrawText(2, y, kOverlayColour, text);
        const uint64_t video = RenderTargetBytes();
        std::snprintf(text, sizeof text, "VideoMem: %8d KB (%d byte)",
                      static_cast<int>(video >> 10), static_cast<int>(video));
        debugFont_.DrawText(10, y + kLineHeight, kOverlayColour, text);
        // Two lines were drawn. With device info and frame stats also on, they stand at 30 and 45
        // and the next block starts at 60.
        y += 2 * kLineHeight;
    }
    if (options & DebugOption::kShowFreeMem) {
        // One query feeds all three lines, so their figures belong to the same moment.
        const MemoryStatus m = platform_.memory->Query();
        const struct {
            const char* format;
            uint64_t available, total;
        } lines[] = {
            {"P-MEM: %10ld KB / %10ld KB", m.availablePhysical, m.totalPhysical},
            {"P-FIL: %10ld KB / %10ld KB", m.availablePageFile, m.totalPageFile},
            {"V-MEM: %10ld KB / %10ld KB", m.availableVirtual, m.totalVirtual},
        };
        for (const auto& line : lines) {
            std::snprintf(text, sizeof text, line.format, static_cast<long>(line.available >> 10),
                          static_cast<long>(line.total >> 10));
            debugFont_.DrawText(10, y, kOverlayColour, text);
            y += kLineHeight;
        }
    }
    // Has a fixed place to the right and leaves y alone.
    if (options & DebugOption::kShowFrame) {
        std::snprintf(text, sizeof text, "PT: %.02f", static_cast<double>(TickCount()));
        debugFont_.DrawText(580, 2, kOverlayColour, text);
    }
}

}  // namespace bex
