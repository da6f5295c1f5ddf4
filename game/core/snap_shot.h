// CSnapShot: saves the back buffer as a JPEG file after the next rendered frame, when asked to.
// Shots go only into the per-user folder, under a plain file name.
#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "platform/win32/types.h"

namespace tq {

class CSnapShot : public OrvEngine::CSingleton<CSnapShot> {
public:
    // Outcome of the last request.
    static constexpr int kSaved = 0;
    static constexpr int kNoBackBuffer = 1;
    static constexpr int kSaveFailed = 2;
    static constexpr int kNeverRequested = 4;

    CSnapShot() = default;
    ~CSnapShot() override = default;

    // A shot of the area 0, 0, 640, 480 (or the whole back buffer) after the next frame, written to
    // the shot folder under fileName. False, and nothing requested, for a name that is not a plain
    // file name.
    bool Request(const std::u16string& fileName, bool wholeSurface = false);
    // After every rendered frame: carries out a pending request.
    void Update();

    int GetResult() const { return m_result; }
    bool IsRequested() const { return m_requested; }

    // $XDG_DATA_HOME/zenthorix/snapshots, else ~/.local/share/zenthorix/snapshots; empty when neither
    // is known.
    static std::string GetShotFolder();

private:
    bool m_requested = false;
    bool m_wholeSurface = false;
    int m_result = kNeverRequested;
    RECT m_rect{0, 0, 640, 480};
    std::u16string m_path;
};

} // namespace tq
