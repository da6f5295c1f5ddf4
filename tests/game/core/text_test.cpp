// Text lookups over the language files the build compiles, served from an archive in the file
// dictionary as the game does.
#include "game/core/text.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/file/file_dic.h"
#include "game/core/font_error_texts.h"
#include "game/core/language_index.h"
#include "tests/game/core/language_file_builder.h"
#include "tools/packer/archive_writer.h"

namespace {

using tq::CText;

// The order is that of LanguageIndex: 0 English, 1 German, 2 French, 3 Spanish, 4 Italian.
const char* const kLetters[] = {"e", "g", "f", "s", "i"};

// A file that cannot be opened gives an empty vector, which the size check in ServeCompiled
// reports.
std::vector<u8> ReadCompiled(const std::string& letter) {
    std::ifstream in(std::string(ZX_LANGUAGE_DIR) + "/text_" + letter + ".bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The name under which the dictionary finds the file; its upper and lower case count.
std::string EntryPath(const std::string& letter) {
    return "data/tq/Language/text_" + letter + ".bin";
}

// Both singletons are made new for each test and destroyed in reverse order, so no table or
// archive carries over. LanguageIndex is a global and is put back to 0 at both ends.
class Text : public testing::Test {
protected:
    void SetUp() override {
        LanguageIndex = 0;
        OrvEngine::CFileDic::Create();
        CText::Create();
    }
    void TearDown() override {
        CText::Destroy();
        OrvEngine::CFileDic::Destroy();
        LanguageIndex = 0;
    }

    // The archive the dictionary serves; it must outlive the lookups' file reads only.
    void Serve(const std::vector<zxpack::ArchiveEntry>& entries) {
        // On a second call this assignment gives up the old bytes before Load hands over the new
        // ones, so no file may be read between these two statements.
        m_archive = zxpack::BuildArchive(entries);
        OrvEngine::CFileDic::GetInstance()->Load(m_archive.data(), static_cast<u32>(m_archive.size()));
    }
    void ServeCompiled() {
        std::vector<zxpack::ArchiveEntry> entries;
        for (const char* letter : kLetters) {
            entries.push_back({EntryPath(letter), ReadCompiled(letter)});
            // The table at the front takes 3080 bytes, 4 for each of the 770 texts, so a file with
            // any text in it must be longer. A failed ASSERT leaves this helper but not the
            // calling test, which then runs with nothing served.
            ASSERT_GT(entries.back().data.size(), 3080u) << letter;
        }
        Serve(entries);
    }

    CText& Texts() { return *CText::GetInstance(); }

private:
    std::vector<u8> m_archive;
};

TEST_F(Text, EverythingIsEmptyBeforeLoading) {
    ServeCompiled();
    // Serving the archive does not fill the tables; LoadAll does that.
    EXPECT_EQ(Texts().GetText(765), u"");
    EXPECT_EQ(Texts().GetText(1), u"");
}

TEST_F(Text, LooksUpTheCompiledTextsInTheCurrentLanguage) {
    ServeCompiled();
    Texts().LoadAll();
    EXPECT_EQ(Texts().GetText(1), u"Zentho Age");
    EXPECT_EQ(Texts().GetText(765), u"The applicable font can not be found.");
    // The global itself is the loop variable and stands at 5 afterwards, which is no language, so
    // it has to be set again before the next lookup.
    for (LanguageIndex = 0; LanguageIndex < 5; ++LanguageIndex)
        EXPECT_EQ(Texts().GetText(0), u"") << LanguageIndex;

    // LoadAll has filled the tables of all five languages, so a change of LanguageIndex takes
    // effect at the next lookup without loading again.
    LanguageIndex = 1;
    EXPECT_EQ(Texts().GetText(46), u"Ja");
    EXPECT_EQ(Texts().GetMiniGameName(25), u"VERFOLGEN");
    LanguageIndex = 0;
    EXPECT_EQ(Texts().GetText(46), u"Yes");
}

TEST_F(Text, MiniGameNamesAreTexts540To575) {
    ServeCompiled();
    Texts().LoadAll();
    // The id is 540 plus the game's index for 0 to 35, so game 25 has text 565.
    EXPECT_EQ(CText::GetMiniGameNameTextId(0), 540);
    EXPECT_EQ(CText::GetMiniGameNameTextId(35), 575);
    EXPECT_EQ(Texts().GetMiniGameName(25), Texts().GetText(565));
    EXPECT_EQ(Texts().GetMiniGameName(25), u"TRACKING");
    // An index outside 0 to 35 maps to id 0, whose text is empty in each language, so the name
    // comes out empty without a special case for the caller.
    for (const int outside : {36, -1, 1000}) {
        EXPECT_EQ(CText::GetMiniGameNameTextId(outside), 0);
        EXPECT_EQ(Texts().GetMiniGameName(outside), u"");
    }
}

TEST_F(Text, UnknownIdsAndLanguagesGiveTheEmptyText) {
    ServeCompiled();
    Texts().LoadAll();
    // The valid ids are 0 to 769, so 770 is the first one past the table.
    for (const int id : {-1, 770, 100000})
        EXPECT_EQ(Texts().GetText(id), u"") << id;
    // -1 and 5 lie just outside the languages 0 to 4. The index is checked at lookup, as the
    // global can be set to anything.
    for (const int language : {-1, 5, 1 << 30}) {
        LanguageIndex = language;
        EXPECT_EQ(Texts().GetText(1), u"") << language;
    }
}

TEST_F(Text, AMissingOrShortFileEmptiesOnlyItsLanguage) {
    tqtest::LanguageFile english;
    english.SetText(46, u"Yes");
    // 3080 bytes of table are needed, so the 3079 bytes given to French below are one too few, and
    // the whole language is dropped instead of being read in part.
    const std::vector<u8> englishBytes = english.Bytes();
    // German missing, French cut inside the table, Spanish an empty entry.
    Serve({{EntryPath("e"), englishBytes},
           {EntryPath("f"), std::vector<u8>(englishBytes.begin(), englishBytes.begin() + 3079)},
           {EntryPath("s"), {}},
           {EntryPath("i"), englishBytes}});
    Texts().LoadAll();
    // Italian comes after three bad files and still has its text, so a failure does not stop the
    // loading of the languages behind it.
    const std::u16string expected[] = {u"Yes", u"", u"", u"", u"Yes"};
    for (LanguageIndex = 0; LanguageIndex < 5; ++LanguageIndex)
        EXPECT_EQ(Texts().GetText(46), expected[LanguageIndex]) << LanguageIndex;
}

TEST_F(Text, LoadingAgainReplacesTheTables) {
    tqtest::LanguageFile first, second;
    first.SetText(46, u"Yes");
    second.SetText(46, u"Oui");
    Serve({{EntryPath("e"), first.Bytes()}});
    Texts().LoadAll();
    EXPECT_EQ(Texts().GetText(46), u"Yes");
    // The same entry name now leads to other bytes; the old text must not survive the second
    // LoadAll.
    Serve({{EntryPath("e"), second.Bytes()}});
    Texts().LoadAll();
    EXPECT_EQ(Texts().GetText(46), u"Oui");
}

TEST_F(Text, LoadLanguageFileReadsOneFileWhole) {
    ServeCompiled();
    // The function is static and returns the texts directly, leaving the tables behind GetText
    // alone. Failure gives an empty vector, not 770 empty texts.
    const std::vector<std::u16string> english = CText::LoadLanguageFile(u"data/tq/Language/text_e.bin");
    ASSERT_EQ(english.size(), 770u);
    EXPECT_EQ(english[46], u"Yes");
    EXPECT_TRUE(CText::LoadLanguageFile(u"data/tq/Language/TEXT_E.BIN").empty());
    EXPECT_TRUE(CText::LoadLanguageFile(u"").empty());
}

TEST_F(Text, TheFontErrorBoxFallsBackToEnglishWithoutTexts) {
    // The tables are still empty here, so both strings are the built-in English ones.
    const tq::SFontErrorTexts before = tq::GetFontErrorTexts();
    EXPECT_EQ(before.caption, u"Zenthorix Error");
    EXPECT_EQ(before.text, u"The applicable font can not be found.");

    ServeCompiled();
    Texts().LoadAll();
    LanguageIndex = 1;
    const tq::SFontErrorTexts german = tq::GetFontErrorTexts();
    // Once the texts are loaded, the box follows LanguageIndex and takes its caption from text
    // 764.
    EXPECT_EQ(german.caption, Texts().GetText(764));
    EXPECT_EQ(german.text, u"Die passende Schriftart wurde nicht gefunden.");
}

} // namespace
