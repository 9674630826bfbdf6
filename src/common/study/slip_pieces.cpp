#include "common/study/slip_pieces.h"

#include "platform/input/model/case.h"

namespace {

const CSpSlideFace* LeastSafePiece(const SlipPieces& pieces, const StudyContext& context, TrialShapes shapes) {
    const CSpSlideFace* leastSafe = nullptr;
    double leastFs = 0.0;
    for (const CSpSlideFace& piece : pieces) {
        shapes.slipSurface = &piece;
        const FsPr result = CalculateStability(*context.list, *context.workingCase, shapes).result;
        const double fs = context.workingCase->HasSeismicCondition() ? result.fsSeismic : result.fs;
        if (isvalids(fs) && (!leastSafe || fs < leastFs)) {
            leastSafe = &piece;
            leastFs = fs;
        }
    }
    return leastSafe;
}

}  // namespace

std::optional<SlipPieces> FitSlipSurface(const CSpSlideFace& surface, const CShape& before, const CShape& after,
                                         const StretchParam& extension) {
    const std::vector<CSlideDrawObj> underOldGround = surface.CorrectSlideObj(before);
    if (underOldGround.empty()) {
        return std::nullopt;
    }
    const ScopedStretchParam scopedExtension(extension);
    SlipPieces pieces;
    for (const CSlideDrawObj& piece : underOldGround.front().CorrectSlideObj(after)) {
        pieces.push_back(piece.TransSpSlide());
    }
    return pieces;
}

bool ReachesSlipSurface(const CShape& line, const CSpSlideFace& surface, double tolerance) {
    for (int i = 0; i < line.GetSegmentCount(); ++i) {
        const Segment segment = line.GetSegment(i);
        if (surface.GetCrossPoint(segment.from, segment.to, tolerance)) {
            return true;
        }
    }
    return false;
}

const CSpSlideFace* ChooseSlipPiece(const SlipPieces& pieces, SlipFaceChoice choice, const StudyContext& context,
                                    const CaseVariant& variant) {
    if (pieces.empty()) {
        return nullptr;
    }
    const CSpSlideFace& first = pieces.front();
    const CSpSlideFace& last = pieces.back();
    switch (choice) {
        case SlipFaceChoice::MinimumFs: return LeastSafePiece(pieces, context, variant.Shapes());
        case SlipFaceChoice::Uppermost: return first.Top().y > last.Top().y ? &first : &last;
        case SlipFaceChoice::Lowest: return first.Top().y < last.Top().y ? &first : &last;
    }
    return nullptr;
}
