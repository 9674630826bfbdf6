#include "anchor/checks/top_down_check_dlg.h"

#include <algorithm>

#include "anchor/checks/anchors_on_circle.h"
#include "anchor/checks/check_cells.h"
#include "anchor/checks/excavation_dlg.h"
#include "anchor/checks/printing_check.h"
#include "anchor/checks/repeat_check_dlg.h"
#include "anchor/checks/slipface_cond_anc_dlg.h"
#include "anchor/checks/step_conditions.h"
#include "anchor/checks/top_down_stages.h"
#include "anchor/post_check/anchor_post_check_dlg.h"
#include "common/dialogs/search_progress.h"
#include "common/hub_link.h"
#include "common/planned_fs.h"
#include "common/value_format.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/shape.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

const char* const kStaleNotice = "古い計算結果は消去しました。";

/// Whether the first `count` anchors, highest head first, can all be installed when the cut has reached `elevation`:
/// they are drilled from the top down. The check bounds the band by the bottom of the cut.
bool IsAnchorColumnAvailable(const CShape& heads, int count, double elevation, double bottom, double top) {
    for (int i = 0; i < count && i < heads.GetSize(); ++i) {
        if (!IsHeadAvailable(heads.GetAt(i).y, elevation, bottom, top)) {
            return false;
        }
    }
    return true;
}

}  // namespace

CAncOptionTopDownCheckDlg::CAncOptionTopDownCheckDlg(CAnchorDriver& driver, CAnchorDriver& reference,
                                                     const AnchorCheckContext& context, CWnd* parent)
    : CDialog(parent, "逆巻き施工による照査"),
      m_driver(driver),
      m_reference(reference),
      m_context(context),
      m_parent(parent),
      m_conditions(driver),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(GetClipboardText()); }) {
    SetLayout(ui::Column{
        m_conditions.Layout(),
        ui::Row{m_excavationButton, m_slipConditions, ui::Stretch{}},
        m_conditions.PlannedFsRow(m_calculate),
        m_sheet,
        ui::Row{ui::Stretch{}, m_detail, m_print, m_copy, OkButton("閉じる")},
    });
    SetResizable();
    m_sheet.OnLeaveRow([this](int, int) { SelectStep(m_sheet.GetActiveRecord()); });
    m_sheet.OnRecordClick([this](int row, int) { SelectStep(row); });
    m_sheet.OnHide([this](int row, bool hide) {
        m_driver.SetResultHidden(row, hide);
        m_sheet.ShowRecord(row);
    });
    // Only the colours follow a new p.Fs; nothing is calculated again.
    m_conditions.OnPlannedFsTaken([this] { SetStepRows(); });
    // The row of a step cut short shows the least Fs of the circles its search reached, which need not be the least of
    // its mesh; the table has no room to say so, the texts of the conditions have.
    m_conditions.SetNote([this] {
        const int step = StoppedStep();
        return step < 0 ? CString() : Format("施工Step %d は計算中断 (探索済みの円弧による)", step + 1);
    });
    m_excavationButton.OnClick([this] { OnExcavation(); });
    m_slipConditions.OnClick([this] { OnSlipConditions(); });
    m_conditions.OnArcRange([this] { OnArcRange(); });
    m_conditions.OnFilters([this] { OnFilters(); });
    m_conditions.OnDrawing([this] { OnDrawing(); });
    m_conditions.OnButtonCopyCalcCond([this] { OnButtonCopyCalcCond(); });
    m_calculate.OnClick([this] { OnCalculate(); });
    m_detail.OnClick([this] { OnDetail(); });
    m_print.OnClick([this] { OnPrint(); });
}

CAncOptionTopDownCheckDlg::~CAncOptionTopDownCheckDlg() {
    // The drawing of the steps must not keep the lists of a dialog that is gone.
    if (m_excavation) {
        m_driver.construction.selectedStage = -1;
        m_driver.construction.editedLevel = kNotSet;
        HubLink::SetMouseEnable(m_savedMouse);
    }
}

