// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Included by every calculation source. The results are specified operation by
// operation in IEEE double precision; a build that reorders, fuses or widens them
// would show other digits, so such a build must not compile at all.
#include <cfloat>

#ifdef __FAST_MATH__
#error "Brevanto's calculations must not be built with -ffast-math"
#endif

static_assert(FLT_EVAL_METHOD == 0,
              "each double operation must round to double, not to a wider format");
