#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/study/case_relation.h"
#include "earthwork/planned_line/study/project_line_mode.h"
#include "platform/input/model/case.h"

struct StudyContext;

/// Which of the two cases of a check something is taken from.
enum class CaseSource { Existing = 0, Planned = 1 };

/// The case that each part of a stage comes from.
struct CaseSources {
    CaseSource slipSurface = CaseSource::Existing;
    CaseSource waterLevel = CaseSource::Existing;
    CaseSource calculation = CaseSource::Existing;  ///< Formula, strengths and loads.

    /// A cut takes everything from the case before it, a fill from the case after it.
    static CaseSources DefaultFor(ProjectLineMode mode);

    bool operator==(const CaseSources&) const = default;
};

/// The first reason, in this order, why a check cannot be calculated. Each dialog has its own words for them.
enum class ConditionFault {
    None,
    NoExistingLine,
    NoExistingCase,
    SameCase,
    CaseNotStored,
    OtherFormula,
    NotBeforeAndAfter,
    NoEnds,
    NoHeights,
};

/// What the user has said about a check against a planned line. The planned line is the ground of the working case.
struct ProjectLineConditions {
    ProjectLineMode mode = ProjectLineMode::Cut;
    /// A copy of the case before the works.
    std::optional<CCase> existingCase;
    /// Its ground as it was when the case was chosen. The ends are found on this line, the stages on the case's own.
    CShape existingLine;
    CaseSources sources;
    WorksEnds ends;
    /// The elevations that are checked, in the order in which the works reach them.
    std::vector<double> heights;
    double pitch = kNotSet;
    /// Documents hold these, and nothing reads them.
    std::array<double, 4> reserved = {kNotSet, kNotSet, kNotSet, kNotSet};

    bool IsFill() const { return mode == ProjectLineMode::Fill; }
    const CDPoint& StartEnd() const { return IsFill() ? ends.lower : ends.upper; }
    const CDPoint& FinishEnd() const { return IsFill() ? ends.upper : ends.lower; }

    /// What is wrong between the existing and the planned case.
    ConditionFault FindRelationFault(const StudyContext& context, const CCalcResArray& results) const;
    /// The same, among everything else that a calculation needs.
    ConditionFault FindFault(const StudyContext& context, const CCalcResArray& results) const;
};
