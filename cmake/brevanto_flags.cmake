# SPDX-License-Identifier: GPL-3.0-or-later
# Every result is specified to the last bit of an IEEE double, so the compiler must
# evaluate each operation as written: no fused multiply-add, no fast-math reordering,
# no -march that could bring either in. These options reach every target of the tree.
add_compile_options(
  -ffp-contract=off
  -fno-fast-math
  -Wall -Wextra -Wpedantic)
if(BREVANTO_WERROR)
  add_compile_options(-Werror)
endif()

# The sanitized build: every target and test again, stopping at the first report. Float
# division by zero is among the checks because the calculations test each divisor first;
# a quotient by zero that reaches the processor is a fault even though IEEE gives it a value.
if(BREVANTO_SANITIZE)
  set(BREVANTO_SANITIZERS
    -fsanitize=address,undefined,float-divide-by-zero,float-cast-overflow
    -fno-sanitize-recover=all)
  add_compile_options(${BREVANTO_SANITIZERS} -fno-omit-frame-pointer)
  add_link_options(${BREVANTO_SANITIZERS})
  # With clang the same build carries the fuzzer's coverage hooks, so that the fuzzer
  # links the very libraries the tests run; the hooks cost the tests little.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(BREVANTO_FUZZ ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
