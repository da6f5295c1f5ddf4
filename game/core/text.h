// CText: the five language tables and the lookups every screen makes by text id.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/singleton.h"

namespace tq {

class CText : public OrvEngine::CSingleton<CText> {
public:
    static constexpr int kMiniGameNameTextId = 540;
    static constexpr int kMiniGameCount = 36;

    CText();
    ~CText() override;

    // Reads the five language files from the file dictionary; a file that cannot be read leaves its
    // language with no texts.
    void LoadAll();
    // The text of this id in the language LanguageIndex names; the empty text for an unknown id or
    // language. Valid until the next LoadAll.
    const std::u16string& GetText(int id) const;

    static int GetMiniGameNameTextId(int gameIndex);
    const std::u16string& GetMiniGameName(int gameIndex) const;

    // One language file from the file dictionary: 770 texts, or none when it cannot be read whole.
    static std::vector<std::u16string> LoadLanguageFile(const std::u16string& path);

private:
    struct CTextImpl;
    std::unique_ptr<CTextImpl> m_impl;
};

} // namespace tq
