#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "common/dialogs/resizable_dlg.h"
#include "common/report_content.h"
#include "common/study/study_data.h"
#include "common/study_ui/calculation_run.h"
#include "common/study_ui/case_sheets.h"
#include "common/study_ui/output_buttons.h"
#include "common/study_ui/planned_fs_binding.h"
#include "common/study_ui/result_sheet.h"
#include "common/study_ui/study_page.h"

/// What tells the study dialogs apart, besides their pages and columns.
struct StudyDlgOptions {
    const char* title = "";
    const char* progressStatus = "";
    const char* wordCaption = "Word出力";
    PlannedFsPolicy plannedFs = kCasePlannedFs;
};

/// The tabbed dialog of a countermeasure with one or more parameter studies, assembled from the shared parts: the case
/// and its planned Fs, a page for each study, the result table with its calculation run, and the buttons that
/// calculate, register, copy and print. Derive from `StudyDialog`.
class CStudyDlg : public CResizableDlg, public ReportSource {
public:
    /// Makes the working copy a copy of `data`. Call it before DoModal.
    void SetData(const CStudyData& data);

    ReportContent GetReportContent() const override;

protected:
    struct Tab {
        const char* caption;
        CStudyPage& page;
    };

    CStudyDlg(CWnd* parent, CStudyData& workingCopy, const StudyDlgOptions& options);

    /// Lays the dialog out; call it once, in the constructor. The tabs are in the order of the data's studies, and the
    /// buttons stand between "計算" and "ケース登録".
    void SetStudyLayout(std::initializer_list<Tab> tabs, std::initializer_list<ui::Item> buttons = {});

    /// Adds the columns of the selected study, as its conditions now are.
    virtual void AddColumns(ResultTable& table) const = 0;
    /// Why the selected study cannot be calculated, for a message box; empty when it can.
    virtual CString FindInputFault() const;
    /// The input of the selected study as it now is, for a printout.
    virtual std::vector<ReportTable> MakeInputTables() const;

    /// Fills the table anew, for instance when a choice on a page has changed its columns.
    void SetSpreadData();

    /// "すべり面条件", for the dialogs whose works can divide the slip surface.
    ui::Button& SlipConditionButton() { return m_slipCondition; }

    void OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;

private:
    /// What a run was calculated with. Rows count as current while the entered conditions print the same.
    struct RunInput {
        std::vector<ReportTable> tables;
        ConditionPair plannedFs;  ///< as the case had them
        ReportTable plannedFsTable;
        SlipFaceChoice slipFaceChoice = SlipFaceChoice::MinimumFs;

        bool operator==(const RunInput& other) const {
            return tables == other.tables && plannedFsTable == other.plannedFsTable &&
                   slipFaceChoice == other.slipFaceChoice;
        }
    };

    ResultTable MakeTable() const;
    RunInput GetPresentInput() const;
    const Tab& CurrentTab() const { return m_pages.at(static_cast<size_t>(m_data.selectedKind)); }
    void ShowPage();
    /// Marks the table when its rows are not of the conditions now entered, and enables "ケース登録" only for a row
    /// that can be registered.
    void ShowWhetherCurrent();
    /// Checks what the user has entered and reads it into the working copy.
    bool TakeInput();
    void RunTrials();

    void OnSelchangeTab1();
    void OnLeaveRowSpreadResult(std::optional<int> index);
    /// The binding has taken an edited planned Fs in, as far as its policy says.
    void OnEditModeSpreadPfs();
    void OnButtonKeisan();
    void OnButtonSFC();
    void OnButtonCase();

    CStudyData& m_data;
    StudyDlgOptions m_options;
    std::vector<Tab> m_pages;

    CCaseSheet m_caseSheet;
    PlannedFsBinding m_plannedFs;
    ui::Tabs m_tabs;
    CResultSheet m_results;
    CalculationRun<RunInput> m_run;
    ui::Button m_calculate{"計算", [this] { OnButtonKeisan(); }};
    ui::Button m_slipCondition{"すべり面条件", [this] { OnButtonSFC(); }};
    ui::Button m_register{"ケース登録", [this] { OnButtonCase(); }};
    OutputButtons m_output;
};

/// Holds a dialog's working copy as a base class, so that it exists before the dialog that is bound to it.
template <class Data>
struct WorkingCopyHolder {
    Data workingCopy;
};

/// A study dialog with its working copy. `CHaidoDlg` shows all that a derived class has to add.
template <class Data>
class StudyDialog : private WorkingCopyHolder<Data>, public CStudyDlg {
public:
    /// The hub draws this while the dialog is open, and copies it back after "閉じる".
    Data& WorkingCopy() { return this->workingCopy; }
    const Data& WorkingCopy() const { return this->workingCopy; }

protected:
    StudyDialog(CWnd* parent, const StudyDlgOptions& options) : CStudyDlg(parent, this->workingCopy, options) {}
};

/// The message of every study whose conditions are incomplete or whose sweep cannot end.
inline constexpr char kMissingConditions[] = "条件が不足しています。";
