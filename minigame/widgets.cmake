# The game clock and the on-screen keyboards.
target_sources(minigame PRIVATE
  common_keyboard.cpp
  game_progress.cpp
  game_progress_host.cpp
  keisan_keyboard.cpp
  soft_keyboard.cpp
)