// The top and the bottom of the cut are the ends of the parting of the two grounds, found when the case before the
// cut was chosen and whenever the step opens.
double CAncOptionTopDownCheckDlg::BandTop() const {
    const CConstructionData& construction = m_driver.construction;
    return construction.preCutCase && construction.preCutHigh.IsValidPoint() ? construction.preCutHigh.y : kNotSet;
}

double CAncOptionTopDownCheckDlg::BandBottom() const {
    const CConstructionData& construction = m_driver.construction;
    return construction.preCutCase && construction.preCutLow.IsValidPoint() ? construction.preCutLow.y : kNotSet;
}

int CAncOptionTopDownCheckDlg::AnchorColumns() const {
    return m_driver.data.GetSizeValidAnchor();
}

void CAncOptionTopDownCheckDlg::OnInitDialog() {
    const bool repeat = IsRepeat();
    m_conditions.ShowForKind();
    // The anchors are numbered from the highest head down, in the order the calculation takes them.
    m_driver.data.calcMode = static_cast<int>(AnchorCalcMode::TopDown);
    m_driver.data.SetCalcArrayAnchorHaiti();
    const int steps = static_cast<int>(m_driver.GetResults().size());
    if (steps > 0) {
        m_driver.currentResult = steps - 1;
        m_driver.construction.selectedStage = steps - 1;
        m_driver.data.SetActiveNum(
            std::max(m_driver.construction.stages.size() >= static_cast<std::size_t>(steps)
                         ? m_driver.construction.stages[static_cast<std::size_t>(steps) - 1].anchorCount
                         : 0,
                     0));
    }
    // The circles of the current step are listed from the least Fs after installation, the seismic one for a case
    // that is checked under the seismic condition only.
    m_driver.RemakeNewestResult();
    if (repeat && m_driver.GetCurrentMesh()) {
        const bool seismicOnly = m_driver.GetDisplayKey().GetQuake() == QuakeMode::SeismicOnly;
        CRepMesh::SortSerial(m_driver.GetCurrentSerial(), seismicOnly ? SortKey::FsAfterSeismic : SortKey::FsAfter, 0);
    }
    if (savedRect) {
        MoveWindow(*savedRect);
    }
    RefreshAll();
    SelectActiveRowStep();
}

void CAncOptionTopDownCheckDlg::RefreshAll() {
    m_conditions.Update();
    m_conditions.ShowPlannedFs();
    SetResultColumns(false);
    EnableResultButtons();
}

double CAncOptionTopDownCheckDlg::StepFs(int step) const {
    return step >= 0 && step < static_cast<int>(m_stepFs.size()) ? m_stepFs[static_cast<size_t>(step)] : kNotSet;
}

int CAncOptionTopDownCheckDlg::StoppedStep() const {
    if (!IsRepeat()) {
        return -1;
    }
    const std::vector<CRepMesh>& meshes = m_driver.GetStepMeshes();
    const auto stopped = std::ranges::find_if(meshes, [](const CRepMesh& mesh) { return mesh.cancelled; });
    return stopped == meshes.end() ? -1 : static_cast<int>(stopped - meshes.begin());
}

void CAncOptionTopDownCheckDlg::SetResultColumns(bool clearOnly) {
    m_stepFs.clear();
    if (!clearOnly) {
        const bool repeat = IsRepeat();
        const CCase* analysisCase = m_driver.GetCase();
        const bool seismicOnly = analysisCase && !analysisCase->HasNormalCondition();
        const std::vector<CArcAnchorResult>& results = m_driver.GetResults();
        for (std::size_t i = 0; i < results.size(); ++i) {
            if (!repeat) {
                m_stepFs.push_back(seismicOnly ? results[i].seismic.fs : results[i].normal.fs);
                continue;
            }
            // The least Fs after installation among the circles of the step that the display conditions pass.
            m_stepFs.push_back(
                m_driver.GoverningOf(CAnchorDriver::FindMinMaxResult(m_driver.GetSerialOf(static_cast<int>(i)))).value);
        }
    }
    SetStepRows();
}

