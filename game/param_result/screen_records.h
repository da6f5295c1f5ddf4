// The parameter and result records of the scenes' screens.
#pragma once

namespace tq {

namespace Loading::Dialog {
struct SParam {
    int unused = 0;
};
// Posted once both archives are in memory.
struct SResult {
    int unused = 0;
};
} // namespace Loading::Dialog

namespace MakerLogo::Dialog {
struct SParam {
    int unused = 0;
};
struct SResult {
    int unused = 0;
};
} // namespace MakerLogo::Dialog

namespace TrialDemoTitle::Dialog {
// A copy of the title scene's parameters.
struct SParam {
    int values[3] = {};
};
struct SResult {
    int selectedGame = 0;
    int gameIds[3] = {};
};
} // namespace TrialDemoTitle::Dialog

namespace MiniGame::Dialog {
inline constexpr int kEmptyGameId = 37; // marks an empty entry of gameIds
// A copy of the mini-game scene's parameters.
struct SParam {
    int mode = 0;
    int gameIds[3] = {};
    int repeatCount = 0;
};
struct SResult {
    int unused = 0;
};
} // namespace MiniGame::Dialog

namespace TrialIntroduction::Dialog {
struct SParam {
    int unused = 0;
};
// nextScene holds an ESceneStateId.
struct SResult {
    int nextScene = 0;
};
} // namespace TrialIntroduction::Dialog

} // namespace tq
