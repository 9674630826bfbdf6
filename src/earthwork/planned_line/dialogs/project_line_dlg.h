#pragma once

#include "common/dialogs/resizable_dlg.h"
#include "common/report_content.h"
#include "common/study_ui/calculation_run.h"
#include "common/study_ui/case_sheets.h"
#include "earthwork/planned_line/dialogs/project_line_main_dlg.h"

/// The dialog that checks the stages of works against their planned line, on a working copy of the data.
class CProjectLineDlg : public CResizableDlg, public ReportSource {
public:
    /// Makes the working copy a copy of `data`, and borrows the document's stored results. Call it before opening.
    void SetData(const CProjectLineData& data, const CCalcResArray& results);

    /// Its stages last only while the dialog is open; its conditions and registered cases stay.
    CProjectLineData& WorkingCopy() { return m_data; }
    /// Whether the user has closed the dialog with "閉じる", so that its conditions are to be kept.
    bool IsConfirmed() const { return m_confirmed; }

    ReportContent GetReportContent() const override;

protected:
    CProjectLineDlg(CWnd* parent, ProjectLineMode mode);

private:
    void TakePlannedFs();
    void RunStages();

    void OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    void OnButtonKeisan();

    /// The conditions that gave the stages, which a printout shows even if the user has changed them since.
    struct StagesInput {
        std::vector<ReportTable> tables;
        double plannedFs = kNotSet;  ///< as entered

        bool operator==(const StagesInput&) const = default;
    };

    StagesInput GetPresentInput() const;

    const ProjectLineTerms& m_terms;
    CProjectLineData m_data;
    bool m_confirmed = false;

    CCaseSheet m_caseSheet;
    CProjectLineMainDlg m_conditions{m_data, [this] { OnButtonKeisan(); }};
    CalculationRun<StagesInput> m_run;
};

/// The check of a cut, from the top down.
class CProjectKiridoDlg : public CProjectLineDlg {
public:
    explicit CProjectKiridoDlg(CWnd* parent = nullptr) : CProjectLineDlg(parent, ProjectLineMode::Cut) {}
};

/// The check of a fill, from the bottom up.
class CProjectMoridoDlg : public CProjectLineDlg {
public:
    explicit CProjectMoridoDlg(CWnd* parent = nullptr) : CProjectLineDlg(parent, ProjectLineMode::Fill) {}
};
