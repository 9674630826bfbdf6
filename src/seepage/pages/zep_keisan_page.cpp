/*
 * Runs the seepage and stability calculation from a dialog page and lets the user pick among its
 * output times. Settings go from the case or the page's own formula settings through m_run into
 * the driver, which holds the result records; ShowPageData turns these into m_rows, which feed the
 * table and the graph. A row index and a record index are different things: each row carries its
 * record, and driver.currentResult is a record. A repeated search and a single slip surface take
 * different branches almost throughout. For a repeated search OnInitDialog alters the key of the
 * case, so OnCloseDialog must follow to give it back.
 */
#include "seepage/pages/zep_keisan_page.h"

#include "common/dialogs/arc_limit_range_dlg.h"
#include "common/dialogs/repeate_strength_dlg.h"
#include "common/dialogs/result_clear_confirmation.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/drawing/image.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"
#include "seepage/calculation/formula_dlgs.h"
#include "seepage/calculation/graph_set_dlg.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/dialog/zep_dlg.h"
#include "seepage/dialogs/zep_repeat_cond_dlg.h"
#include "seepage/model/zepse_driver.h"
#include "seepage/results/arc_list_dlg.h"
#include "seepage/results/disp_set_dlg.h"
#include "seepage/results/fem_info.h"
#include "seepage/results/print_dlg.h"
#include "seepage/results/slice_info.h"
#include "seepage/results/water_line_registration.h"

namespace {

// Formulas that the settings for one slip surface may take over from the case. With any other
// formula in the case, OnInitDialog starts them with Fellenius.
constexpr std::array kOwnFormulas{Formula::Fellenius, Formula::FelleniusRevise, Formula::FelleniusReviseUB,
                                  Formula::FelleniusNorin};

// The lock holds for every row, so these columns only display results; the tick in field 0 is the
// one cell the user can change.
InputColumn<ZepTimeRow> Shown(const char* heading, double ZepTimeRow::*member, int decimals) {
    return NumberColumn(heading, member, AnyNumber(decimals)).LockedWhen([](const ZepTimeRow&) { return true; });
}

}  // namespace

// Read when OnAttach builds the run, so another folder has to be set before that. While it is
// empty, GetZepProgramFolder supplies the place.
CString CZepKeisanPage::s_programFolder;

