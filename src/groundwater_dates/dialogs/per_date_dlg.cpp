/*
 * Keeps two copies of the study: edits and calculation go into `m_edit`, and a finished run is
 * copied into `m_result`, which then serves registered cases and exported files. Replaced data is
 * shown through `Refresh`, which blanks the result sheet and rebuilds the observation sheet.
 * Single edits go through `NoteEdit`, which leaves the results standing and has `m_run` show
 * whether they are still current. The gauges must pass `CheckGaugesAloud` and stand in X order
 * before the dates are calculated.
 */
#include "groundwater_dates/dialogs/per_date_dlg.h"

#include "common/dialogs/add_case_dlg.h"
#include "common/study_ui/output_buttons.h"
#include "common/study_ui/working_copy.h"
#include "groundwater_dates/dialogs/edit_dlg.h"
#include "groundwater_dates/dialogs/same_pos_dlg.h"
#include "groundwater_dates/files/result_list.h"
#include "platform/base/scoped.h"
#include "platform/input/model/case.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

// The values are page indexes of `m_observationArea`, so the constructor must add the pages in
// this order.
enum ObservationPage { kNoObservationsPage, kObservationsPage };

// The cell functions hold `data` by reference, so it must live as long as they are in use. Rows
// stand for dates by index, and a row count of 0 gives the bare headings.
ResultTable MakeResultTable(const CPerDateGroundWaterData& data, int rowCount) {
    const auto timeOf = [&data](int date) {
        return ResultCell{.text = data.GetSurveyTimeText(date), .align = ui::HAlign::Center};
    };
    const auto resultOf = [&data](int index) {
        const CPerDateGroundWater& date = data.Dates()[index];
        // A date without a water line yields no result, even if its result structure still holds
        // numbers.
        return date.line.IsEmpty() ? nullptr : &date.result.fsPr;
    };
    ResultTable table{rowCount, {{"観測日時", timeOf}}};
    table.Add(StabilityColumns(*data.Context().workingCase, data.plannedFs, resultOf));
    return table;
}

ReportTable MakeGaugeTable(const CPerDateGroundWaterData& data) {
    const auto metres = [](double value) { return ReportCell{FormatFixed(value, 3)}; };
    ReportTable table{"孔内水位計", {"計器名称", "X 位置(m)", "削孔深度(m)", "孔口標高(m)", "観測期間"}};
    // `index` runs beside the gauges because the survey term is looked up by number, not through
    // the gauge itself.
    for (int index = 0; const CPerDateGroundWaterGauge& gauge : data.Gauges()) {
        table.rows.push_back({{gauge.GetGaugeName()},
                              metres(gauge.GetPositionX()),
                              metres(gauge.GetPipeLength()),
                              metres(gauge.GetHeadHigh()),
                              {SurveyTermText(data.GetSurveyTerm(index++))}});
    }
    return table;
}

/// Says where the calculated lines are probably not what the user meant; empty when they are whole.
const char* WarningAboutLines(const CPerDateGroundWaterData& data) {
    // One warning at most is shown; a line that falls short of the slip surface takes precedence
    // over lacking extension points.
    if (data.GetCalculator().HasShortLine()) {
        return "▲ 水位線がすべり面の端に届かない観測日があります（届かない範囲は間隙水圧なしで計算）";
    }
    if (LacksExtensionPoints(data)) {
        return "▲ 延長点なしで計算した観測日があります（延長点を使うには「データ作成」をやり直してください）";
    }
    return "";
}

}  // namespace

