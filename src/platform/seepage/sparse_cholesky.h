#pragma once

// Inside the seepage layer only: the sparse Cholesky that the solver and its yardstick share. Nested dissection
// (METIS) keeps the fill of a two-dimensional mesh at O(n log n) and the factorization at O(n^1.5).
#include <iostream>  // the METIS support of Eigen reports its errors on std::cerr

#include <Eigen/MetisSupport>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

namespace seepage {

using SparseMatrix = Eigen::SparseMatrix<double>;
using SparseCholesky = Eigen::SimplicialLDLT<SparseMatrix, Eigen::Lower, Eigen::MetisOrdering<int>>;

}  // namespace seepage
