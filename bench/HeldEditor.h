#pragma once
// The editor on the sample install with a new superstar, brought to its profile menu's hold
// with the preview wrestler loaded.
#include "HeldMenu.h"
#include "editor/WrestlerEditor.h"
#include "editor/preview/PreviewWrestler.h"

namespace bench {

inline bex::WrestlerEditor* HoldEditor(HeldMenu& menu) {
    if (!menu.RunUntil([&] { return menu.G().menu.GetScreen() == 0; }, "no main menu"))
        return nullptr;
    menu.G().menu.screenIndex = bex::GameMenu::kEditor;
    menu.Frame();
    auto* editor = dynamic_cast<bex::WrestlerEditor*>(menu.G().menu.Screen(bex::GameMenu::kEditor));
    if (!editor) return nullptr;
    if (!menu.RunUntil([&] { return editor->mainTimeline.now == 120.0f; }, "no choice"))
        return nullptr;
    menu.Confirm();
    const auto editing = [&] {
        return editor->mainTimeline.now == 150.0f &&
               editor->CategoryClock(bex::EditorCategory::kProfile).now == 20.0f;
    };
    if (!menu.RunUntil(editing, "the profile menu did not hold")) return nullptr;
    return editor->Preview().Loaded() ? editor : nullptr;
}

}  // namespace bench
