// The order-memory game's own logic run inside the test from the seed the game takes when play starts:
// where each numbered piece stands when the player is asked to click, exercise after exercise. It only
// tells the test where to click; what the game shows for the answers is checked on the screen.
#pragma once

#include <initializer_list>

namespace e2e {

struct SPoint {
    int x = 0;
    int y = 0;
};

class COrderMemoryReplay {
public:
    explicit COrderMemoryReplay(unsigned seed);
    ~COrderMemoryReplay();
    COrderMemoryReplay(const COrderMemoryReplay&) = delete;
    COrderMemoryReplay& operator=(const COrderMemoryReplay&) = delete;

    // Steps the game to its next request for clicks; false when the game ends first.
    bool RunToInput();
    int PieceCount() const;
    // In client pixels: the middle of the piece with this number (1 first), and the top left of the
    // cover on start cell i.
    SPoint PieceMiddle(int number) const;
    SPoint CoverTopLeft(int i) const;
    // The player's clicks on the pieces with these numbers, in turn, each press and release a step of
    // its own.
    void Answer(std::initializer_list<int> numbers);

private:
    void Step(int x, int y, bool left);
};

} // namespace e2e
