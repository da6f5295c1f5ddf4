/*
 * Loads one table of texts per language and serves texts from them by id. GetText reads the global
 * LanguageIndex on each call, so a change of language needs no reload. A lookup that fails returns
 * one shared empty string, which is why GetText can return a reference in every case. Until
 * LoadAll has run, all lookups give that empty text.
 */
#include "game/core/text.h"

#include <array>

#include "engine/file/file_dic.h"
#include "game/core/language_file.h"
#include "game/core/language_index.h"

namespace tq {

namespace {

using Table = std::vector<std::u16string>;

// LanguageIndex selects the table by position, so this order fixes which number means which
// language.
constexpr std::array<const char16_t*, kLanguageCount> kLanguageFiles = {
    u"data/tq/Language/text_e.bin", u"data/tq/Language/text_g.bin", u"data/tq/Language/text_f.bin",
    u"data/tq/Language/text_s.bin", u"data/tq/Language/text_i.bin"};

} // namespace

struct CText::CTextImpl {
    // GetText hands out references to this string, so it lives as long as the CText itself.
    const std::u16string empty;
    std::array<std::unique_ptr<Table>, kLanguageCount> tables;
    std::array<const Table*, kLanguageCount> lookups{};
};

CText::CText() : m_impl(std::make_unique<CTextImpl>()) {}

// Defined here because unique_ptr needs the complete CTextImpl to delete it.
CText::~CText() = default;

void CText::LoadAll() {
    for (int language = 0; language < kLanguageCount; ++language) {
        // No lookup may name a table that is gone.
        auto table = std::make_unique<Table>(LoadLanguageFile(kLanguageFiles[language]));
        m_impl->lookups[language] = nullptr;
        m_impl->tables[language] = std::move(table);
    }
    for (int language = 0; language < kLanguageCount; ++language)
        m_impl->lookups[language] = m_impl->tables[language].get();
}

const std::u16string& CText::GetText(int id) const {
    if (LanguageIndex < 0 || LanguageIndex >= kLanguageCount)
        return m_impl->empty;
    const Table* table = m_impl->lookups[LanguageIndex];
    // The pointer is null before the first LoadAll; a file that failed to load leaves an empty
    // table instead, which the size test catches.
    if (!table || id < 0 || static_cast<size_t>(id) >= table->size())
        return m_impl->empty;
    return (*table)[id];
}

// Index 0 gives 540 and index 35 gives 575; an index outside 0 to 35 gives id 0.
int CText::GetMiniGameNameTextId(int gameIndex) {
    return gameIndex >= 0 && gameIndex < kMiniGameCount ? kMiniGameNameTextId + gameIndex : 0;
}

const std::u16string& CText::GetMiniGameName(int gameIndex) const {
    return GetText(GetMiniGameNameTextId(gameIndex));
}

std::vector<std::u16string> CText::LoadLanguageFile(const std::u16string& path) {
    OrvEngine::CFileDic* files = OrvEngine::CFileDic::GetInstance();
    if (!files)
        return {};
    const std::unique_ptr<OrvEngine::IFile> file(files->Open(path));
    if (!file)
        return {};
    const u32 size = file->GetSize();
    std::vector<u8> bytes(size);
    u32 got = 0;
    // A short read counts as a failure, so the parser does not see a partly filled buffer.
    if (!file->Read(bytes.data(), size, &got) || got != size)
        return {};
    return ParseLanguageFile(bytes.data(), bytes.size());
}

} // namespace tq
