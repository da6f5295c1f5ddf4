/*
 * Brings the archives into memory without blocking the loading screen. Construction prepares one
 * copy job for each large archive and loads the small one into the file dictionary; StepCopy is
 * then called until both jobs are done, and RegisterArchives passes the buffers on. The jobs own
 * those buffers, so the loader has to live as long as the dictionary and the sound use them.
 */
#include "game/screens/loading/file_loader.h"

#include <algorithm>
#include <cstring>

#include "engine/file/file_dic.h"
#include "game/screens/loading/archive_image.h"
#include "platform/dxut/dxut.h"
#include "platform/win32/win32.h"
#include "sound/sound.h"

namespace tq {

namespace {

SArchiveCopyJob MakeJob(const SArchiveImage& image) {
    SArchiveCopyJob job;
    // A missing archive becomes a job of size 0: its buffer is an empty but valid allocation, and
    // StepCopy reports it done before it could read the null source.
    job.size = image.data ? image.size : 0;
    job.owner.reset(new u8[job.size]);
    job.destination = job.owner.get();
    job.source = image.data;
    return job;
}

} // namespace

class CFileLoader::CFileLoaderImpl {
public:
    explicit CFileLoaderImpl(OrvEngine::CTime::ISource& clock)
        : clock(&clock), main(MakeJob(MainArchiveImage)), sound(MakeJob(SoundArchiveImage)) {
        if (OrvEngine::CFileDic* files = OrvEngine::CFileDic::GetInstance())
            files->Load(LoadingArchiveImage.data, LoadingArchiveImage.data ? LoadingArchiveImage.size : 0);
    }

    OrvEngine::CTime::ISource* clock;
    SArchiveCopyJob main;
    SArchiveCopyJob sound;
};

CFileLoader::CFileLoader() : CFileLoader(OrvEngine::CTime::HostSource()) {}

CFileLoader::CFileLoader(OrvEngine::CTime::ISource& clock)
    : m_impl(std::make_unique<CFileLoaderImpl>(clock)) {}

CFileLoader::~CFileLoader() {
    SoundShutdown();
    // Nothing may keep reading the copies once they are freed.
    if (OrvEngine::CFileDic* files = OrvEngine::CFileDic::GetInstance())
        files->Load(nullptr, 0);
}

void CFileLoader::SetClock(OrvEngine::CTime::ISource& clock) {
    // Only the address is kept, so the source has to outlive the loader or be replaced by another
    // call.
    m_impl->clock = &clock;
}

bool CFileLoader::StepCopy(SArchiveCopyJob& job) {
    // Tested before any copying, so the call that moves the last bytes still returns false and the
    // next one returns true.
    if (job.copied >= job.size)
        return true;
    LARGE_INTEGER frequency{}, start{}, now{};
    // If the clock cannot be read or reports no frequency, there is no time limit and this call
    // copies all that is left.
    const bool timed = m_impl->clock->QueryPerformanceFrequency(&frequency) &&
                       m_impl->clock->QueryPerformanceCounter(&start) && frequency.QuadPart > 0;
    // The time is tested after each chunk, so every call moves the copy on.
    for (;;) {
        // The last chunk may be short: 2500 bytes are copied as 1024, 1024 and 452.
        const u32 chunk = std::min(job.size - job.copied, kChunkBytes);
        std::memcpy(job.destination + job.copied, job.source + job.copied, chunk);
        job.copied += chunk;
        if (job.copied >= job.size)
            break;
        // Compares in ticks to avoid a division: at 10,000,000 ticks per second the limit is about
        // 83,333, and the slice ends after the first chunk that reaches it.
        if (timed && m_impl->clock->QueryPerformanceCounter(&now) &&
            f64(now.QuadPart - start.QuadPart) >= kSliceSeconds * f64(frequency.QuadPart))
            break;
    }
    return false;
}

// Call this only after both jobs are complete, since the full sizes are passed on without a look
// at how much was copied.
void CFileLoader::RegisterArchives() {
    SArchiveCopyJob& main = m_impl->main;
    SArchiveCopyJob& sound = m_impl->sound;
    if (OrvEngine::CFileDic* files = OrvEngine::CFileDic::GetInstance())
        files->Load(main.destination, main.size);
    SoundInit(DXUTGetHWND(), sound.destination, sound.size);
}

SArchiveCopyJob& CFileLoader::GetMainJob() {
    return m_impl->main;
}

SArchiveCopyJob& CFileLoader::GetSoundJob() {
    return m_impl->sound;
}

} // namespace tq
