// The language every text lookup and picture path uses.
#pragma once

// 0 English, 1 German, 2 French, 3 Spanish, 4 Italian. The title screen sets it.
extern int LanguageIndex;

inline constexpr int kLanguageCount = 5;
