/*
 * Checks the file dictionary against archives packed in memory, both sound and deliberately
 * damaged. Pack builds an image, PatchWord changes header or record words in it, Load hands it to
 * the dictionary, and ReadWhole or Open shows what can still be found. Damage is expected to act
 * at two levels: a bad header or table empties the whole dictionary, while a bad record or name
 * costs just that entry. The images stay in local variables while the dictionary and its open
 * files read from them.
 */
#include "engine/file/file_dic.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/engine/file/archive_fixture.h"

namespace OrvEngine {
namespace {

using test::Bytes;
using test::Image;
using test::Pack;
using test::PatchWord;
using test::RecordField;
using test::Word;

// Opens path and reads it whole; nullopt when it does not open or the read falls short.
std::optional<std::string> ReadWhole(CFileDic& dic, const std::u16string& path) {
    const std::unique_ptr<IFile> file(dic.Open(path));
    if (!file)
        return std::nullopt;
    // An empty entry gives an empty string and not nullopt, because reading zero bytes succeeds. A
    // caller can thus tell an empty file from a missing one.
    std::string bytes(file->GetSize(), '\0');
    u32 got = 0;
    if (!file->Read(bytes.data(), file->GetSize(), &got) || got != file->GetSize())
        return std::nullopt;
    return bytes;
}

TEST(CFileDic, OpensNothingBeforeALoad) {
    CFileDic dic;
    EXPECT_EQ(dic.Open(u"data/a.png"), nullptr);
}

// Path lengths 1 to 4 give every name padding; data sizes 0 to 5 leave every alignment.
TEST(CFileDic, EveryPackedEntryOpensAndReadsExactlyItsBytes) {
    const std::vector<zxpack::ArchiveEntry> entries{
        {"a", Bytes("")},       {"bb", Bytes("1")},      {"ccc", Bytes("22")},
        {"dddd", Bytes("333")}, {"e/ee", Bytes("4444")}, {"data/tq/Loading/txt_loding.png", Bytes("55555")}};
    const Image image = Pack(entries);
    CFileDic dic;
    dic.Load(image.data(), static_cast<u32>(image.size()));
    for (const zxpack::ArchiveEntry& entry : entries) {
        const std::u16string path(entry.path.begin(), entry.path.end());
        EXPECT_EQ(ReadWhole(dic, path), std::string(entry.data.begin(), entry.data.end())) << entry.path;
    }
}

TEST(CFileDic, LookupIsExactAndTheFirstOfTwoEqualPathsWins) {
    // The packer keeps both entries although their paths are equal, which lets the test see which
    // one the lookup picks.
    const Image image = Pack(
        {{"data/tq/Language/text_e.bin", Bytes("first")}, {"data/tq/Language/text_e.bin", Bytes("second")}});
    CFileDic dic;
    dic.Load(image.data(), static_cast<u32>(image.size()));
    EXPECT_EQ(ReadWhole(dic, u"data/tq/Language/text_e.bin"), "first");
    // The paths that must miss differ by letter case, by one character cut off, by a trailing
    // space, or are empty.
    for (const std::u16string path : {u"data/tq/language/text_e.bin", u"DATA/tq/Language/text_e.bin",
                                      u"data/tq/Language/text_e.bi", u"data/tq/Language/text_e.bin ", u""})
        EXPECT_EQ(dic.Open(path), nullptr);
}

TEST(CFileDic, ASecondLoadReplacesTheFirstWhileOpenFilesKeepTheirArchive) {
    const Image loading = Pack({{"data/tq/Loading/txt_loding.png", Bytes("from 132")}});
    const Image main =
        Pack({{"data/tq/title.png", Bytes("title")}, {"data/tq/Loading/txt_loding.png", Bytes("from 129")}});
    CFileDic dic;
    dic.Load(loading.data(), static_cast<u32>(loading.size()));
    // This file is opened from the first archive and read after the second Load, so it must not
    // depend on what the dictionary holds by then. Both images outlive that read.
    const std::unique_ptr<IFile> early(dic.Open(u"data/tq/Loading/txt_loding.png"));
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(ReadWhole(dic, u"data/tq/Loading/txt_loding.png"), "from 132");

    dic.Load(main.data(), static_cast<u32>(main.size()));
    EXPECT_EQ(ReadWhole(dic, u"data/tq/Loading/txt_loding.png"), "from 129");
    EXPECT_EQ(ReadWhole(dic, u"data/tq/title.png"), "title");
    std::string bytes(8, '\0');
    EXPECT_TRUE(early->Read(bytes.data(), 8, nullptr));
    EXPECT_EQ(bytes, "from 132");

    // The third archive lacks title.png. Finding nothing shows that a load replaces the old
    // entries and does not merge with them.
    const Image other = Pack({{"data/tq/other.png", Bytes("x")}});
    dic.Load(other.data(), static_cast<u32>(other.size()));
    EXPECT_EQ(dic.Open(u"data/tq/title.png"), nullptr);
}

TEST(CFileDic, AnArchiveWithNoEntriesIsAValidEmptyDictionary) {
    const Image full = Pack({{"a.png", Bytes("a")}});
    const Image empty = Pack({});
    CFileDic dic;
    // Loading a full archive first makes the null result meaningful: the empty archive has to
    // clear the entry for a.png that was there.
    dic.Load(full.data(), static_cast<u32>(full.size()));
    dic.Load(empty.data(), static_cast<u32>(empty.size()));
    EXPECT_EQ(dic.Open(u"a.png"), nullptr);
}

// One way to spoil an image in place. The name has spaces and appears in failure output, while the
// generated test name uses the case index.
struct Damage {
    const char* name;
    std::function<void(Image&)> apply;
};

void PrintTo(const Damage& damage, std::ostream* os) {
    *os << damage.name;
}

// The fixture: two entries, "first.png" and "second.png"; the last one's name ends the archive.
Image TwoEntries() {
    return Pack({{"first.png", Bytes("11111")}, {"second.png", Bytes("222")}});
}

class DamagedHeader : public testing::TestWithParam<Damage> {};

TEST_P(DamagedHeader, LeavesTheDictionaryEmpty) {
    const Image good = TwoEntries();
    Image image = good;
    GetParam().apply(image);
    CFileDic dic;
    // The sound image goes in first, so a damaged load that merely returned early would leave its
    // entries behind and fail the checks.
    dic.Load(good.data(), static_cast<u32>(good.size()));
    dic.Load(image.data(), static_cast<u32>(image.size()));
    EXPECT_EQ(dic.Open(u"first.png"), nullptr);
    EXPECT_EQ(dic.Open(u"second.png"), nullptr);
}

// Each case breaks one check. For the table past the end, N = total / 12 records need 24 + 12 x N
// bytes, which exceeds any total: 100 bytes give N = 8 and a need of 120. For the wrapping offset,
// 0xFFFFFFF4 plus 24 bytes for two records comes to 12 in 32 bits, which looks small enough unless
// the overflow is caught.
INSTANTIATE_TEST_SUITE_P(
    CFileDic, DamagedHeader,
    testing::Values(Damage{"version 2", [](Image& i) { PatchWord(i, 4, 2); }},
                    Damage{"total size too large", [](Image& i) { PatchWord(i, 0, Word(i, 0) + 1); }},
                    Damage{"total size too small", [](Image& i) { PatchWord(i, 0, Word(i, 0) - 1); }},
                    Damage{"shorter than the header",
                           [](Image& i) {
                               i.resize(20);
                               // The stored total is set to the new length, so the size check
                               // agrees and the missing header bytes are what is left to reject.
                               PatchWord(i, 0, 20);
                           }},
                    Damage{"table inside the header", [](Image& i) { PatchWord(i, 12, 20); }},
                    Damage{"table past the end", [](Image& i) { PatchWord(i, 16, Word(i, 0) / 12); }},
                    // 12 x N wraps to 8 in 32 bits
                    Damage{"entry count wraps", [](Image& i) { PatchWord(i, 16, 0x15555556u); }},
                    Damage{"table offset wraps", [](Image& i) { PatchWord(i, 12, 0xFFFFFFF4u); }},
                    Damage{"truncated table",
                           [](Image& i) {
                               i.resize(40);
                               // Two records need 24 + 2 x 12 = 48 bytes, so 40 cuts the second
                               // one short. The total is patched to match for the same reason as
                               // above.
                               PatchWord(i, 0, 40);
                           }}),
    [](const testing::TestParamInfo<Damage>& info) { return "case" + std::to_string(info.index); });

class DamagedEntry : public testing::TestWithParam<Damage> {};

TEST_P(DamagedEntry, CannotBeOpenedWhileTheOtherEntryStillCan) {
    Image image = TwoEntries();
    GetParam().apply(image);
    CFileDic dic;
    dic.Load(image.data(), static_cast<u32>(image.size()));
    // The damage is aimed at record 1, so second.png must vanish while first.png, record 0, still
    // reads back in full.
    EXPECT_EQ(dic.Open(u"second.png"), nullptr);
    EXPECT_EQ(ReadWhole(dic, u"first.png"), "11111");
}

// A size of 0xFFFFFFF0 makes the end of the data wrap: from an offset of 48 it would come to 32,
// inside the image. In the closing marker case, 20 is the 10 characters of the opening marker with
// its quote plus the 10 of second.png, so the closing quote is what gets overwritten.
INSTANTIATE_TEST_SUITE_P(
    CFileDic, DamagedEntry,
    testing::Values(
        Damage{"data past the end", [](Image& i) { PatchWord(i, RecordField(1, 0), Word(i, 0)); }},
        Damage{"data offset plus size wraps", [](Image& i) { PatchWord(i, RecordField(1, 0), 0xFFFFFFF0u); }},
        Damage{"name offset past the end", [](Image& i) { PatchWord(i, RecordField(1, 8), Word(i, 0)); }},
        Damage{"name without a terminator",
               [](Image& i) {
                   const size_t name = Word(i, RecordField(1, 8));
                   // Filling starts after the 10 characters of the opening marker and runs to the
                   // end of the image. This removes the zero because the second entry's name is
                   // the last thing in the archive.
                   std::fill(i.begin() + name + 10, i.end(), u8{'x'});
               }},
        Damage{"name without its closing marker", [](Image& i) { i[Word(i, RecordField(1, 8)) + 20] = 'X'; }},
        Damage{"name without its opening marker", [](Image& i) { i[Word(i, RecordField(1, 8))] = 'X'; }}),
    [](const testing::TestParamInfo<Damage>& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace OrvEngine