// The table starts without columns because they depend on the kind of case, which OnInitDialog
// looks up. The order of AddPage matters: m_displayMode is used directly as the page index, 0 for
// the log and 1 for the graph.
CZepKeisanPage::CZepKeisanPage() : m_table({}, {.visibleRows = 12, .highlightRow = true, .lockBackColor = kWhite}) {
    m_view.AddPage(m_logPage);
    m_view.AddPage(m_graphPage);
    SetLayout(ui::Column{
        ui::Row{
            ui::Column{ui::Row{m_viewCaption, ui::Stretch{}, m_zoom, m_toggle, m_graphSettings, m_copyGraph}, m_view},
            ui::Column{m_singleNote, m_table},
        },
        ui::Grid{{m_strength, m_strengthText, m_conditions, m_mesh},
                 {m_formula, m_formulaText, m_start, m_register},
                 {m_arcRange, m_rangeText, m_arcList, m_sliceInfo},
                 {m_displaySettings, "", m_femInfo, m_gradient}},
    });
    m_start.OnClick([this] { OnStart(); });
    m_mesh.OnClick([this] { OnMesh(); });
    // The conditions change no result: the records keep the times they were computed for.
    m_conditions.OnClick([this] { CZepRepeatCondDlg(GetZepseDriver(), &GetZepDlg()).DoModal(); });
    m_strength.OnClick([this] { OnStrength(); });
    m_formula.OnClick([this] { OnFormula(); });
    m_arcRange.OnClick([this] { OnArcRange(); });
    m_register.OnClick([this] { OnRegister(); });
    m_sliceInfo.OnClick([this] { OnSliceInfo(); });
    m_arcList.OnClick([this] { OnArcList(); });
    m_femInfo.OnClick([this] { OnFemDialog<CZepFemInfoDlg>(); });
    m_gradient.OnClick([this] { OnFemDialog<CZepGradientDlg>(); });
    m_toggle.OnClick([this] {
        m_displayMode = 1 - m_displayMode;
        ShowDisplayMode();
    });
    m_copyGraph.OnClick([this] { OnCopyGraph(); });
    m_copyGraph.SetToolTip("グラフをクリップボードにコピー");
    m_toggle.SetToolTip("計算過程とグラフの表示切替");
    m_displaySettings.OnClick([this] { OnDisplaySettings(); });
    // The scroll position is handed to SetZoom as it is. The first figure leaves room for one page
    // below 100: a page of 20 would give 80.
    m_graphScroll.SetRange(100 - kTimeChartZoomPage, kTimeChartZoomPage);
    m_graphScroll.SetLineStep(5);
    m_graphScroll.ShowWindow(false);
    m_zoom.OnChange([this] { OnZoom(); });
    m_graphScroll.OnScroll([this] {
        m_graph.SetZoom(m_graphScroll.GetPos());
        m_graphCanvas.Invalidate();
    });
    m_graphSettings.OnClick([this] { OnGraphSettings(); });
    // Field 0 is the tick. The row already holds its new state here, so a tick leaves this row as
    // the only chosen one, and removing it passes -1, which clears them all.
    m_table.OnRecordChanged([this](int record, int field) {
        if (field == 0 && record >= 0 && record < static_cast<int>(m_rows.size())) {
            CheckRow(m_rows[static_cast<size_t>(record)].chosen ? record : -1);
        }
    });
    m_table.OnRecordClick([this](int record, int) { SelectResultRow(record); });
    // The row reported here counts one more than the record index: row 1 is record 0. Row 0
    // becomes -1, which SelectResultRow ignores.
    m_table.OnLeaveRow([this](int, int row) { SelectResultRow(row - 1); });
    // The run pumps messages, so a paint request can arrive in the middle of a calculation; the
    // graph is then left undrawn.
    m_graphCanvas.OnPaint([this](CDC& dc, const CRect& area) {
        if (!IsCalculating()) {
            m_graph.Draw(dc, area);
        }
    });
    m_graphCanvas.OnMouseDown([this](const ui::CanvasMouse& mouse) { OnGraphMouse(mouse); });
    m_graphCanvas.OnMouseMove([this](const ui::CanvasMouse& mouse) { OnGraphMouse(mouse); });
}

void CZepKeisanPage::SetProgramFolder(CString folder) {
    s_programFolder = std::move(folder);
}

// The callbacks hold this page, so the run must not outlive it; as a member it does not. Pumping
// messages is what lets a click on the start button reach OnStart as a stop request while
// RunZepseCalc is still working.
void CZepKeisanPage::OnAttach() {
    m_run.emplace(GetZepseDriver(), s_programFolder.empty() ? GetZepProgramFolder() : s_programFolder,
                  GetZepWorkFolder(),
                  CZepseCalcRun::Page{.addLogLine = [this](const CString& line) { AddLogLine(line); },
                                      .pumpMessages = [] { DoEventsVC(); },
                                      .tell = [](const CString& fault) { ui::MessageBox(fault); }});
}

