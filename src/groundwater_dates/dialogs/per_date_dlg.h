#pragma once

#include <vector>

#include "common/dialogs/resizable_dlg.h"
#include "common/report_content.h"
#include "common/study_ui/calculation_run.h"
#include "common/study_ui/case_sheets.h"
#include "common/study_ui/planned_fs_binding.h"
#include "common/study_ui/result_sheet.h"
#include "groundwater_dates/dialogs/observation_sheet.h"
#include "groundwater_dates/editing/completion.h"
#include "groundwater_dates/files/safety_factor_files.h"
#include "platform/ui/controls.h"

/// The dialog in which the user reads gauges, completes the water line of every date, calculates the dates, and
/// registers or exports the results.
///
/// All editing goes into the edit copy. Each calculation ends by taking a result copy of it, from which cases are
/// registered and results exported, so that later edits cannot mix with results that they did not produce.
class CPerDateGroundWaterDlg : public CResizableDlg, public ReportSource {
public:
    explicit CPerDateGroundWaterDlg(CWnd* parent = nullptr);

    /// Takes the case, the planned safety factors and the folder. Gauges and dates come from files only.
    void SetData(const CPerDateGroundWaterData& source);

    /// Writes the planned safety factors of the dialog into `target` and its case.
    void GetData(CPerDateGroundWaterData& target) const;

    /// The edit copy, which the view draws.
    CPerDateGroundWaterData& WorkingCopy() { return m_edit; }

    /// The result copy while it holds results, else the edit copy.
    CPerDateGroundWaterData& CurrentCopy() { return m_result.IsExistCalcResult() ? m_result : m_edit; }

    /// Moves the cases that were registered in either copy into `cases`.
    void HandOverCases(CCalcResArray& cases);

    ReportContent GetReportContent() const override;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Showing
    void Refresh();
    void ShowResultSheet(int rowCount);
    void ShowResultOf(std::optional<int> date);
    void SetFolder(const CString& folder);
    void SetStatus(const CString& text) { m_status.SetWindowText(text); }
    void ShowProgress(const CString& text);

    // Editing and calculating
    void OnButtonComplete();
    void OnButtonClear();
    void OnButtonCalculate();
    void OnButtonAddCase();
    void OnButtonPrint();
    GaugeFault CheckGaugesAloud() const;
    /// Puts the gauges in order and shows the outcome. With settings, also fills and ends the lines by them.
    void CompleteLines(const std::optional<CompletionSettings>& settings = {});

    // Files; these are in per_date_dlg_files.cpp.
    void OnButtonFolder();
    void OnButtonRead();
    void OnButtonLoad();
    void OnButtonSafetyFactorText();
    void OnButtonResultList();
    bool Import(ReadMode mode);
    bool SaveWork();
    /// Offers to save unsaved edits. False when the user cancels, or wants them saved and they are not.
    bool MayDiscardEdits();
    /// Runs a file operation and, when it fails, tells the user why in one message box, below `failure` if that is
    /// given. The status line is left empty then.
    bool TryFile(const std::function<void()>& operation, std::string_view failure = {});
    /// Writes the files in order and stops at the first that fails, so that one cause is told once.
    bool WriteFiles(const std::vector<TextFile>& files);

    CPerDateGroundWaterData m_edit;
    CPerDateGroundWaterData m_result;
    CString m_chosenFolder;
    bool m_edited = false;  ///< since the work file was last saved or loaded

    CCaseSheet m_caseSheet;
    PlannedFsBinding m_plannedFs{kStudyPlannedFsAtCalculation};
    CObservationSheet m_observations;
    CResultSheet m_results{5};

    /// The observations are hidden while there are none, but keep their room.
    ui::Page m_noObservationsPage;
    ui::Page m_observationsPage;
    ui::Stack m_observationArea;

    ui::Label m_folder{"", {.width = 40, .framed = true}};
    ui::Label m_workFile{"", {.width = 18, .framed = true}};
    ui::Label m_status{"", {.width = 80, .framed = true}};
    ui::CheckBox m_hideElevations{"孔内水位計の標高を表示しない"};

    ui::Button m_chooseFolder{"フォルダの選択", [this] { OnButtonFolder(); }};
    ui::Button m_read{"観測値取得", [this] { OnButtonRead(); }};
    ui::Button m_complete{"水位データの補間方法", [this] { OnButtonComplete(); }};
    ui::Button m_clear{"クリア", [this] { OnButtonClear(); }};
    ui::Button m_save{"作業ﾌｧｲﾙ保存", [this] { SaveWork(); }};
    ui::Button m_load{"作業ﾌｧｲﾙ読込", [this] { OnButtonLoad(); }};
    ui::Button m_calculate{"計算", [this] { OnButtonCalculate(); }};
    ui::Button m_addCase{"ｹｰｽ登録", [this] { OnButtonAddCase(); }};
    ui::Button m_print{"印刷", [this] { OnButtonPrint(); }};
    ui::Button m_safetyFactorText{"PLOTIX Text 形式で安全率出力", [this] { OnButtonSafetyFactorText(); }};
    ui::Button m_resultList{"CSV 形式で結果一覧出力", [this] { OnButtonResultList(); }};
    ui::IconButton m_copy{ui::Icon::Clipboard, "データをクリップボードにコピー"};
    /// What the rows were calculated from; the result copy, taken once the dates have their results, is what they print
    /// and register.
    struct DatesInput {
        int edits = 0;  ///< of the observations, since the dialog opened
        ConditionPair plannedFs;

        bool operator==(const DatesInput&) const = default;
    };
    DatesInput GetPresentInput() const { return {m_edits, m_plannedFs.sheet.GetValues()}; }
    void NoteEdit();

    int m_edits = 0;
    CalculationRun<DatesInput> m_run{*this, m_edit.Context(), m_results, "観測日時別の地下水位により図形を作成中..."};
};
