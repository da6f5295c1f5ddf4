# Warnings for the project's own targets; third-party headers come in as SYSTEM.
add_compile_options(-Wall -Wextra -Wno-unused-parameter)
# GCC 12's flow analysis flags vectors built from initializer lists at -O2 (a known false positive);
# the sanitizer builds and valgrind cover real uninitialised reads.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
# Derived dialogs and widgets add their own Create overloads beside the base one, as designed.
add_compile_options(-Wno-overloaded-virtual)
if(ZX_WERROR)
  add_compile_options(-Werror)
endif()