// The order matters: first the case or the formula settings are prepared, then the columns are
// chosen for that kind of case, and only then are rows, labels and controls filled from them.
void CZepKeisanPage::OnInitDialog() {
    CZepseDriver& driver = GetZepseDriver();
    if (IsRepeated()) {
        // The search of the case is the study's while the dialog is open: the filters of other studies are set
        // aside, and seismic alone becomes both conditions. Closing gives the case its filters and condition back.
        CArcCase& arcCase = *GetArcCase();
        // This is a copy, so nothing below reaches the case before SetKey.
        CRepeateKey key = arcCase.GetKey();
        // Saved before the key is changed. Having a value also tells OnCloseDialog that there is
        // something to give back.
        m_caseQuake = key.GetQuake();
        key.ParameterCleaning(2, -1);
        if (key.GetQuake() != QuakeMode::NormalOnly) {
            key.SetQuake(QuakeMode::NormalAndSeismic);
        }
        arcCase.SetKey(key);
        // Results that already exist are remade for the key just set, before ShowPageData below
        // reads the rows.
        if (driver.IsResultExist()) {
            driver.RemakeNewestResult(arcCase);
            driver.RemakeContour(arcCase);
        }
        driver.ResetSelectEnko(-1);
        // The driver's displayMode tells seismic (1) from normal (0). It has nothing to do with
        // m_displayMode of this page, which switches between log and graph.
        driver.displayMode = key.HasSeismic() ? 1 : 0;
    } else {
        // A reference into the kind data, filled only while it is empty. Settings chosen at an
        // earlier opening are therefore kept, and later changes to the formula of the case do not
        // flow into them.
        std::optional<CCase>& own = GetKindData().formulaSettings;
        if (!own) {
            own = GetCase();
            if (std::ranges::find(kOwnFormulas, own->GetSikiSelect()) == kOwnFormulas.end()) {
                own->SetSikiSelect(Formula::Fellenius);
            }
        }
        driver.displayMode = own->HasSeismicCondition() ? 1 : 0;
    }
    m_displayMode = 0;
    const bool repeated = IsRepeated();
    std::vector<InputColumn<ZepTimeRow>> columns{CheckColumn("選\n択", &ZepTimeRow::chosen),
                                                 Shown("降雨時間", &ZepTimeRow::time, 2)};
    if (repeated) {
        columns.push_back(Shown("中心X\n(m)", &ZepTimeRow::centreX, 3));
        columns.push_back(Shown("中心Y\n(m)", &ZepTimeRow::centreY, 3));
        columns.push_back(Shown("半径\n(m)", &ZepTimeRow::radius, 3));
    }
    // The row with the least Fs is found by address, so the table has to hand over elements of
    // m_rows itself; a copied row would never turn red. The least row is looked up anew at each
    // call and so follows a rebuilt m_rows.
    columns.push_back(Shown("安全率\nFs", &ZepTimeRow::fs, CUnitFilter::ValidDigit(UnitKind::SafetyFactor))
                          .DressedBy([this](const ZepTimeRow& row) {
                              const auto least = LeastFsRow(m_rows);
                              const bool red = least && &m_rows[static_cast<size_t>(*least)] == &row;
                              return ui::CellDress{.foreColor = red ? std::optional(kRed) : std::nullopt};
                          }));
    m_table.SetColumns(std::move(columns));
    m_singleNote.ShowWindow(!repeated);
    // Strength, arc range and arc list belong to the search over many arcs, and their handlers
    // dereference GetArcCase. Hiding them for one slip surface keeps those handlers out of reach.
    for (ui::Control* control : {static_cast<ui::Control*>(&m_strength), static_cast<ui::Control*>(&m_strengthText),
                                 static_cast<ui::Control*>(&m_arcRange), static_cast<ui::Control*>(&m_rangeText),
                                 static_cast<ui::Control*>(&m_arcList)}) {
        control->ShowWindow(repeated);
    }
    ShowLabels();
    ShowPageData();
    ShowDisplayMode();
    UpdateControls();
}

// Asks a running calculation to stop and undoes what OnInitDialog did to the key of the case.
void CZepKeisanPage::OnCloseDialog() {
    if (m_run) {
        m_run->RequestStop();
    }
    // IsRepeated is asked again because GetArcCase is dereferenced below. ParameterKeeping(2) is
    // the counterpart of ParameterCleaning(2, -1) at opening.
    if (m_caseQuake && IsRepeated()) {
        CRepeateKey key = GetArcCase()->GetKey();
        key.ParameterKeeping(2);
        key.SetQuake(*m_caseQuake);
        GetArcCase()->SetKey(key);
    }
    // Emptied so that a second call does not write an old condition over the case.
    m_caseQuake.reset();
}

