// Owner: newtitle
#include "frontend/menu/GameMenu.h"

namespace bex {

void GameMenu::ReleaseForExhibitionMatch() {}
void GameMenu::ReleaseForTournamentMatch() {}
void GameMenu::ReleaseForTitleMatch() {}
void GameMenu::ReleaseForDemoMatch() {}
void GameMenu::RebuildAfterExhibition() {}
void GameMenu::RebuildAfterTournament() {}
void GameMenu::RebuildAfterTitleMatch() {}
void GameMenu::RebuildAfterDemo() {}
void GameMenu::RebuildAllScreens() {}
void GameMenu::ReturnFromMatch() {}
void GameMenu::ReturnFromQuitMatch() {}

}  // namespace bex
