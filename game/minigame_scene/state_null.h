// CStateNull: the game dialog's state from its construction to its first update; it does nothing.
#pragma once

#include "game/minigame_scene/state_base.h"

namespace tq::MiniGame::Dialog {

class CStateNull final : public CStateBase {};

} // namespace tq::MiniGame::Dialog