// Builds a fresh copy at each call, so the current shapes and water levels of the case are always
// followed. For one slip surface just the formula, the Bunbo flag, the earthquake condition, kh
// and the planned Fs come from the page's settings.
CCase CZepKeisanPage::CaseForStability() const {
    CCase analysisCase = GetCase();
    if (GetKindData().formulaSettings && !IsRepeated()) {
        analysisCase.SetSikiSelect(GetKindData().formulaSettings->GetSikiSelect());
        analysisCase.SetIsBunbo(GetKindData().formulaSettings->GetIsBunbo());
        analysisCase.SetQuake(GetKindData().formulaSettings->GetQuake());
        analysisCase.kh = GetKindData().formulaSettings->kh;
        analysisCase.plannedFs = GetKindData().formulaSettings->plannedFs;
    }
    return analysisCase;
}

// Rebuilds the rows from the driver and carries the tick over by record, not by position. If
// record 4 was ticked in row 2 and now stands in row 1, row 1 gets the tick; if the record is
// gone, no row is ticked. The record has to be read before m_rows is replaced.
void CZepKeisanPage::ShowPageData() {
    const int checked = GetCheckedRow();
    const int checkedRecord = checked >= 0 ? m_rows[static_cast<size_t>(checked)].record : -1;
    // A steady run has one record and no times to choose from.
    m_rows = GetZepseDriver().IsTeijouKeisan() ? std::vector<ZepTimeRow>{} : ZepTimeRows(GetZepseDriver());
    for (ZepTimeRow& row : m_rows) {
        row.chosen = row.record == checkedRecord;
    }
    m_table.Bind(m_rows);
    RefreshGraph();
}

int CZepKeisanPage::GetCheckedRow() const {
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        if (m_rows[static_cast<size_t>(i)].chosen) {
            return i;
        }
    }
    return -1;
}

// Keeps at most one row ticked. A row outside the table, such as -1, matches none and so clears
// every tick.
void CZepKeisanPage::CheckRow(int row) {
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        m_rows[static_cast<size_t>(i)].chosen = i == row;
    }
    m_table.ShowRecords();
}

// The common way for table clicks, cursor moves, the graph and a finished run to choose a time. It
// moves the cursor and the current record but leaves the tick alone, which CheckRow handles.
void CZepKeisanPage::SelectResultRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return;
    }
    CZepseDriver& driver = GetZepseDriver();
    const int record = m_rows[static_cast<size_t>(row)].record;
    // The cursor is moved only if it stands elsewhere, since the call often comes from the table's
    // own event. Field 1 is the time, next to the tick column.
    if (m_table.GetActiveRecord() != row) {
        m_table.SetActiveRecord(row, 1);
    }
    // The contour is rebuilt only for another record, so dragging over the graph within one time
    // does not repeat that work.
    if (driver.currentResult != record) {
        driver.currentResult = record;
        driver.CreateResultContour();
        RedrawView();
    }
    RefreshGraph();
}

// The mark is the time of the current record. It stays empty for a steady run and for an index
// outside the results, for instance after they were cleared. Drawing itself waits for the next
// paint of the canvas.
void CZepKeisanPage::RefreshGraph() {
    const CZepseDriver& driver = GetZepseDriver();
    std::optional<double> mark;
    if (driver.currentResult >= 0 && driver.currentResult < static_cast<int>(driver.results.size()) &&
        !driver.IsTeijouKeisan()) {
        mark = driver.results[static_cast<size_t>(driver.currentResult)].time;
    }
    m_graph.SetData(driver, GetKindData().drawSet, m_rows, mark);
    m_graphCanvas.Invalidate();
}

// Called by the run for each line. m_log and the text box grow together here, and OnStart and
// OnMesh empty both together.
void CZepKeisanPage::AddLogLine(const CString& line) {
    m_log.push_back(line);
    m_logBox.AppendLine(line);
}

