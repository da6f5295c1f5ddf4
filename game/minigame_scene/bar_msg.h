// CMiniGameBarMsg: the instruction bar, a transparent container for its text dialog.
#pragma once

#include <string>

#include "engine/dialog/dialog.h"

namespace tq::MiniGame::Dialog::BarMsg {

class CMiniGameBarMsg_Core;

class CMiniGameBarMsg : public OrvEngine::CDialog {
public:
    // Shows the text (the game's name) until the owner switches the core's mode.
    explicit CMiniGameBarMsg(const std::u16string& text);

    CMiniGameBarMsg_Core* GetCore() const { return m_core; }

private:
    CMiniGameBarMsg_Core* m_core = nullptr; // a child
};

} // namespace tq::MiniGame::Dialog::BarMsg
