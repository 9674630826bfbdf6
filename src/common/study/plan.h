#pragma once

#include "common/study/case_variant.h"
#include "common/study/earthwork_volumes.h"

/// How far a trial has come.
enum class TrialState {
    WithoutResults,  ///< Not reached by a run, or the section lacked something that its calculation needs.
    Invalid,         ///< Its geometry cannot be built.
    Calculated,      ///< Only such a trial shows results and can be registered.
};

/// One trial of a study: a variant of the case and its results. Each kind of study adds the trial's parameters.
struct CPlan : CaseVariant {
    TrialState state = TrialState::WithoutResults;
    /// The line of the works alone, as far as it was built. It is drawn for a trial that has no new ground.
    CSpTopograph profile;
    FsPr result;
    SliceTotals totals;
    EarthworkVolumes volumes;

    bool IsCalculated() const { return state == TrialState::Calculated; }

    /// Drops the shapes, which a row does not show and the study makes again when the trial is drawn or registered.
    /// What remains is a few hundred bytes, whatever the size of the section; docs/studies.md has the figures.
    void DropShapes();

    /// Calculates Fs, Pr and the totals of the variant as it now stands.
    void Evaluate(const StudyContext& context);
};
