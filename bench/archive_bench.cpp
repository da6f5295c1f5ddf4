// CFileDic::Open over an archive the size of the main one (85 entries): a linear search by exact path.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/file/file_dic.h"
#include "tools/packer/archive_writer.h"

namespace {

// Times two operations on one in-memory archive: loading it, and opening an entry by path.
// MainSizedArchive builds the image on first use and both benchmarks share it. BM_Open loads its
// dictionary before the timed loop, so only the open and the destruction of the returned file are
// measured.
constexpr int kEntries = 85;

std::string EntryPath(int i) {
    std::string number = std::to_string(i);
    // Pads to three digits, so 7 becomes 007 and 84 becomes 084. The subtraction is unsigned and
    // would wrap for an index of 1000 or more.
    number.insert(0, 3 - number.size(), '0');
    return "data/tq/texture/common/picture_" + number + ".png";
}

const std::vector<uint8_t>& MainSizedArchive() {
    static const std::vector<uint8_t> image = [] {
        std::vector<zxpack::ArchiveEntry> entries;
        for (int i = 0; i < kEntries; ++i)
            entries.push_back({EntryPath(i), std::vector<uint8_t>(4096, static_cast<uint8_t>(i))});
        return zxpack::BuildArchive(entries);
    }();
    return image;
}

void BM_Load(benchmark::State& state) {
    const std::vector<uint8_t>& image = MainSizedArchive();
    OrvEngine::CFileDic dic;
    for (auto _ : state)
        dic.Load(image.data(), static_cast<uint32_t>(image.size()));
}
BENCHMARK(BM_Load);

// Argument: the entry index looked up; kEntries stands for a path that is not there.
void BM_Open(benchmark::State& state) {
    const std::vector<uint8_t>& image = MainSizedArchive();
    OrvEngine::CFileDic dic;
    dic.Load(image.data(), static_cast<uint32_t>(image.size()));
    const std::string narrow = state.range(0) < kEntries ? EntryPath(static_cast<int>(state.range(0)))
                                                         : std::string("data/tq/texture/common/absent.png");
    // Widens char by char, which is right only because these paths are plain ASCII.
    const std::u16string path(narrow.begin(), narrow.end());
    for (auto _ : state) {
        std::unique_ptr<OrvEngine::IFile> file(dic.Open(path));
        benchmark::DoNotOptimize(file.get());
    }
}
BENCHMARK(BM_Open)->Arg(0)->Arg(kEntries / 2)->Arg(kEntries - 1)->Arg(kEntries);

} // namespace
