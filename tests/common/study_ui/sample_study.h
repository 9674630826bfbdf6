#pragma once

#include <vector>

#include "common/study/study_data.h"
#include "common/study_ui/study_dlg.h"
#include "common/study_ui/trial_columns.h"
#include "platform/base/archive.h"
#include "platform/input/model/case.h"
#include "support/sections.h"

// The smallest study that the shared parts of the study dialogs can run, so that their policies are tested apart from
// any real countermeasure.
namespace test {

/// A trial whose results are given rather than calculated: Fs is its value and the seismic Fs 0.2 less.
struct SampleTrial : CPlan {
    double value = kNotSet;
};

struct SampleConditions {
    double value = kNotSet;
};

/// Two trials, at the value and 0.1 above it.
class SampleStudy : public Study<SampleConditions, SampleTrial> {
public:
    bool CheckInputData() const override { return isvalids(conditions.value); }
    void Serialize(CArchive& ar) override { ar.Exchange(conditions.value); }

protected:
    std::vector<SampleTrial> MakeTrials() const override {
        std::vector<SampleTrial> trials(2);
        trials[0].value = conditions.value;
        trials[1].value = conditions.value + 0.1;
        return trials;
    }
    void Calculate(SampleTrial& trial) const override {
        trial.result = {.fs = trial.value, .fsSeismic = trial.value - 0.2, .pr = 98.0665, .prSeismic = -9.80665};
        trial.state = TrialState::Calculated;
    }
};

/// Two studies, so that the table can be refilled by a change of tab.
class SampleStudyData : public CStudyData {
public:
    SampleStudy& first = AddStudy<SampleStudy>();
    SampleStudy& second = AddStudy<SampleStudy>();
};

class SamplePage : public CStudyPage {
public:
    explicit SamplePage(SampleStudy& study) : CStudyPage(study) {
        SetConditionLayout(ui::Grid{FieldRow("値", study.conditions.value, {{.decimals = 3, .min = 0, .max = 9}})});
    }
};

inline constexpr char kSampleTitle[] = "見本の検討";

/// A study dialog on the sample study, with the planned-Fs policy of a real one.
class SampleStudyDlg : public StudyDialog<SampleStudyData> {
public:
    explicit SampleStudyDlg(const PlannedFsPolicy& policy)
        : StudyDialog(nullptr, {.title = kSampleTitle, .progressStatus = "見本を計算中...", .plannedFs = policy}) {
        SetStudyLayout({{"一つ目", m_first}, {"二つ目", m_second}});
    }

private:
    void AddColumns(ResultTable& table) const override {
        table.Add(TrialColumn("値", WorkingCopy().Selected(),
                              [](const CPlan& trial) { return static_cast<const SampleTrial&>(trial).value; }));
        table.Add(StabilityColumns(WorkingCopy(), kPlainStabilityColumns));
    }

    SamplePage m_first{WorkingCopy().first};
    SamplePage m_second{WorkingCopy().second};
};

/// The landslide's present case, with the planned Fs that the tests need.
struct SampleSection {
    Section section = LoadExample("landslide");
    CCase& workingCase = section.Case("現況");
};

}  // namespace test