void CZepKeisanPage::ShowLabels() {
    const CConditionList& list = GetCondData();
    if (IsRepeated()) {
        const CArcCase& arcCase = *GetArcCase();
        const CRepeateKey& key = arcCase.GetKey();
        m_strengthText.SetWindowText(arcCase.GetStrength().StrengthText(list.specifiedStrengths));
        m_rangeText.SetWindowText(key.GetHyoujiRangeXY());
        m_formulaText.SetWindowText(CCalcDriver::CalcNameFromID(key.formula) +
                                    (key.GetQuake() != QuakeMode::NormalOnly ? " [地震時考慮]" : ""));
    } else if (const std::optional<CCase>& own = GetKindData().formulaSettings) {
        m_formulaText.SetWindowText(CCalcDriver::CalcNameFromID(own->GetSikiSelect()) +
                                    (own->GetQuake() != QuakeMode::NormalOnly ? " [地震時考慮]" : ""));
    }
}

// The start button is left out on purpose of this list: during a run it has to stay usable as the
// stop button.
void CZepKeisanPage::UpdateControls() {
    const bool running = IsCalculating();
    const bool unsteady = !GetZepseDriver().IsTeijouKeisan();
    // A steady run has no time rows to plot, so the page falls back to the log. ShowDisplayMode
    // does not call back into this method, so there is no loop.
    if (!unsteady && m_displayMode != 0) {
        m_displayMode = 0;
        ShowDisplayMode();
    }
    m_mesh.EnableWindow(!running);
    m_conditions.EnableWindow(!running);
    m_register.EnableWindow(!running);
    m_femInfo.EnableWindow(!running);
    m_gradient.EnableWindow(!running);
    // These depend on the output times or on the stability calculation, so they also stay disabled
    // for a steady run.
    for (ui::Control* control : {static_cast<ui::Control*>(&m_toggle), static_cast<ui::Control*>(&m_strength),
                                 static_cast<ui::Control*>(&m_formula), static_cast<ui::Control*>(&m_arcRange),
                                 static_cast<ui::Control*>(&m_sliceInfo), static_cast<ui::Control*>(&m_arcList),
                                 static_cast<ui::Control*>(&m_strengthText), static_cast<ui::Control*>(&m_formulaText),
                                 static_cast<ui::Control*>(&m_rangeText)}) {
        control->EnableWindow(unsteady && !running);
    }
    m_displaySettings.EnableWindow(!running);
    EnableGraphControls();
}

// Called from both UpdateControls and ShowDisplayMode, because either the running state or the
// displayed page can change without the other.
void CZepKeisanPage::EnableGraphControls() {
    // The log disables the controls of the graph.
    for (ui::Control* control : {static_cast<ui::Control*>(&m_copyGraph), static_cast<ui::Control*>(&m_zoom),
                                 static_cast<ui::Control*>(&m_graphSettings)}) {
        control->EnableWindow(m_displayMode == 1 && !IsCalculating());
    }
}

void CZepKeisanPage::ShowDisplayMode() {
    m_view.SetCurSel(m_displayMode);
    m_viewCaption.SetWindowText(m_displayMode == 0 ? "－計算過程－" : "－グラフ－");
    EnableGraphControls();
    if (m_displayMode == 1) {
        RefreshGraph();
    }
}

// The rows go together with the driver's records, since each row holds the index of one. Old
// results stored in the arc case are a separate matter, which OnStrength and OnFormula clear
// themselves.
void CZepKeisanPage::ClearResults() {
    GetZepseDriver().ClearData_Result(false);
    m_rows.clear();
    m_table.Bind(m_rows);
    RefreshGraph();
    RedrawView();
}

