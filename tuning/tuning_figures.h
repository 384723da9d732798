// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every figure of the tuning at once: the grid's ranges, then the random builds judged
// against them.
#include "check/design.h"
#include "tuning/build_grid.h"
#include "tuning/random_builds.h"
#include "tuning/tuning_inputs.h"

namespace brevanto::tuning {

struct TuningFigures {
  GridFigures grid;
  RandomFigures builds;
};

// threads: how many to run the builds on (1 or more); the figures do not depend on it.
TuningFigures RunTuning(const check::Design& design, const check::Band& band,
                        const TuningInputs& inputs, unsigned threads);

}  // namespace brevanto::tuning
