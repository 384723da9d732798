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
