# The game dialog with its states, the play dialog and the help and rules pages.
target_sources(minigame_scene PRIVATE
  comments.cpp
  game_dialog.cpp
  help_page.cpp
  play_dialog.cpp
  rules_page.cpp
  scene_labels.cpp
  state_base.cpp
  state_help.cpp
  state_name.cpp
  state_play.cpp
  state_result.cpp
  state_score.cpp
  state_test.cpp
)
