// Test set-up for the mini-game scene's widgets: the framework's window and software device with the
// engine singletons, the game's main archive, its language texts in English and its default fonts.
#pragma once

#include "engine/core/types.h"
#include "tests/engine/dialog/ui_fixture.h"

namespace OrvEngine {
class CDialog;
}

namespace scenetest {

class SceneFixture {
public:
    SceneFixture();
    ~SceneFixture();
    SceneFixture(const SceneFixture&) = delete;
    SceneFixture& operator=(const SceneFixture&) = delete;

    // The device exists and the main archive and a regular default font were found.
    bool Ready() const;
    // The regular default font is the face the golden images were drawn with.
    bool HasGoldenFont() const;

    // The dialog becomes a root of the message manager, updated and drawn by it; the test deletes it.
    void AddRoot(OrvEngine::CDialog* dialog);
    // Leaves the manager's roots, then deletes the dialog.
    void DeleteRoot(OrvEngine::CDialog* dialog);
    // One fixed step of 1/60 s with the window active or not (element 0 of the history) and the
    // mouse at (x, y).
    void Step(bool windowActive = true, i32 x = 0, i32 y = 0, bool left = false);
    // The clock's frame time of the following steps; 1/60 s at first.
    void SetFrameDelta(f32 seconds) { m_frameDelta = seconds; }
    zxtest::Image Draw();

private:
    uitest::UiFixture m_ui;
    bool m_archive = false;
    f32 m_frameDelta = 1.0f / 60.0f;
};

} // namespace scenetest