CPerDateGroundWaterDlg::CPerDateGroundWaterDlg(CWnd* parent)
    : CResizableDlg(parent, "自動計算 - 地下水位計算（PLOTIX連動）"),
      m_observations(m_edit, {.onEdited = [this] { NoteEdit(); },
                              .onStatus = [this](const CString& text) { SetStatus(text); },
                              .onProgress = [this](const CString& text) { ShowProgress(text); }}),
      m_observationsPage(ui::Column{m_observations}) {
    m_observationArea.AddPage(m_noObservationsPage);
    m_observationArea.AddPage(m_observationsPage);
    const ui::Column input{
        ui::Row{m_caseSheet, m_plannedFs.sheet, ui::Stretch{}},
        ui::Row{ui::Group{"データ処理", ui::Row{m_chooseFolder, m_folder},
                          ui::Row{m_read, m_complete, ui::Stretch{}, m_clear}},
                ui::Group{"作業ファイル", ui::Row{"ﾌｧｲﾙ名 ：", m_workFile}, ui::Row{m_save, m_load}}},
        ui::Row{"－地下水位値－", ui::Stretch{}, m_hideElevations},
    };
    const ui::Column output{
        m_status,
        ui::Row{ui::Column{ui::Row{"－計算結果－", m_run.StaleMark()}, m_results},
                ui::Column{ui::Group{"計算", ui::Row{m_calculate, m_addCase, m_print}},
                           ui::Group{"ファイル出力", m_safetyFactorText, ui::Row{m_resultList, m_copy}}, ui::Stretch{},
                           ui::Row{ui::Stretch{}, OkButton("閉じる"), CancelButton()}}},
    };
    SetResizableLayout(input, m_observationArea, output);

    // The sheet's setting is also renewed in `Refresh`, because a rebuild does not go through this
    // handler.
    m_hideElevations.OnChange([this] { m_observations.HideElevations(m_hideElevations.GetValue()); });
    m_results.OnSelectRow([this](std::optional<int> date) { ShowResultOf(date); });
    // Planned safety factors reach the edit copy at once, but are not counted in `m_edits`:
    // `DatesInput` compares their values, so typing the old value again makes the input equal once
    // more.
    m_plannedFs.TakeEditsInto(m_edit.plannedFs, [this] { m_run.ShowWhetherCurrent(GetPresentInput()); });
    m_copy.OnClick([this] { SetClipboardText(MakeClipboardTable(m_edit)); });
}

// The folder is assigned apart from the parameters. The result copy is taken last, so that it
// starts with the completed planned safety factors too.
void CPerDateGroundWaterDlg::SetData(const CPerDateGroundWaterData& source) {
    m_edit.CopyOnlyParameters(source);
    m_edit.dataFolder = source.dataFolder;
    PlannedFsBinding::Complete(m_edit.plannedFs, *m_edit.Context().workingCase);
    m_result.Copy(m_edit);
}

// Also writes the folder of the data held, which can differ from the one shown in the dialog.
// `target` may be `m_edit` itself, as before saving and calculating.
void CPerDateGroundWaterDlg::GetData(CPerDateGroundWaterData& target) const {
    m_plannedFs.Take(target.plannedFs, *target.Context().workingCase);
    target.dataFolder = m_edit.dataFolder;
}

// Each array is emptied after it is added, so a second call does not hand over the same cases
// again. Cases of the result copy come first.
void CPerDateGroundWaterDlg::HandOverCases(CCalcResArray& cases) {
    for (CPerDateGroundWaterData* copy : {&m_result, &m_edit}) {
        cases.Add(copy->GetArrayCase());
        copy->GetArrayCase().DeleteAll();
    }
}

ReportContent CPerDateGroundWaterDlg::GetReportContent() const {
    return {"地下水位計算（PLOTIX連動）",
            {MakeGaugeTable(m_result.IsExistCalcResult() ? m_result : m_edit), MakeReportTable("計算結果", m_results)},
            m_edit.GetCalculator().activeDate};
}

void CPerDateGroundWaterDlg::OnInitDialog() {
    m_caseSheet.Show(m_edit.Context());
    m_plannedFs.Show(m_edit.plannedFs, *m_edit.Context().workingCase);
    m_edit.SetDrawEnable(true);
    Refresh();
}

