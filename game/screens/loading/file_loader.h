// CFileLoader: copies the main and sound archives out of the program's image into buffers of their
// own, a bounded slice per game step, while the loading screen shows; then hands them to the file
// dictionary and the sound manager. The small loading archive is used in place from the start.
#pragma once

#include <memory>

#include <boost/shared_array.hpp>

#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "engine/core/types.h"

namespace tq {

struct SArchiveCopyJob {
    u8* destination = nullptr;
    boost::shared_array<u8> owner;
    const u8* source = nullptr;
    u32 size = 0;
    u32 copied = 0;
};

class CFileLoader : public OrvEngine::CSingleton<CFileLoader> {
public:
    static constexpr u32 kChunkBytes = 1024;
    static constexpr f64 kSliceSeconds = 1.0 / 120.0;

    // The host's counters time the slices.
    CFileLoader();
    explicit CFileLoader(OrvEngine::CTime::ISource& clock);
    // The sound first, then the dictionary is emptied before the buffers it points into go.
    ~CFileLoader() override;

    // Where the slices read the time from now on.
    void SetClock(OrvEngine::CTime::ISource& clock);
    // One slice of one job, at least one chunk: true only once the job had nothing left before this call.
    bool StepCopy(SArchiveCopyJob& job);
    // The main archive takes the loading archive's place in the dictionary; the sound starts.
    void RegisterArchives();

    SArchiveCopyJob& GetMainJob();
    SArchiveCopyJob& GetSoundJob();

    class CFileLoaderImpl;

private:
    std::unique_ptr<CFileLoaderImpl> m_impl;
};

} // namespace tq
