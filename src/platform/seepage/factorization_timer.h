#pragma once

#include "platform/seepage/model.h"

namespace seepage {

/// The yardstick of the solver's speed on a mesh of triangles: the seconds that `count` sparse Cholesky factorizations
/// and solves of the model's own matrix (its saturated conductance with a lumped storage of Δt = 1) take, the pattern
/// analysed once.
double TimeFactorizations(const Model& model, int count);

}  // namespace seepage
