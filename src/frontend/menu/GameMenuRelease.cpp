#include "frontend/menu/GameMenu.h"

#include "frontend/FrontendObjects.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "frontend/widgets/VideoWallScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
// Release, then deletion; an object freed before (around a match) is skipped.
template <class Object>
void Free(std::unique_ptr<Object>& object) {
    if (!object) return;
    object->Release();
    object.reset();
}
}  // namespace

void GameMenu::Release() {
    Shell().settings.DetachEditBuffer();
    Frontend().lists.ReleaseModels();
    Free(messageText);
    Free(backgroundCamera);
    Free(lights);
    for (int index : {kExhibition, kTournament, kResults, kOptions, kMuseum, kEditor, kMainMenu,
                      kTitleMatch, kNewTitle}) {
        Free(screens[static_cast<size_t>(index)]);
    }
    Free(textRenderer);
    Free(faceBatch);
    Free(videoWall);
    DetachDepthSurface();
}

}  // namespace bex
