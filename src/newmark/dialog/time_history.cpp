/*
 * Turns the steps of a run into displacements and into tab-separated text. TimeHistoryText writes
 * a heading and then one line per step, and the shape of the mass and the yield flag choose the
 * fields of both. MovingMass supplies the displacement fields, and Fixed turns each value into
 * text.
 */
#include "newmark/dialog/time_history.h"

namespace {

/// A value with fixed decimals; nothing for one that is not set.
CString Fixed(double value, int decimals) {
    // An unset value becomes an empty field, not a missing one, so the fields after it keep their
    // columns.
    return isvalids(value) ? Format("%.*f", decimals, value) : CString();
}

}  // namespace

double MovingMass::Displacement(const DatNewmark& step) const {
    return step.GetDisplacement(circular ? radius : 1.0);
}

double MovingMass::ArcDisplacement(const DatNewmark& step, const std::optional<ArcPart>& arc) {
    // The displacement is scaled by radius over a: 0.30 with a = 12 and a radius of 15 gives
    // 0.375. A missing arc, or an a of zero that can't be divided by, gives a value that is not
    // set.
    return arc && arc->a != 0.0 ? step.GetDisplacement(1.0) / arc->a * arc->radius : kNotSet;
}

// Heading and rows branch separately on the same two flags, so a field added to one must be added
// to the other at the same place. With the step number, a circle has 7 columns, or 11 with yield;
// a composite surface has 8 or 9.
CString TimeHistoryText(const DatNewmarkArray& steps, const MovingMass& mass, bool yieldColumns) {
    if (steps.empty()) {
        return {};
    }
    // The blanks around the tabs of the heading are as the receiving sheets have always had them.
    CString text = "No. \t 経過時間(sec) \t 水平震度 \t ";
    text += mass.circular ? "角加速度(rad/s2) \t 角速度(rad/s) \t 回転角(rad) \t 累積変形量(m) "
                          : "加速度(m/s2) \t 速度(m/s) \t 変位量(m)円弧1 \t 直線部 \t 円弧2 ";
    if (yieldColumns) {
        text += "\t 降伏震度 ";
        if (mass.circular) {
            text += "\t 慣性力の基準モーメント(kN･m) 滑動\t 抵抗 \t 慣性モーメントJ(kN･m･s2) ";
        }
    }
    text += "\n";
    int number = 0;
    for (const DatNewmark& step : steps) {
        std::vector<CString> fields{Fixed(step.GetTime(), 3), Fixed(step.GetHorizontal(), 3), Fixed(step.GetAcc(), 6),
                                    Fixed(step.GetVel(), 6)};
        if (mass.circular) {
            fields.push_back(Fixed(step.GetRot(), 6));
            fields.push_back(Fixed(mass.Displacement(step), 3));
        } else {
            fields.push_back(Fixed(MovingMass::ArcDisplacement(step, mass.arc1), 3));
            fields.push_back(Fixed(step.GetDisplacement(1.0), 3));
            fields.push_back(Fixed(MovingMass::ArcDisplacement(step, mass.arc2), 3));
        }
        if (yieldColumns) {
            // Here a mass without a yield coefficient shows its 100, where the grid writes "- ".
            fields.push_back(Fixed(step.GetNowKy(), 3));
            if (mass.circular) {
                fields.push_back(Fixed(step.GetNowMdk(), 3));
                fields.push_back(Fixed(step.GetNowMrk(), 3));
                fields.push_back(Fixed(step.GetNowJ(false), 3));
            }
        }
        text += Format("%d\t", ++number);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // The step number brings its own tab, so one is put before each field but the first
            // and none ends the line.
            text += (i > 0 ? "\t" : "") + fields[i];
        }
        text += "\n";
    }
    return text;
}
