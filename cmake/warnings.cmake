# Warnings for the project's own targets; third-party headers come in as SYSTEM.
add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(ZX_WERROR)
  add_compile_options(-Werror)
endif()
