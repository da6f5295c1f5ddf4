if(ZX_SANITIZE)
  add_compile_options(-fsanitize=${ZX_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${ZX_SANITIZE})
endif()

if(ZX_FUZZ)
  # Instrument the libraries for coverage; the fuzz executables add -fsanitize=fuzzer themselves.
  # Undefined behaviour stops the run like any other finding.
  add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
