// CGameProgress: the clock of a running mini-game. A 140 x 120 panel with a ring whose marker runs
// clockwise as the steps pass, the whole seconds left in its middle (one larger, pulsing digit over a
// pulsing disc in the last ten seconds), the "Questions" label and the exercise counter below it. The
// colour type (0 orange, 1 plain, 2 blue) picks its pictures and the label's colour.
#pragma once

#include <array>
#include <vector>

#include "engine/core/types.h"
#include "engine/dialog/dialog.h"

namespace OrvEngine {
class CSprite;
class CSpriteFont;
class CTexture;
} // namespace OrvEngine

class CGameProgress : public OrvEngine::CDialog {
public:
    static constexpr i32 kTypeCount = 3;
    static constexpr i32 kFullTurnSteps = 3600;
    static constexpr int kLabelTextId = 148;

    CGameProgress() = default;
    ~CGameProgress() override;

    // Draws nothing while the window is inactive; its state still follows the game.
    bool SubmitRender() override;
    // Hidden and stopped until the game marks it running again.
    void Refresh() override;
    // (x, y) is the panel's top-left. A type other than 0 to 2 has no pictures: only the label shows.
    virtual void Create(f32 x, f32 y, i32 type);

    void SetSeconds(i32 seconds);
    // Steps left; also advances the last-seconds pulse.
    void SetTime(i32 steps);
    // Against the exercise count of the running game.
    void SetExerciseNumber(i32 exercise);

    void SetRunning(bool on) { m_running = on; }
    bool IsRunning() const { return m_running; }
    void SetMaxTime(i32 steps) { m_maxTime = steps; }
    i32 GetMaxTime() const { return m_maxTime; }
    i32 GetTime() const { return m_time; }
    i32 GetShownSeconds() const { return m_shownSeconds; }
    i32 GetType() const { return m_type; }
    f32 GetPulse() const { return m_pulse; }

    OrvEngine::CSprite* GetRing() const { return m_ring; }
    OrvEngine::CSprite* GetMarker() const { return m_marker; }
    OrvEngine::CSprite* GetDisc() const { return m_disc; }
    OrvEngine::CSpriteFont* GetLabel() const { return m_label; }
    // 0 tens, 1 units.
    OrvEngine::CSprite* GetBigDigit(int i) const { return m_bigDigits[size_t(i)]; }
    // 0 exercise tens, 1 exercise units, 2 slash, 3 and 4 the count's digits.
    OrvEngine::CSprite* GetCounterDigit(int i) const { return m_counterDigits[size_t(i)]; }
    bool IsBigDigitShown(int i) const { return m_bigDigitShown[size_t(i)]; }
    bool IsCounterShown(int i) const { return m_counterShown[size_t(i)]; }
    bool IsDiscShown() const { return m_discShown; }

private:
    using TypeTextures = std::array<OrvEngine::CTexture*, kTypeCount>;

    // Null for a type that has no pictures.
    OrvEngine::CTexture* OfType(const TypeTextures& textures) const;
    void PlaceDigit(OrvEngine::CSprite* sprite, i32 digit) const;
    void PlaceSlash(OrvEngine::CSprite* sprite) const;
    void PlaceMarker();

    OrvEngine::CSprite* m_ring = nullptr;
    OrvEngine::CSprite* m_marker = nullptr;
    OrvEngine::CSprite* m_disc = nullptr;
    OrvEngine::CSpriteFont* m_label = nullptr;
    std::vector<OrvEngine::CSprite*> m_bigDigits;
    std::vector<OrvEngine::CSprite*> m_counterDigits;
    std::array<bool, 2> m_bigDigitShown{};
    std::array<bool, 5> m_counterShown{};
    bool m_discShown = false;
    TypeTextures m_ringTex{};
    TypeTextures m_markerTex{};
    TypeTextures m_discTex{};
    TypeTextures m_digitTex{};
    TypeTextures m_lastDigitTex{};
    bool m_texturesTaken = false;
    bool m_running = false;
    i32 m_maxTime = kFullTurnSteps;
    i32 m_time = kFullTurnSteps;
    i32 m_shownSeconds = 60;
    i32 m_shownExercise = 0;
    i32 m_shownCount = 0;
    f32 m_pulse = 0.0f;
    i32 m_type = 4;
};

// Feeds the clock in ProgressDialog the running game's time, seconds and exercise while it runs,
// then submits it; the play dialog calls it after drawing the game, so the clock lies on top.
void UpdateProgressDisplay();
