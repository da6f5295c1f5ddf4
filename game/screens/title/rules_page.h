// The rules page a language button opens over the title.
#pragma once

namespace OrvEngine {
class CDialog;
}

namespace tq::TrialDemoTitle::Dialog {

// The rules page of a game in the current language, or null while the mini-game scene has none to
// offer (the title then stays as it is).
OrvEngine::CDialog* CreateRulesPage(int gameId);

} // namespace tq::TrialDemoTitle::Dialog
