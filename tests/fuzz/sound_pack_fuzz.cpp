// Fuzzes the sound archive reader and the Ogg Vorbis streams over its entries, and the stream over
// raw bytes. The total-size word is set to the input's size so that inputs reach the table.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "sound/ram_vorbis_file_pack.h"
#include "sound/ram_vorbis_stream.h"

namespace {

constexpr int kReadBytes = 1 << 14;

void ReadSome(cVorbisStream& stream) {
    static std::vector<uint8_t> pcm(kReadBytes);
    stream.GetInfo();
    const int64_t total = stream.GetTotalSamples();
    for (uint32_t pos : {0u, uint32_t(std::max<int64_t>(total, 0) & 0xFFFF), 4096u})
        stream.Read(pcm.data(), kReadBytes, pos);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Failed opens write the log into the current folder: keep it out of the way, in memory-backed
    // storage, since most inputs fail to open and a disk write per input would be most of the time.
    static char folder[] = "/dev/shm/sound_pack_fuzz_XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0)
        std::abort();
    std::atexit([] {
        unlink("SoundLog.txt");
        rmdir(folder);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    if (auto stream = cRAMVorbisStream::Open(data, uint32_t(size)))
        ReadSome(*stream);

    std::vector<uint8_t> archive(data, data + size);
    if (archive.size() >= 4) {
        for (int i = 0; i < 4; ++i)
            archive[i] = uint8_t(archive.size() >> (8 * i));
    }
    cRAMVorbisFilePack pack(archive.data(), uint32_t(archive.size()));
    for (uint32_t i = 0; i < 4; ++i) {
        if (auto stream = pack.OpenStream(i))
            ReadSome(*stream);
    }
    pack.OpenStream("data/tq/SoundData/0.ogg");
    return 0;
}