ResultTable CAncOptionTopDownCheckDlg::Table() const {
    const std::vector<CConstructionData::Stage>& stages = m_driver.construction.stages;
    std::vector<double> elevations;
    for (const CConstructionData::Stage& stage : stages) {
        elevations.push_back(stage.elevation);
    }
    const std::vector<int> numbers = StageNumbers(elevations, BandTop());
    const double bottom = BandBottom();
    const double top = BandTop();
    const double planned = m_driver.data.plannedFs;
    ResultTable table{.rowCount = static_cast<int>(stages.size())};
    table.Add({.heading = "掘削\n段階", .cell = [numbers](int row) {
                   const int stage = numbers[static_cast<size_t>(row)];
                   return ShownCell(stage >= 0 ? Format("%d", stage) : CString());
               }});
    table.Add({.heading = "掘削標高\n(m)", .cell = [&stages](int row) {
                   const double elevation = stages[static_cast<size_t>(row)].elevation;
                   return ShownCell(isvalids(elevation) ? FormatFixed(elevation, 3) : CString());
               }});
    table.Add({.heading = "切土量\n(m3/m)", .cell = [this, &stages](int row) {
                   const CConstructionData::Stage& stage = stages[static_cast<size_t>(row)];
                   if (!isvalids(stage.cutVolume) || row >= static_cast<int>(m_stepFs.size())) {
                       return ShownCell("");
                   }
                   const bool same = row > 0 && stages[static_cast<size_t>(row) - 1].elevation == stage.elevation;
                   return same ? ShownCell("-", ui::HAlign::Center) : ShownCell(FormatFixed(stage.cutVolume, 3));
               }});
    table.Add({.heading = IsRepeat() ? "最小\n安全率" : "安全率\nFs", .cell = [this, planned](int row) {
                   const double fs = StepFs(row);
                   const std::vector<CArcAnchorResult>& results = m_driver.GetResults();
                   const int decimals = IsRepeat() ? CUnitFilter::ValidDigit(UnitKind::SafetyFactor) : 4;
                   ResultCell cell =
                       isvalids(fs) ? ShownCell(FormatFixed(fs, decimals)) : ShownCell("-", ui::HAlign::Center);
                   cell.color = isvalids(fs) ? FsColor(fs, planned) : kBlack;
                   if (row < static_cast<int>(results.size()) && results[static_cast<size_t>(row)].hidden) {
                       cell.background = kNotApplyingBack;
                   }
                   return cell;
               }});
    CShape heads;
    m_driver.data.GetAnchorHeadList(heads);
    heads.SortY(true);
    for (int k = 0; k < AnchorColumns(); ++k) {
        table.Add({.heading = Format("No\n%d", k + 1), .cell = [&stages, heads, k, bottom, top](int row) {
                       const CConstructionData::Stage& stage = stages[static_cast<size_t>(row)];
                       const bool installed =
                           k < stage.anchorCount &&
                           std::ranges::find(stage.excluded, static_cast<unsigned>(k)) == stage.excluded.end();
                       ResultCell cell = ShownCell(installed ? "●" : "", ui::HAlign::Center);
                       if (isvalids(stage.elevation) &&
                           !IsAnchorColumnAvailable(heads, k + 1, stage.elevation, bottom, top)) {
                           cell.background = kNotApplyingBack;
                       }
                       return cell;
                   }});
    }
    return table;
}

void CAncOptionTopDownCheckDlg::SetStepRows() {
    m_conditions.ShowPlannedFs();
    const std::vector<CArcAnchorResult>& results = m_driver.GetResults();
    m_sheet.Show(static_cast<int>(m_driver.construction.stages.size()), Table().columns, [&results](int row) {
        return row < static_cast<int>(results.size()) && results[static_cast<size_t>(row)].hidden != 0;
    });
}