void CPerDateGroundWaterDlg::OnOK() {
    CloseWithWorkingCopy(*this, [this] {
        // The check comes before `GetData`, so cancelling the question leaves the current copy as
        // it was.
        if (!MayDiscardEdits()) {
            return false;
        }
        GetData(CurrentCopy());
        return true;
    });
}

void CPerDateGroundWaterDlg::OnCancel() {
    if (MayDiscardEdits()) {
        EndDialog(IDCANCEL);
    }
}

// `m_edited` serves the question about saving, while `m_edits` only grows and marks results as
// outdated. If a run was made at 3 edits, the next edit makes it 4 and the inputs differ, even
// when the user types the old reading back.
void CPerDateGroundWaterDlg::NoteEdit() {
    m_edited = true;
    ++m_edits;
    m_run.ShowWhetherCurrent(GetPresentInput());
}

// Must follow every replacement or reordering of the data in `m_edit`. It discards the shown
// results, but leaves `m_edited` alone, so callers set that flag themselves afterwards.
void CPerDateGroundWaterDlg::Refresh() {
    SetFolder(m_edit.dataFolder);
    ShowResultSheet(0);
    m_run.Forget();
    m_edit.RefreshTheBoringArray();

    // The empty page stands in front while the sheet is rebuilt; the sheet returns below if there
    // is a gauge or a date to show.
    m_observationArea.SetCurSel(kNoObservationsPage);
    m_observations.Rebuild();
    m_observations.HideElevations(m_hideElevations.GetValue());
    m_hideElevations.EnableWindow(!m_edit.Gauges().empty());
    if (!m_edit.Gauges().empty() || !m_edit.Dates().empty()) {
        m_observationArea.SetCurSel(kObservationsPage);
    }
}

void CPerDateGroundWaterDlg::ShowResultSheet(int rowCount) {
    m_results.ShowBlank(MakeResultTable(m_edit, rowCount));
    ShowResultOf(std::nullopt);
}

// Both copies get the same active date, because the view draws the edit copy while printing and
// registering may use the result copy. Without a date, neither has a selected result.
void CPerDateGroundWaterDlg::ShowResultOf(std::optional<int> date) {
    m_edit.SetActiveNum(date);
    m_result.SetActiveNum(date);
    m_edit.SetDrawSwitch(DrawSwitch::CalculatedLine);
    m_edit.Context().InvalidateView();
}

// Changes the choice and its label, not `m_edit.dataFolder`. That lets `OnButtonRead` return to
// the folder of the data held when a read comes to nothing.
void CPerDateGroundWaterDlg::SetFolder(const CString& folder) {
    m_chosenFolder = folder;
    m_folder.SetWindowText(folder);
}

void CPerDateGroundWaterDlg::ShowProgress(const CString& text) {
    SetStatus(text);
    // A button pressed now would change the data under the loop that reports its progress.
    EnableWindow(false);
    // Enables the window again on every way out, also when an exception leaves the message
    // handling.
    const ScopeExit enable([this] { EnableWindow(true); });
    DoEventsVC();
}

// Clears up gauges that share a position, then asks how to fill the lines. If the user moves a
// gauge but cancels the second dialog, `settings` is empty and `gaugesChanged` is true: the gauges
// are still sorted and the line ends rounded, but nothing is filled in.
void CPerDateGroundWaterDlg::OnButtonComplete() {
    GaugeFault fault = CheckGaugesAloud();
    bool gaugesChanged = false;
    if (fault == GaugeFault::SamePosition) {
        CPerDateGroundWaterSamePosDlg samePosition(this, m_edit);
        if (samePosition.DoModal() == IDOK) {
            // Checked again, since OK in that dialog does not by itself prove that the positions
            // now differ.
            fault = CheckGaugesAloud();
        }
        // Read after Cancel as well, because the dialog works on `m_edit` directly.
        gaugesChanged = samePosition.IsChanged();
    }
    std::optional<CompletionSettings> settings;
    if (fault == GaugeFault::None) {
        CPerDateGroundWaterEditDlg dialog(this, m_edit.completion);
        if (dialog.DoModal() == IDOK) {
            settings = dialog.GetSettings();
        }
    }
    if (settings || gaugesChanged) {
        CompleteLines(settings);
    }
}

