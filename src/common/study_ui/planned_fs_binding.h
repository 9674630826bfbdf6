#pragma once

#include <functional>

#include "common/study_ui/case_sheets.h"
#include "platform/input/model/fs_pr.h"

class CCase;

/// Which planned safety factors a dialog shows when it opens.
enum class PlannedFsOpening {
    OfCase,   ///< The case's, whatever the study last had.
    OfStudy,  ///< Those that the study last had; the case's only for a condition for which it had none.
};

/// When an edited planned safety factor counts.
enum class PlannedFsEdit {
    AtCalculation,  ///< From the next calculation, or from "閉じる".
    AtOnce,         ///< Also from the next refill of the table, as on a change of tab; an emptied cell counts as 0.
};

/// What becomes of the seismic planned safety factor when the case lacks the seismic condition.
enum class UnusedSeismicFs {
    Overwritten,  ///< It is taken from the dialog like the normal one, into the study and the case.
    Kept,         ///< Study and case keep what they had.
};

/// How a dialog's planned safety factors meet those of its study and of its case. Use one of the named policies below.
struct PlannedFsPolicy {
    PlannedFsOpening opening;
    PlannedFsEdit edit;
    UnusedSeismicFs unusedSeismic;
};

/// Soil removal and pile kick-up.
inline constexpr PlannedFsPolicy kCasePlannedFs{PlannedFsOpening::OfCase, PlannedFsEdit::AtOnce,
                                                UnusedSeismicFs::Overwritten};
/// Road cut and fill.
inline constexpr PlannedFsPolicy kCasePlannedFsKeepingSeismic{PlannedFsOpening::OfCase, PlannedFsEdit::AtCalculation,
                                                              UnusedSeismicFs::Kept};
/// Counterweight fill.
inline constexpr PlannedFsPolicy kStudyPlannedFs{PlannedFsOpening::OfStudy, PlannedFsEdit::AtOnce,
                                                 UnusedSeismicFs::Kept};
/// Groundwater lowering and groundwater by observation date.
inline constexpr PlannedFsPolicy kStudyPlannedFsAtCalculation{PlannedFsOpening::OfStudy, PlannedFsEdit::AtCalculation,
                                                              UnusedSeismicFs::Kept};

/// Writes one planned safety factor into a study's and into its case's, which the calculation reads.
void WritePlannedFs(double ConditionPair::*condition, double value, ConditionPair& ofStudy, CCase& workingCase);

/// The sheet of a dialog's planned safety factors, bound to those of its study and its case by a policy.
class PlannedFsBinding {
public:
    explicit PlannedFsBinding(const PlannedFsPolicy& policy) : m_policy(policy) {}

    /// The study's values as a dialog receives them: the case's wherever the study has none.
    static void Complete(ConditionPair& ofStudy, const CCase& workingCase);

    /// Shows the values that the policy opens with.
    void Show(const ConditionPair& ofStudy, const CCase& workingCase);
    /// Takes the shown values into the study and the case.
    void Take(ConditionPair& ofStudy, CCase& workingCase) const;
    /// Lets an edit count at once where the policy says so; `afterEdit` follows each edit in any case.
    void TakeEditsInto(
        ConditionPair& ofStudy, std::function<void()> afterEdit = [] {});

    CPlannedFsSheet sheet;

private:
    PlannedFsPolicy m_policy;
};