// One button starts and stops. RunZepseCalc pumps messages, so a second click enters this method
// while the first call is still inside it: the second only requests the stop and returns, and the
// first then goes on to restore the caption and show what there is.
void CZepKeisanPage::OnStart() {
    if (IsCalculating()) {
        m_run->RequestStop();
        UpdateControls();
        return;
    }
    m_start.SetWindowText("計算中止");
    m_displayMode = 0;
    ShowDisplayMode();
    m_log.clear();
    m_logBox.SetValue("");
    const CCase analysisCase = CaseForStability();
    UpdateControls();
    // All three switches are on here, while OnMesh sets just the first. The arc case is passed for
    // a repeated search only.
    const bool ok =
        m_run->RunZepseCalc(GetCondData(), analysisCase, IsRepeated() ? GetArcCase() : nullptr, true, true, true);
    m_start.SetWindowText("計算開始");
    // Done whatever the run returned, so the table shows the records the driver holds now, also
    // after a stop or a failure.
    ShowPageData();
    if (ok && !GetZepseDriver().IsTeijouKeisan()) {
        m_displayMode = 1;
        ShowDisplayMode();
    }
    // The time with the least Fs is ticked for printing and made current for the view. A steady
    // run leaves m_rows empty, so its record 0 is made current directly.
    if (const auto least = LeastFsRow(m_rows)) {
        CheckRow(*least);
        SelectResultRow(*least);
    } else if (GetZepseDriver().IsTeijouKeisan() && GetZepseDriver().IsResultExist()) {
        GetZepseDriver().currentResult = 0;
        GetZepseDriver().CreateResultContour();
        RedrawView();
    }
    UpdateControls();
    ui::NotifyDataChanged();
}

// Passes the case itself and no arc case, since no stability is calculated here and the formula
// settings do not matter.
void CZepKeisanPage::OnMesh() {
    m_displayMode = 0;
    ShowDisplayMode();
    m_log.clear();
    m_logBox.SetValue("");
    // Disabled by hand for the length of the run, because pumped messages could otherwise bring in
    // a second click.
    m_mesh.EnableWindow(false);
    m_run->RunZepseCalc(GetCondData(), GetCase(), nullptr, true, false, false);
    m_mesh.EnableWindow(true);
    UpdateControls();
    RedrawView();
}

// Needs a repeated case, as GetArcCase is dereferenced. The results are dropped only when the
// dialog reports a change; an OK without one keeps them.
void CZepKeisanPage::OnStrength() {
    CArcCase& arcCase = *GetArcCase();
    CRepeateStrengthDlg dialog(&GetZepDlg());
    dialog.SetData(arcCase.GetStrength().type, GetCondData());
    dialog.SetConfirmMessage(GetZepseDriver().IsResultExist());
    if (dialog.DoModal() == IDOK) {
        arcCase.GetStrength().type = dialog.GetType();
        if (dialog.IsChanged()) {
            arcCase.ClearOldResult();
            ClearResults();
        }
    }
    ShowLabels();
    ui::NotifyDataChanged();
}

// A repeated search edits a copy of the key, which reaches the case only on OK. For one slip
// surface the dialog is given the page's own settings, which OnInitDialog must have filled; they
// are read again after OK to set the display mode.
void CZepKeisanPage::OnFormula() {
    CZepseDriver& driver = GetZepseDriver();
    if (IsRepeated()) {
        CArcCase& arcCase = *GetArcCase();
        CRepeateKey key = arcCase.GetKey();
        CZepRepCalcFormulaDlg dialog(&GetZepDlg());
        dialog.SetData(key);
        dialog.SetConfirmation(driver.IsResultExist(), CString(ResultClearConfirmation::kText));
        if (dialog.DoModal() == IDOK) {
            arcCase.SetKey(key);
            arcCase.ClearOldResult();
            ClearResults();
            driver.displayMode = key.HasSeismic() ? 1 : 0;
            RedrawView();
            ui::NotifyDataChanged();
        }
    } else {
        CZepCalcFormulaDlg dialog(&GetZepDlg());
        dialog.SetData(*GetKindData().formulaSettings);
        dialog.SetConfirmation(driver.IsResultExist(), CString(ResultClearConfirmation::kText));
        if (dialog.DoModal() == IDOK) {
            if (dialog.IsChanged()) {
                ClearResults();
            }
            driver.displayMode = GetKindData().formulaSettings->HasSeismicCondition() ? 1 : 0;
            RedrawView();
            ui::NotifyDataChanged();
        }
    }
    ShowLabels();
}