void CPerDateGroundWaterDlg::OnButtonClear() {
    if (ui::MessageBox("観測データおよび計算結果がクリアされます。よろしいですか？", {ui::Buttons::OkCancel}) == IDOK) {
        m_edit.DeletePerDateGroundWaterData();
        // The result copy goes too; otherwise `CurrentCopy` could still offer results of the
        // cleared data.
        m_result.DeletePerDateGroundWaterData();
        Refresh();
    }
}

void CPerDateGroundWaterDlg::OnButtonCalculate() {
    if (CheckGaugesAloud() != GaugeFault::None) {
        return;
    }
    if (!m_edit.IsSortXpos()) {
        // Without settings this sorts and rounds but does not fill gaps. It also blanks the old
        // results, so it has to come before the run.
        CompleteLines();
    }
    // Brings the planned safety factors from the sheet into the edit copy and its case before the
    // trials are made from them.
    GetData(m_edit);
    ShowResultOf(std::nullopt);
    if (!m_run.Run({.makeTrials = [this] { return m_edit.SetDataArray(); },
                    .calculate = [this](int date) { m_edit.Keisan(date); },
                    .activate = [this](int date) { m_edit.SetActiveNum(date); },
                    .makeTable = [this](int count) { return MakeResultTable(m_edit, count); }},
                   [this] { return GetPresentInput(); })) {
        // A run that does not complete leaves `m_result` as it was.
        return;
    }
    m_result.Copy(m_edit);
    m_result.CopyGeologicalProperty(m_edit);
    // An empty text clears the progress message that the run may have left.
    SetStatus(WarningAboutLines(m_edit));
}

void CPerDateGroundWaterDlg::OnButtonAddCase() {
    m_edit.SetDrawSwitch(DrawSwitch::CalculatedLine);
    m_edit.Context().InvalidateView();
    // The case lands in the array of whichever copy is current, which is why `HandOverCases`
    // collects from both.
    CurrentCopy().AddCase(AddCasePrompt{});
}

void CPerDateGroundWaterDlg::OnButtonPrint() {
    // The printed section is that of the selected result, not that of an observation which was clicked since.
    ShowResultOf(m_edit.GetCalculator().activeDate);
    ui::Call(ReportRequest(*this, CurrentCopy().Context(), ui::ReportOutput::PlainPrint));
}

// Tells the user about a fault and also returns it, so that `OnButtonComplete` can go on to repair
// a shared position where `OnButtonCalculate` stops.
GaugeFault CPerDateGroundWaterDlg::CheckGaugesAloud() const {
    const GaugeFault fault = CheckGauges(m_edit);
    switch (fault) {
        case GaugeFault::NoGauge: ui::MessageBox("孔内水位計がありません"); break;
        case GaugeFault::Unplaced: ui::MessageBox("X 位置・孔口標高が指定されていない孔内水位計があります"); break;
        case GaugeFault::SamePosition: ui::MessageBox("同じ位置に２つ以上の孔内水位計が配置されています"); break;
        case GaugeFault::None: break;
    }
    return fault;
}

// Sorting comes first, so that filling and rounding meet the gauges in X order. Rounding comes
// after filling, so that it covers the lines just completed.
void CPerDateGroundWaterDlg::CompleteLines(const std::optional<CompletionSettings>& settings) {
    SortGaugesByX(m_edit);
    if (settings) {
        // Kept in the edit copy, from which the settings dialog starts the next time.
        m_edit.completion = *settings;
        CompleteWaterLines(m_edit);
    }
    RoundLineEnds(m_edit);
    Refresh();
    m_edited = true;
}