void CAncOptionTopDownCheckDlg::EnableResultButtons() {
    const bool results = m_driver.IsResultExistSomewhere();
    m_detail.EnableWindow(results);
    m_print.EnableWindow(results);
    m_copy.EnableWindow(results);
}

void CAncOptionTopDownCheckDlg::SelectActiveRowStep() {
    const int row = m_sheet.GetActiveRecord();
    if (row >= 0) {
        SelectStep(row);
    }
}

void CAncOptionTopDownCheckDlg::SelectStep(int step) {
    const std::vector<CConstructionData::Stage>& stages = m_driver.construction.stages;
    if (step < 0 || step >= static_cast<int>(stages.size())) {
        return;
    }
    const CConstructionData::Stage& stage = stages[static_cast<size_t>(step)];
    const int results = static_cast<int>(m_driver.GetResults().size());
    if (results > 0 && step >= results) {
        return;
    }
    if (results > 0) {
        m_driver.currentResult = step;
    }
    m_driver.construction.selectedStage = results > 0 && stage.outline ? step : -1;
    m_driver.data.SetActiveNum(std::max(stage.anchorCount, 0));
    m_driver.data.SetExceptAnchor(&stage.excluded);
    if (results > 0 && stage.outline) {
        if (IsRepeat()) {
            const std::vector<const CRepMeshPoint*>& list = m_driver.GetCurrentSerial();
            const sMeshDataMinMaxInfo extremes = CAnchorDriver::FindMinMaxResult(list);
            const sPointValue& least = m_driver.GoverningOf(extremes);
            if (list.empty()) {
                ShowSerialResult(-1);
            } else if (least.index >= 0) {
                ShowSerialResult(least.index);
            }
        } else {
            m_driver.data.SetCalcArrayAnchorHaiti();
        }
    }
    m_context.InvalidateView();
}

void CAncOptionTopDownCheckDlg::ShowSerialResult(int index) {
    CRepMesh* mesh = m_driver.GetCurrentMesh();
    if (!mesh) {
        return;
    }
    const std::vector<const CRepMeshPoint*>& list = m_driver.GetCurrentSerial();
    const CRepMeshPoint* point =
        index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
    const bool own = point && point >= mesh->circles.data() && point < mesh->circles.data() + mesh->circles.size();
    mesh->SetCurrentIndex(own ? static_cast<int>(point - mesh->circles.data()) : -1);
    // The anchors hold what they give on that circle, on the ground of the step.
    const CArcAnchorResult* result = m_driver.GetCurrentResult();
    if (point && result) {
        CalculateAnchorsOnCircle(m_driver, point->circle, result->anchorsInForce);
    }
    m_context.InvalidateView();
}

void CAncOptionTopDownCheckDlg::RefillResults(const CRepMeshPoint* point) {
    m_driver.RemakeNewestResult();
    SetResultColumns(false);
    const std::vector<const CRepMeshPoint*>& list = m_driver.GetCurrentSerial();
    const auto found = std::ranges::find(list, point);
    ShowSerialResult(point && found != list.end() ? static_cast<int>(found - list.begin()) : -1);
}

void CAncOptionTopDownCheckDlg::ClearStepResults() {
    m_driver.ClearData_Result();
    // The anchors lose the forces of the discarded results; the list stays, since the columns are its anchors.
    m_driver.data.SetExceptAnchor(nullptr);
    m_driver.data.SetCalcArrayAnchorHaiti();
    EnableResultButtons();
    m_conditions.Update();
    SetResultColumns(true);
    const int row = m_sheet.GetActiveRecord();
    const std::vector<CConstructionData::Stage>& stages = m_driver.construction.stages;
    const bool inTable = row >= 0 && row < static_cast<int>(stages.size());
    m_driver.construction.selectedStage = inTable ? row : -1;
    m_driver.data.SetActiveNum(inTable ? stages[static_cast<size_t>(row)].anchorCount : -1);
    m_context.InvalidateView();
    ui::NotifyDataChanged();
}