// The dialog works on a copy of the key, so cancelling leaves the case as it was. Every OK clears
// the results, which were searched within the former range.
void CZepKeisanPage::OnArcRange() {
    CArcCase& arcCase = *GetArcCase();
    CRepeateKey key = arcCase.GetKey();
    CCalcSetSliderangeDlg dialog(&GetZepDlg());
    dialog.SetData(key);
    dialog.SetConfirmMessage(GetZepseDriver().IsResultExist());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    arcCase.SetKey(key);
    ShowLabels();
    ClearResults();
}

// Works on the row under the cursor, not on the ticked one. Without such a row, -1 is passed on
// and RegisterWaterLine deals with it.
void CZepKeisanPage::OnRegister() {
    const int active = m_table.GetActiveRecord();
    const int record =
        active >= 0 && active < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(active)].record : -1;
    if (RegisterWaterLine(&GetZepDlg(), GetZepseDriver(), GetCondData(), record)) {
        RedrawView();
    }
}

// Uses the row under the cursor and the same CaseForStability as the run, so the slices follow the
// formula settings in force. No row and no slices end in the same message.
void CZepKeisanPage::OnSliceInfo() {
    const int active = m_table.GetActiveRecord();
    std::optional<ZepSliceTable> slices;
    if (active >= 0 && active < static_cast<int>(m_rows.size())) {
        slices = ZepSlicesOfTime(GetZepseDriver(), GetCondData(), CaseForStability(),
                                 IsRepeated() ? GetArcCase() : nullptr, m_rows[static_cast<size_t>(active)].record);
    }
    if (!slices) {
        ui::MessageBox("作成可能なスライス情報がありません。");
        return;
    }
    CZepSliceInfoDlg(&GetZepDlg(), std::move(*slices)).DoModal();
    EndWithoutWaterLevel();
}

// A case with an active water level passes through unchanged and without a redraw.
void CZepKeisanPage::EndWithoutWaterLevel() {
    if (GetCase().GetActive(ShapeKind::WaterLevel) == CCase::kNoIndex) {
        GetCase().SelectOnly(ShapeKind::WaterLevel, CCase::kNoIndex);
        RedrawView();
    }
}

void CZepKeisanPage::OnArcList() {
    const int active = m_table.GetActiveRecord();
    if (!GetZepseDriver().IsResultExist() || active < 0 || active >= static_cast<int>(m_rows.size())) {
        ui::MessageBox("計算結果一覧がありません。");
        return;
    }
    // Remembered before the list opens; -1 when nothing is ticked, and CheckRow then leaves every
    // row unticked.
    const int checked = GetCheckedRow();
    CZepArcListDlg list(&GetZepDlg(), GetZepseDriver(), *GetArcCase(), GetCondData(),
                        m_rows[static_cast<size_t>(active)].record, GetZepDlg().GetContext().view);
    list.DoModal();
    if (list.CalculatedDetails()) {
        EndWithoutWaterLevel();
    }
    ShowPageData();
    CheckRow(checked);
    // Puts the cursor on the row of the driver's current record. That record is already current,
    // so SelectResultRow only moves the cursor and refreshes the graph.
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        if (m_rows[static_cast<size_t>(row)].record == GetZepseDriver().currentResult) {
            SelectResultRow(row);
        }
    }
    RedrawView();
}

// The two dialogs share one body because both are built from parent, driver and view. The template
// can stay in this source file since the constructor above is what uses it.
template <class Dialog>
void CZepKeisanPage::OnFemDialog() {
    // A steady run has no rows to choose from: its one result record is enough.
    CZepseDriver& driver = GetZepseDriver();
    const bool any = driver.IsTeijouKeisan() ? driver.IsResultExist() && !driver.meshNodes.empty() : !m_rows.empty();
    if (!any) {
        ui::MessageBox("計算結果一覧がありません。");
        return;
    }
    Dialog(&GetZepDlg(), driver, GetZepDlg().GetContext().view).DoModal();
    // The node and element picked in the dialog are released, so the redraw that follows no longer
    // has a selection to show.
    driver.selectedNode = driver.selectedElement = -1;
    RedrawView();
}

