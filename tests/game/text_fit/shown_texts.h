// Where the game shows each language text: its font, size, box and layout flags.
#pragma once

#include <vector>

#include "tests/game/text_fit/text_fit.h"

namespace textfit {

enum class EFace { Regular, Bold }; // bold falls back to regular where the system has none

enum class EShownAs {
    Plain,
    // The instruction bar: "$NN" icon tokens become four spaces, and a text with a line break goes
    // to the two-line object, whose lines are 7 px apart.
    BarMessage,
    // The title notice: its "%s" is replaced by each of the titles.
    TitleNotice,
};

struct SShownText {
    int firstId;
    int lastId;
    const char* where;
    EFace face;
    STextBox box;
    EShownAs shownAs = EShownAs::Plain;
};

inline constexpr int kFirstTitleId = 724;
inline constexpr int kLastTitleId = 743;

const std::vector<SShownText>& ShownTexts();

} // namespace textfit
