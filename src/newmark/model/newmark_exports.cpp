/*
 * Turns the results of the current waveform into tab-separated text, as a history with a row per
 * time step and as a table with a row per slice. Both exports take the common model and use
 * dynamic_cast to tell the circular from the composite one, which decides the columns or the
 * source of the slices. The slice table first lets SliceTableRotation turn the chosen row of the
 * history into a rotation, then has the model divide the mass, and SliceLine writes the slices.
 * Headings and rows are built separately, so a column must be changed in both.
 */
#include "newmark/model/newmark_exports.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "newmark/model/newmark.h"
#include "newmark/model/newmark_for_ra.h"
#include "platform/input/model/case.h"

namespace {

/// A number with `decimals` decimals, empty where it is not set.
CString Fixed(double value, int decimals) {
    return isvalids(value) ? Format("%.*f", decimals, value) : CString();
}

// The columns have to match the fields that NewmarkTimeHistoryText pushes. With the yield columns
// the circular model has 11 and the composite one 9, counting the number.
CString TimeHistoryHeading(bool composite, bool yieldColumns) {
    CString heading = "No. \t 経過時間(sec) \t 水平震度 \t ";
    heading += composite ? "加速度(m/s2) \t 速度(m/s) \t 変位量(m)円弧1 \t 直線部 \t 円弧2 "
                         : "角加速度(rad/s2) \t 角速度(rad/s) \t 回転角(rad) \t 累積変形量(m) ";
    if (yieldColumns) {
        heading += "\t 降伏震度 ";
        if (!composite) {
            heading += "\t 慣性力の基準モーメント(kN･m) 滑動\t 抵抗 \t 慣性モーメントJ(kN･m･s2) ";
        }
    }
    return heading + "\n";
}

}  // namespace

CString NewmarkTimeHistoryText(const CNewmarkCommon& model, bool yieldColumns) {
    const DatNewmarkArray* steps = model.GetCurrentResult();
    if (!steps || steps->empty()) {
        return {};
    }
    const auto* composite = dynamic_cast<const CNewmarkForRA*>(&model);
    const double radius = model.GetContData(0).radius;
    CString text = TimeHistoryHeading(composite != nullptr, yieldColumns);
    for (std::size_t k = 0; k < steps->size(); ++k) {
        const DatNewmark& step = (*steps)[k];
        CStringArray fields{Fixed(step.GetTime(), 3), Fixed(step.GetHorizontal(), 3), Fixed(step.GetAcc(), 6),
                            Fixed(step.GetVel(), 6)};
        if (composite) {
            // A radius of 1 gives the displacement of the straight part. The displacements along
            // the two circles are derived from it, and stand on either side of it in the row.
            const double x = step.GetDisplacement(1.0);
            fields.push_back(Fixed(composite->GetParam(CNewmarkForRA::Circle1).ArcDisplacement(x), 3));
            fields.push_back(Fixed(x, 3));
            fields.push_back(Fixed(composite->GetParam(CNewmarkForRA::Circle2).ArcDisplacement(x), 3));
        } else {
            fields.push_back(Fixed(step.GetRot(), 6));
            fields.push_back(Fixed(step.GetDisplacement(radius), 3));
        }
        if (yieldColumns) {
            fields.push_back(Fixed(step.GetNowKy(), 3));
            if (!composite) {
                fields.push_back(Fixed(step.GetNowMdk(), 3));
                fields.push_back(Fixed(step.GetNowMrk(), 3));
                fields.push_back(Fixed(step.GetNowJ(false), 3));
            }
        }
        // Rows are numbered from 1, the numbering that SliceTableRotation expects in activeRow.
        text += Format("%zu\t", k + 1) + Join(fields, "\t") + "\n";
    }
    return text;
}

// Gives the rotation at which the mass was last divided, as reCut divides it at stops and not
// while it slides. Without reCut the slices are those of the unmoved mass.
double SliceTableRotation(const DatNewmarkArray& steps, int activeRow, bool reCut) {
    if (!reCut) {
        return 0.0;
    }
    const int last = static_cast<int>(steps.size());
    // Row 0 stands for no row and ends in a rotation of 0, as does an empty history. A row past
    // the end is taken as the last.
    int row = std::clamp(activeRow, 0, last);
    // Looks back for the nearest step at rest. For velocities 0, 0, 0.1, 0.2 and row 4, rows 4 and
    // 3 are sliding, so row 2 gives the rotation. If no such step exists, the chosen row itself is
    // used.
    for (int r = row; r >= 1 && r <= static_cast<int>(steps.size()); --r) {
        if (steps[static_cast<std::size_t>(r - 1)].GetVel() <= 0.0) {
            row = r;
            break;
        }
    }
    return row >= 1 && row <= static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(row - 1)].GetRot() : 0.0;
}

