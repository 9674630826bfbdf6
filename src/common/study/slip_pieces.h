#pragma once

#include <optional>
#include <vector>

#include "common/slip_face_choice.h"
#include "common/study/case_variant.h"

/// What remains of a slip surface under changed ground, from its head to its toe.
using SlipPieces = std::vector<CSpSlideFace>;

/// Fits a slip surface to the ground `before` the works and then to the ground `after` them, which trims it where soil
/// was removed and extends it by `extension` where soil was added.
///
/// Empty when the surface does not fit the old ground; a list without pieces when nothing of it is left under the new.
std::optional<SlipPieces> FitSlipSurface(const CSpSlideFace& surface, const CShape& before, const CShape& after,
                                         const StretchParam& extension = CSpSlideFace::GetStretchParam());

/// Whether any segment of `line` meets the slip surface, or stops short of it by no more than `tolerance`.
bool ReachesSlipSurface(const CShape& line, const CSpSlideFace& surface, double tolerance = 0.0);

/// The piece that a trial keeps; null when there is none to keep.
///
/// The least Fs is that of the piece under the variant's ground and water, in the seismic condition when the case has
/// one. Pieces that cannot be calculated are passed over, and a tie keeps the earlier one. Uppermost and lowest compare
/// the highest points of the first and the last piece only, and a tie takes the last.
const CSpSlideFace* ChooseSlipPiece(const SlipPieces& pieces, SlipFaceChoice choice, const StudyContext& context,
                                    const CaseVariant& variant);
