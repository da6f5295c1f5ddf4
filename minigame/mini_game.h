// What every mini-game shares: the CMiniGame interface and its one instance, the start sequence,
// the process-wide values through which a game talks to the scene, the correct/wrong mark, the
// finish banner, the published result and the clock's warning sounds.
#pragma once

struct SSpriteLayer;
class CGameProgress;

class CMiniGame {
public:
    // Deletes the instance held in MiniGameInstance and empties it.
    virtual void Destroy() = 0;
    virtual int Init() = 0;
    // One fixed step; the result is also stored in finished.
    virtual bool Update() = 0;
    virtual void Draw() = 0;
    virtual void Cleanup() = 0;
    virtual int GetId() = 0;
    virtual ~CMiniGame() = default;

    bool finished = false;
};

extern CMiniGame* MiniGameInstance;
extern int PlayfieldOffsetY;
extern int MiniGameLevel; // 0-2
extern int ExerciseCount;
extern int TimeLimitFrames;
extern int ExerciseIndex; // 0-based
extern int FramesLeft;
extern CGameProgress* ProgressDialog;
extern int BarMessageKey; // -1: no message
extern int ExercisesCleared;
extern int FramesUsed;
extern int MiniGameScore; // 0-1000
extern SSpriteLayer*& MarkLayer;
extern SSpriteLayer*& FinishLayer;

// Deletes MiniGameInstance, if any, and empties it.
void DestroyMiniGameInstance();

// Resets the shared layers, makes the mark and finish layers and runs the game's Init, whose
// result it returns.
int StartMiniGame(CMiniGame* game);
void HideMarks();
// 1 the correct mark, 2 the wrong mark, anything else hides it.
void ShowMark(int kind);
// 0 hides the banner, 2 shows the all-done row, any other value the time-up row.
void ShowFinish(int kind);
// The score is clamped to 0..1000.
void PublishResult(int exercisesCleared, int framesUsed, int score);
// The clock's warnings at 20 and 10 seconds left, then a tick every second.
void PlayCountdownSounds(int framesLeft);