void CAncOptionTopDownCheckDlg::EnableControls(bool enable) {
    for (CWnd* control : std::initializer_list<CWnd*>{&m_calculate, &m_sheet, &m_print, &m_copy, &m_excavationButton}) {
        control->EnableWindow(enable);
    }
    OkButton().EnableWindow(enable);
    if (enable) {
        EnableResultButtons();
    }
}

void CAncOptionTopDownCheckDlg::OnExcavation() {
    if (m_excavation) {
        // One dialog at a time: a second press brings the open one to the front.
        m_excavation->BringWindowToTop();
        return;
    }
    m_driver.data.calcMode = static_cast<int>(AnchorCalcMode::TopDown);
    m_driver.data.SetCalcArrayAnchorHaiti();
    const CConditionList* list = m_driver.GetList();
    const CCase* analysisCase = m_driver.GetCase();
    const CSpTopograph* ground = analysisCase && list ? analysisCase->GetActiveTopograph(*list) : nullptr;
    const double top = BandTop();
    // The lowest ground of the finished cut within its band, where the excavation ends.
    double planMinimum = BandBottom();
    if (ground && isvalids(top)) {
        planMinimum = SetOr(planMinimum, ground->GetMinimumHeight());
    }
    m_excavation = std::make_unique<CKussakuHyoukouDlg>(m_driver, this, m_context.view, top, planMinimum,
                                                        m_sheet.GetActiveRecord());
    m_excavation->savedRect = m_excavationRect;
    m_savedMouse = HubLink::IsMouseEnable();
    HubLink::SetMouseEnable(true);
    m_excavation->Create(this);
    EnableControls(false);
    m_context.InvalidateView();
}

void CAncOptionTopDownCheckDlg::SetMousePoint(const CDPoint& point) {
    if (m_excavation) {
        m_excavation->SetMousePoint(point);
    }
}

