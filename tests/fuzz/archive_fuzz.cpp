// Feeds arbitrary bytes to the file dictionary as an archive, then opens and reads every path the bytes
// name. A second pass repairs the header's size and version words so the fuzzer reaches the table.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file/file_dic.h"

namespace {

// Paths between <cuename>" and the next quote, wherever they occur.
std::vector<std::u16string> NamedPaths(const uint8_t* data, size_t size) {
    constexpr std::string_view kOpen = "<cuename>\"";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::u16string> paths{u"data/tq/Loading/txt_loding.png"};
    for (size_t at = text.find(kOpen); at != std::string_view::npos && paths.size() < 64;
         at = text.find(kOpen, at + 1)) {
        const size_t start = at + kOpen.size();
        const size_t end = text.find('"', start);
        if (end == std::string_view::npos)
            break;
        paths.emplace_back(text.begin() + start, text.begin() + end);
    }
    return paths;
}

void Exercise(const uint8_t* archive, size_t size, const std::vector<std::u16string>& paths) {
    OrvEngine::CFileDic dic;
    dic.Load(archive, static_cast<uint32_t>(size));
    for (const std::u16string& path : paths) {
        const std::unique_ptr<OrvEngine::IFile> file(dic.Open(path));
        if (!file)
            continue;
        // In pieces, then past the end.
        std::vector<uint8_t> buffer(file->GetSize() + 8);
        uint32_t got = 0;
        uint32_t at = 0;
        const uint32_t half = file->GetSize() / 2;
        file->Read(buffer.data(), half, &got);
        at += got;
        file->Read(buffer.data() + at, file->GetSize() - at + 8, &got);
    }
}

void PutWord(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 24)
        return 0;
    const std::vector<std::u16string> paths = NamedPaths(data, size);
    Exercise(data, size, paths);
    if (size >= 8) {
        std::unique_ptr<uint8_t[]> repaired(new uint8_t[size]);
        std::memcpy(repaired.get(), data, size);
        PutWord(repaired.get(), static_cast<uint32_t>(size));
        PutWord(repaired.get() + 4, 3);
        Exercise(repaired.get(), size, paths);
    }
    return 0;
}
