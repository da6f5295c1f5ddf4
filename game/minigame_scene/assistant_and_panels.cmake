# The assistant with its button, and the result and score pages.
target_sources(minigame_scene PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/assistant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assistant_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assistant_character.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assistant_message.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assistant_messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_bu_green201x64.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_panel_drawables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_panel.cpp
)
