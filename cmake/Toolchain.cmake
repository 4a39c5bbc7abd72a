# Compiler and linker settings that every target shares.

set(VAULTLARK_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=, such as address,undefined")

# Without fused multiply-add, colours and positions come out the same on every processor.
add_compile_options(-Wall -Wextra -ffp-contract=off)

if(VAULTLARK_SANITIZERS)
  add_compile_options(-fsanitize=${VAULTLARK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VAULTLARK_SANITIZERS})
endif()

if(VAULTLARK_FUZZERS)
  # The two that are left out depend on where things lie in memory, so a seeded run would not repeat itself.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=vptr -fno-sanitize-coverage=stack-depth)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