// Serves both press and move, so dragging with the left button steps through the times. Only the x
// position counts: it becomes a time, and the nearest row is selected.
void CZepKeisanPage::OnGraphMouse(const ui::CanvasMouse& mouse) {
    if (mouse.button != ui::CanvasMouse::Button::Left || m_rows.empty() || IsCalculating()) {
        return;
    }
    const CRect area = m_graphCanvas.GetClientRect();
    const auto row = CRainGraph::NearestRow(m_rows, m_graph.TimeAt({0, 0, area.Width(), area.Height()}, mouse.point.x));
    if (row) {
        SelectResultRow(*row);
    }
}

void CZepKeisanPage::OnCopyGraph() const {
    if (IsCalculating()) {
        return;
    }
    const CRect area = m_graphCanvas.GetClientRect();
    // The picture is two smaller than the canvas each way but at least 1: 520 by 320 gives 518 by
    // 318, and a width of 1 gives 1 rather than -1. The graph is drawn anew into it with the zoom
    // in force.
    ui::Image picture(std::max(static_cast<int>(area.Width()) - 2, 1),
                      std::max(static_cast<int>(area.Height()) - 2, 1));
    m_graph.Draw(picture.GetDC(), {0, 0, static_cast<double>(picture.Width()), static_cast<double>(picture.Height())});
    SetClipboardPicture(picture);
}

void CZepKeisanPage::OnDisplaySettings() {
    CZepDispSetDlg dialog(GetKindData(), IsRepeated() ? GetArcCase() : nullptr, &GetZepDlg());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    ShowPageData();
    RedrawView();
    ui::NotifyDataChanged();
}

void CZepKeisanPage::OnGraphSettings() {
    if (CZepGraphSetDlg::Edit(GetKindData(), &GetZepDlg())) {
        RefreshGraph();
    }
}

// Prints the ticked time, not the one under the cursor; a steady run has record 0 only. Without a
// record the base class handles the request.
void CZepKeisanPage::OnPrintRequest() {
    const CZepseDriver& driver = GetZepseDriver();
    int record = -1;
    if (driver.IsTeijouKeisan()) {
        record = driver.IsResultExist() ? 0 : -1;
    } else if (const int checked = GetCheckedRow(); checked >= 0) {
        record = m_rows[static_cast<size_t>(checked)].record;
    }
    if (record < 0) {
        CZepTabPage::OnPrintRequest();
        return;
    }
    if (!driver.GetResult(record)) {
        ui::MessageBox("計算がされていません。");
        return;
    }
    const CSpTopograph* topograph = GetCase().GetActiveTopograph(GetCondData());
    const int strata = topograph ? static_cast<int>(topograph->GetPolyArray().GetSize()) : 0;
    CZepDlg& dialog = GetZepDlg();
    CZepPrintDlg(
        GetKindData(), strata,
        [this, &dialog, record](ui::ReportOutput output) {
            // Set just before the report is requested, so that the report finds the record chosen
            // when this print dialog was opened.
            GetKindData().printRecord = record;
            if (CWnd* view = dialog.GetContext().view) {
                ui::RequestReport(*this, *view, GetCase(), output);
            }
        },
        &dialog)
        .DoModal();
}

// Switching either way returns the scroll bar to the start. Zero and an empty value differ for the
// graph: 0 is a zoomed window at its beginning, empty shows the whole time axis.
void CZepKeisanPage::OnZoom() {
    const bool zoomed = m_zoom.GetValue();
    m_graphScroll.SetPos(0);
    m_graphScroll.ShowWindow(zoomed);
    m_graph.SetZoom(zoomed ? std::optional<int>(0) : std::nullopt);
    m_graphCanvas.Invalidate();
}