LRESULT CAncOptionTopDownCheckDlg::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == kExcavationEndedMessage) {
        OnExcavationEnded(wParam == 1);
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CAncOptionTopDownCheckDlg::OnExcavationEnded(bool changed) {
    m_driver.construction.selectedStage = -1;
    m_driver.construction.editedLevel = kNotSet;
    EnableControls(true);
    if (!m_excavation) {
        return;
    }
    m_excavationRect = m_excavation->savedRect;
    if (changed) {
        if (m_driver.IsResultExistSomewhere()) {
            ui::MessageBox(kStaleNotice, {.icon = ui::MessageIcon::Information});
            ClearStepResults();
        }
        CConstructionData& construction = m_driver.construction;
        construction.ClearData_Height();
        for (const CKussakuHyoukouDlg::Result& step : m_excavation->GetSteps()) {
            construction.stages.push_back(
                {.elevation = step.elevation, .anchorCount = step.count, .excluded = step.excluded});
        }
        SetStepRows();
        ui::NotifyDataChanged();
    }
    // The report came from inside the excavation dialog's own handler: it is deleted once that has returned.
    ui::DeleteLater(std::move(m_excavation));
    EnableResultButtons();
    SelectActiveRowStep();
    HubLink::SetMouseEnable(m_savedMouse);
    m_context.InvalidateView();
}

void CAncOptionTopDownCheckDlg::OnCalculate() {
    const ui::MessageOptions refusal{.icon = ui::MessageIcon::Exclamation, .caption = "アンカー照査"};
    CAnchorArray all;
    const int anchors = m_driver.data.areas.GetFullAreaAnchor(all);
    const std::optional<CCase>& preCut = m_driver.construction.preCutCase;
    if (!preCut) {
        ui::MessageBox("切土前ケースが未選択です。", refusal);
        return;
    }
    CString message;
    if (!m_driver.construction.IsCheckCalcFlow_CutAnc(anchors, &message)) {
        ui::MessageBox(message, refusal);
        return;
    }
    if (!m_driver.data.IsHaitiDataCheck(&message)) {
        ui::MessageBox(message, refusal);
        return;
    }
    if (!m_conditions.TakeEnteredPlannedFs()) {
        return;
    }
    for (CConstructionData::Stage& stage : m_driver.construction.stages) {
        stage.anchorCount = std::min(stage.anchorCount, anchors);
    }
    m_driver.data.SetExceptAnchor(nullptr);
    m_driver.data.SetCalcArrayAnchorHaiti();
    m_driver.ClearData_Result();
    RecordArcCondition(m_driver);
    bool done = false;
    {
        const HiddenWhileCalculating hidden({m_context.panel, this});
        if (m_context.list && PrepareTopDownStages(m_driver, *preCut, *m_context.list, &message)) {
            if (IsRepeat()) {
                // Each step is a search of its own, and the window starts again for each; Cancel keeps the steps
                // found so far.
                CSearchProgress progress(m_parent);
                done = m_driver.CalcFsRepeat(&message, progress.Control(), [&progress](int step, int steps) {
                    progress.SetPrefix(Format("施工Step %d / %d", step, steps));
                });
            } else {
                done = m_driver.CalcFsFix(&message);
            }
        }
    }
    if (!done && !message.empty()) {
        ui::MessageBox(message, refusal);
    }
    m_conditions.Update();
    SetResultColumns(false);
    const int steps = static_cast<int>(m_driver.GetResults().size());
    if (steps > 0) {
        m_driver.currentResult = -1;
        SelectStep(steps - 1);
        m_sheet.SetActiveRecord(steps - 1, 0);
    }
    m_driver.ResetDanmenPage(static_cast<int>(AnchorCalcMode::TopDown));
    EnableResultButtons();
    m_context.InvalidateView();
    ui::NotifyDataChanged();
    TellIfSearchStopped(done && StoppedStep() >= 0);
}

void CAncOptionTopDownCheckDlg::OnArcRange() {
    if (EditStepArcRange(m_driver, m_context, this)) {
        m_driver.ClearData_Result();
        m_conditions.Update();
        EnableResultButtons();
        RefreshAll();
        m_context.InvalidateView();
        ui::NotifyDataChanged();
    }
}

void CAncOptionTopDownCheckDlg::OnFilters() {
    if (EditStepFilters(m_driver, m_context, this)) {
        RefillResults(nullptr);
        m_driver.RemakeContour(false);
        RefreshAll();
        SelectActiveRowStep();
        m_context.InvalidateView();
        ui::NotifyDataChanged();
    }
}

void CAncOptionTopDownCheckDlg::OnDrawing() {
    if (EditStepDrawing(m_driver, m_context, this)) {
        m_driver.RemakeContour(false);
        m_context.InvalidateView();
        ui::NotifyDataChanged();
    }
}

// The conditions changed here as much as by their own buttons: the view and the host hear of it as they do.
void CAncOptionTopDownCheckDlg::OnButtonCopyCalcCond() {
    switch (CopyPlanConditions(m_reference, m_driver)) {
        case ConditionCopy::Refused: return;
        case ConditionCopy::RangeChanged:
            m_driver.ClearData_Result();
            m_conditions.Update();
            EnableResultButtons();
            RefreshAll();
            break;
        case ConditionCopy::Kept:
            RefillResults(nullptr);
            m_driver.RemakeContour(false);
            RefreshAll();
            SelectActiveRowStep();
            break;
    }
    m_context.InvalidateView();
    ui::NotifyDataChanged();
}

void CAncOptionTopDownCheckDlg::OnSlipConditions() {
    CSlidefaceCondAncDlg dialog(this);
    const bool repeat = IsRepeat();
    const bool excludeLowHeads = m_driver.GetArcCase() && m_driver.GetArcCase()->GetKey().excludeLowHeads;
    dialog.SetData(excludeLowHeads, m_driver.construction.slipChoice);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    const bool changed = repeat ? dialog.GetExcludeLowHeads() != excludeLowHeads
                                : dialog.GetSlipChoice() != m_driver.construction.slipChoice;
    if (m_driver.GetArcCase()) {
        m_driver.GetArcCase()->GetKey().excludeLowHeads = dialog.GetExcludeLowHeads();
    }
    m_driver.construction.slipChoice = dialog.GetSlipChoice();
    if (changed && m_driver.IsResultExistSomewhere()) {
        ui::MessageBox(kStaleNotice, {.icon = ui::MessageIcon::Information});
        ClearStepResults();
    }
}

void CAncOptionTopDownCheckDlg::OnDetail() {
    const int step = m_sheet.GetActiveRecord();
    if (step < 0 || step >= static_cast<int>(m_driver.GetResults().size())) {
        return;
    }
    SelectStep(step);
    if (IsRepeat()) {
        CAncOptionRepeatCheckDlg list(m_driver, m_context, this, RepeatCheckOwner::TopDown);
        list.savedRect = detailRect;
        list.SetCondKeysFromDriver(m_reference.GetDisplayKey());
        list.DoModal();
        detailRect = list.savedRect;
        SetResultColumns(false);
        EnableResultButtons();
        m_conditions.Update();
        SelectActiveRowStep();
        return;
    }
    CAnchorPostCheckDlg details(m_driver, m_context, this, PostCheckMode::TopDown);
    details.DoModal();
}

void CAncOptionTopDownCheckDlg::OnPrint() {
    const int step = m_sheet.GetActiveRecord();
    if (step < 0 || step >= static_cast<int>(m_driver.GetResults().size())) {
        return;
    }
    PrintStep(m_driver, m_context, IsRepeat(), AnchorCheckMode::TopDown, "安定計算報告書（" + GetWindowText() + "）",
              ChosenRow("施工段階", m_sheet, step));
}

void CAncOptionTopDownCheckDlg::OnOK() {
    savedRect = GetWindowRect();
    m_conditions.Close();
    if (m_parent) {
        m_parent->SendMessage(kStepEndedMessage, 1, 0);
    } else {
        DestroyWindow();
    }
}

CString CAncOptionTopDownCheckDlg::GetClipboardText() const {
    const std::vector<CConstructionData::Stage>& stages = m_driver.construction.stages;
    const int columns = AnchorColumns();
    CString text = "施工Step\t掘削段階\t掘削標高(m)\t切土量(m3/m)\t最小安全率\tアンカー\n\t\t\t\t";
    for (int k = 0; k < columns; ++k) {
        text += Format("\tNo.%d", k + 1);
    }
    text += "\n";
    const ResultTable table = Table();
    const std::size_t rows = std::max(stages.size(), m_driver.GetResults().size());
    for (std::size_t i = 0; i < rows; ++i) {
        const int row = static_cast<int>(i);
        text += Format("%d\t", row + 1);
        if (i < stages.size()) {
            const CConstructionData::Stage& stage = stages[i];
            text += table.columns[0].GetCell(row).text + "\t";
            text += GetValidValueStr(CUnitFilter::RoundUnit(stage.elevation, UnitKind::ExportedCoordinate),
                                     UnitKind::ExportedCoordinate) +
                    "\t";
            if (isvalids(stage.cutVolume)) {
                const bool same = i > 0 && stages[i - 1].elevation == stage.elevation;
                text += same ? CString("-")
                             : GetValidValueStr(CUnitFilter::RoundUnit(stage.cutVolume, UnitKind::ExportedCoordinate),
                                                UnitKind::ExportedCoordinate);
            }
            text += "\t";
        } else {
            text += "\t\t\t";
        }
        const double fs = StepFs(row);
        if (isvalids(fs)) {
            text += GetValidValueStr(CUnitFilter::RoundUnit(fs, UnitKind::FineRounding), UnitKind::SafetyFactor);
        }
        if (i < stages.size()) {
            const CConstructionData::Stage& stage = stages[i];
            for (int k = 0; k < std::max(stage.anchorCount, 0); ++k) {
                text += stage.IsAnchorExcept(static_cast<unsigned>(k)) ? "\t" : "\t●";
            }
        }
        text += "\n";
    }
    return text;
}
