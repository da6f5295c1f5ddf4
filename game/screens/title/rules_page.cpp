#include "game/screens/title/rules_page.h"

namespace tq::TrialDemoTitle::Dialog {

// The mini-game scene's help pages are not part of the program yet.
OrvEngine::CDialog* CreateRulesPage(int gameId) {
    return nullptr;
}

} // namespace tq::TrialDemoTitle::Dialog
