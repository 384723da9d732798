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

# The libraries and the programs' own sources are held to more than the tests, the
# benchmarks and the fuzzer: no name that hides another, no silent narrowing or change of
# sign, no C cast. Called once from the root, after every folder below is read, so that a
# target added later to one of those folders is held to them too. Qt's headers come in as
# system includes from its imported targets, so only the project's own code is judged.
set(BREVANTO_STRICT_WARNINGS -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast)
function(brevanto_strict_warnings)
  foreach(folder IN LISTS ARGN)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT)_LIBRARY$|^EXECUTABLE$")
        target_compile_options(${target} PRIVATE ${BREVANTO_STRICT_WARNINGS})
      endif()
    endforeach()
  endforeach()
endfunction()