namespace {

/// The surcharge on a slice resolved on its base: the horizontal load, the vertical load's normal and tangential
/// parts, and the whole normal and tangential loads (kN/m).
struct Surcharge {
    double qh = 0.0;
    double qNv = 0.0;
    double qTv = 0.0;
    double qN = 0.0;
    double qT = 0.0;
};

// With sin α = 0.6, cos α = 0.8, 10 down and 5 horizontal, qNv is 8 and qTv is 6. The horizontal
// load takes 3 from the normal part and adds 4 to the tangential one, so qN is 5 and qT is 10.
Surcharge SurchargeOf(const SliceBody& body) {
    const SliceLoad& load = body.normalLoad;
    const double qNv = load.down * body.cosAlpha;
    const double qTv = load.down * body.sinAlpha;
    return {load.horizontal, qNv, qTv, qNv - load.horizontal * body.sinAlpha, qTv + load.horizontal * body.cosAlpha};
}

CString SliceLine(int number, const CSlice& slice, const CSliceList& slices) {
    const SliceBody& body = slice.GetBody();
    const SideLevels top = slice.GetTopY();
    const SideLevels base = slice.GetBottomY();
    const SideLevels water = slice.GetWaterLev();
    const Point2D centroid = slice.GetCentroid();
    const SliceForces& forces = slice.GetResult().normal;
    CString line = Format("%d\t", number);
    line += Join({Fixed(body.leftX, 3), Fixed(top.left, 3), Fixed(body.rightX, 3), Fixed(top.right, 3),
                  Fixed(top.left - base.left, 3), Fixed(top.right - base.right, 3), Fixed(body.Width(), 3),
                  Fixed(body.length, 3), Fixed(std::asin(body.sinAlpha) * 180 / 3.1415926536, 3)},
                 "\t");
    line += "\t";
    // The water height is measured at the middle of the base: levels of 5.0 and 5.4 over a base at
    // 4.0 give 1.2. It needs both side levels, and water below the base shows as a dash.
    const double hw = AllSet(water.left, water.right) ? (water.left + water.right) / 2 - body.baseMiddle.y : kNotSet;
    line += isvalids(hw) && hw >= 0.0 ? Format("%.3f\t", hw) : CString("- \t");
    // The height from the centroid up to the circle's centre exists only for a base on an arc, so
    // slices on a straight part show a dash.
    const CArc* arc = body.IsOnArc() ? slices.GetSlideObj().GetArc(slice.GetCenterX()) : nullptr;
    line += arc && isvalids(centroid.y) ? Format("%.3f\t", arc->centre.y - centroid.y) : CString("- \t");
    const Surcharge q = SurchargeOf(body);
    line += Join({Fixed(centroid.x, 3), Fixed(centroid.y, 3), Fixed(body.cohesion, 2),
                  Fixed(std::atan(body.tanPhi) * 180 / std::numbers::pi, 4), Fixed(body.area, 2), Fixed(body.weight, 2),
                  Fixed(forces.normal, 2), Fixed(forces.pore, 2), Fixed(q.qh, 2), Fixed(q.qNv, 2), Fixed(q.qTv, 2),
                  Fixed(q.qN, 2), Fixed(q.qT, 2), Fixed(forces.resisting, 3), Fixed(forces.driving, 3)},
                 "\t");
    return line + "\n";
}

}  // namespace

std::optional<CString> NewmarkSliceTableText(const CNewmarkCommon& model, int activeRow) {
    const DatNewmarkArray* steps = model.GetCurrentResult();
    // Null means that no waveform is current. An empty result still goes on and gives the table of
    // the unmoved mass.
    if (!steps) {
        return std::nullopt;
    }
    std::optional<CNewmarkTempData> moved;
    if (const auto* circular = dynamic_cast<const CNewmark*>(&model)) {
        moved = circular->MakeCalcDriverAfterMoveEnko(SliceTableRotation(*steps, activeRow, model.reCut));
    } else if (const auto* composite = dynamic_cast<const CNewmarkForRA*>(&model)) {
        // The composite model shows its unmoved slices whatever the row or reCut.
        moved = composite->UnmovedSlices();
    }
    // Also reached with nothing when the model could not supply slices, which the caller can tell
    // from a table without rows.
    if (!moved) {
        return std::nullopt;
    }
    CString text =
        "No. \t X1 \t Y1 \t X2 \t Y2 \t h1 \t h2 \t d \t l \t α \t hw \t y \t Gx \t Gy \t c \t φ \t A \t "
        "W \t N \t U \t qh \t qNv \t qTv \t qN \t qT \t S \t T \n";
    for (int i = 0; i < moved->slices.GetSize(); ++i) {
        text += SliceLine(i + 1, moved->slices.GetAt(i), moved->slices);
    }
    return text;
}
