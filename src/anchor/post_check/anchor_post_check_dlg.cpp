#include "anchor/post_check/anchor_post_check_dlg.h"

#include "anchor/checks/anchor_check_cad.h"
#include "anchor/checks/anchor_detail_dlg.h"
#include "anchor/checks/anchors_on_circle.h"
#include "anchor/checks/check_mode.h"
#include "anchor/checks/printing_check.h"
#include "anchor/post_check/top_down_step_case.h"
#include "common/countermeasure_kind.h"
#include "common/dialogs/add_case_dlg.h"
#include "common/figure/check_cad.h"
#include "common/planned_fs.h"
#include "platform/calc/calc_res_array.h"
#include "platform/calc/methods/janbu.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

/// The case before the cut that the top-down check names; null until one is chosen.
const CCase* PreCutOf(const CAnchorDriver& driver) {
    const std::optional<CCase>& preCut = driver.construction.preCutCase;
    return preCut ? &*preCut : nullptr;
}

constexpr char kNoResult[] = "出力する結果がありません";

/// The headings of the nine columns, with "(tf/m)" where the gravitational units show one.
constexpr const char* kHeadings[] = {
    "すべり\n抵抗力\nS\n(tf/m)", "すべり\n抵抗力\nS\n(tf/m)", "すべり力\n\nT\n(tf/m)",
    "修正\n係数\nf0\n",          "打設前\n安全率\nFs\n",      "必要\n抑止力\nPr\n(tf/m)",
    "引止効果\n\nPh\n(tf/m)",    "締付効果\n\nPs\n(tf/m)",    "打設後\n安全率\nFs\n",
};

CString InUnits(const char* text) {
    return CUnitFilter::IsEnableSIUnit() ? ReplaceAll(text, "(tf/m)", "(kN/m)") : CString(text);
}

}  // namespace

CAnchorPostCheckDlg::CAnchorPostCheckDlg(CAnchorDriver& driver, const AnchorCheckContext& context, CWnd* parent,
                                         PostCheckMode mode)
    : CDialog(parent, "打設後の安全率照査"),
      m_driver(driver),
      m_context(context),
      m_parent(parent),
      m_mode(mode),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(GetClipboardText()); }) {
    SetKeyRules({ui::EnterKey::PressesFocusedOk, ui::EscapeKey::Ignored});
    SetLayout(ui::Column{
        m_caseSheet,
        m_formulaSheet,
        ui::Row{m_plannedFsCaption, m_plannedFs, m_plannedFsText, m_copyConditions, ui::Stretch{}, m_calculate},
        ui::Group{"計算結果", m_result},
        ui::Row{m_anchorDetail, m_print, m_cad, m_copy, ui::Stretch{}, m_addCase, OkButton("閉じる")},
    });
    m_copyConditions.OnClick([this] { OnButtonCopyCalcCond(); });
    m_calculate.OnClick([this] { OnCalculate(); });
    m_anchorDetail.OnClick([this] { OnAnchorDetail(); });
    m_print.OnClick([this] { OnPrint(); });
    m_cad.OnClick([this] { OnCadOut(); });
    m_addCase.OnClick([this] { OnAddCase(); });
    m_plannedFs.OnKillFocus([this] { ApplyPlannedFs(); });
}

void CAnchorPostCheckDlg::OnInitDialog() {
    InitControls();
    UpdateDisplay();
}

void CAnchorPostCheckDlg::InitControls() {
    const bool panel = m_mode == PostCheckMode::Panel;
    // The field takes its neighbours with it, so the labels follow it.
    m_plannedFs.ShowWindow(panel);
    m_plannedFsCaption.ShowWindow(true);
    m_plannedFsText.ShowWindow(!panel);
    m_calculate.ShowWindow(panel);
    m_copyConditions.ShowWindow(panel);
    m_addCase.ShowWindow(m_mode == PostCheckMode::TopDown);
    CRepeatCondUtil::SetCalcCondSheetTitle(m_formulaSheet);
    if (!panel) {
        SetWindowText("安定計算");
    }
}

bool CAnchorPostCheckDlg::IsShownColumn(int column) const {
    const CCase* analysisCase = m_driver.GetCase();
    const bool bishopOrJanbu = analysisCase && analysisCase->IsCalcBishopJanbu();
    const bool janbu = analysisCase && analysisCase->IsCalcJanbu();
    switch (column) {
        case kS: return !bishopOrJanbu;
        case kSAfter: return bishopOrJanbu;
        case kF0: return janbu;
        case kFsBefore:
        case kPr: return m_mode == PostCheckMode::Panel;
        default: return true;
    }
}

// The result keeps no f0, so it is found again from the slices of the slip surface, on the section and the slip surface
// of the current stage of a top-down check.
double CAnchorPostCheckDlg::JanbuF0() const {
    const CCase* analysisCase = m_driver.GetCase();
    const CConditionList* list = m_driver.GetList();
    if (!analysisCase || !list || !analysisCase->IsCalcJanbu() || !m_driver.GetCurrentResult()) {
        return kNotSet;
    }
    const CConstructionHeight* stage = m_driver.GetCurrentHeightLine();
    const CShapeArray* strata = stage && stage->strata ? &*stage->strata : nullptr;
    const CSpSlideFace* slipSurface = stage && stage->slipSurface ? &*stage->slipSurface : nullptr;
    CSliceList slices;
    if (slices.SetSliceArray(*list, *analysisCase, strata, nullptr, slipSurface) != CalcFault::None) {
        return kNotSet;
    }
    return JanbuCorrectionFactor(slices.GetMass());
}

double CAnchorPostCheckDlg::PlannedFs() const {
    return m_mode == PostCheckMode::Panel ? m_plannedFs.GetValue() : m_driver.data.plannedFs;
}

// The fixed-surface result holds the normal condition, or the seismic one for a case without the normal condition.
ResultTable CAnchorPostCheckDlg::Table() const {
    const CArcAnchorResult* result = m_driver.GetCurrentResult();
    const CCase* analysisCase = m_driver.GetCase();
    const bool quake = analysisCase && !analysisCase->HasNormalCondition();
    const double planned = PlannedFs();
    const int effect = m_driver.data.effect;
    const double f0 = IsShownColumn(kF0) ? JanbuF0() : kNotSet;
    ResultTable table{.rowCount = 1};
    for (int column = 0; column < kColumnCount; ++column) {
        if (!IsShownColumn(column)) {
            continue;
        }
        ResultColumn shown{.heading = InUnits(kHeadings[column]), .cell = {}};
        shown.cell = [=](int) {
            ResultCell cell;
            if (!result) {
                return cell;
            }
            const ReinforcedValues& after = quake ? result->seismic : result->normal;
            const auto value = [&cell](double v, UnitKind unit) {
                cell.text = CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(v, unit), unit);
            };
            switch (column) {
                case kS: value(result->sumS, UnitKind::ResistingForce); break;
                case kSAfter: value(after.strengthAfter, UnitKind::ResistingForce); break;
                case kT: value(result->sumT, UnitKind::DrivingForce); break;
                case kF0: value(f0, UnitKind::JanbuFactor); break;
                case kFsBefore: {
                    const double fs = quake ? result->before.fsSeismic : result->before.fs;
                    value(fs, UnitKind::SafetyFactor);
                    cell.color = FsColor(fs, planned);
                    break;
                }
                case kPr:
                    value(quake ? result->before.prSeismic : result->before.pr, UnitKind::RestrainingForce);
                    break;
                case kPh:
                    if (effect == 1) {
                        cell.text = "-";
                    } else {
                        value(after.ph, UnitKind::RestrainingForce);
                    }
                    break;
                case kPs:
                    if (effect == 0) {
                        cell.text = "-";
                    } else {
                        value(after.ps, UnitKind::RestrainingForce);
                    }
                    break;
                case kFsAfter:
                    if (!isvalids(after.fs)) {
                        cell.text = "-";
                    } else {
                        value(after.fs, UnitKind::SafetyFactor);
                        cell.color = FsColor(after.fs, planned);
                    }
                    break;
                default: break;
            }
            return cell;
        };
        table.Add(std::move(shown));
    }
    return table;
}

void CAnchorPostCheckDlg::UpdateDisplay() {
    m_caseSheet.Show(m_driver);
    m_formulaSheet.Show(m_driver);
    m_plannedFs.SetValue(m_driver.data.plannedFs);
    m_plannedFsText.SetWindowText(CUnitFilter::ValidValStr(
        CUnitFilter::RoundUnit(m_driver.data.plannedFs, UnitKind::PlannedSafetyFactor), UnitKind::PlannedSafetyFactor));
    FillResultTable();
}

void CAnchorPostCheckDlg::FillResultTable() {
    m_result.Show(Table());
    EnableOutputButtons();
}

void CAnchorPostCheckDlg::EnableOutputButtons() {
    const bool any = m_driver.IsResultExistSomewhere();
    for (ui::Button* button : {&m_anchorDetail, &m_print, &m_cad, static_cast<ui::Button*>(&m_copy)}) {
        button->EnableWindow(any);
    }
    m_addCase.EnableWindow(CanAddCase());
}

void CAnchorPostCheckDlg::StorePlannedFs() {
    if (m_mode == PostCheckMode::Panel) {
        m_driver.data.plannedFs = m_plannedFs.GetValue();
    }
}

void CAnchorPostCheckDlg::ApplyPlannedFs() {
    StorePlannedFs();
    if (!isvalids(m_plannedFs.GetValue())) {
        m_driver.ClearData_Result();
        ui::NotifyDataChanged();
    } else if (m_driver.GetCurrentResult()) {
        Recalculate();
    }
    FillResultTable();
}

void CAnchorPostCheckDlg::Recalculate() {
    CAnchorData& data = m_driver.data;
    const CCase* analysisCase = m_driver.GetCase();
    const CConditionList* list = m_driver.GetList();
    if (!analysisCase || !list || !data.IsHaitiDataCheck()) {
        return;
    }
    data.direction = analysisCase->IsRightUpper(*list) ? 1 : 2;
    data.calcMode = static_cast<int>(m_driver.GetMode());
    data.SetCalcArrayAnchorHaiti();
    m_driver.ClearData_Result();
    m_driver.CalcFsFix();
}

void CAnchorPostCheckDlg::OnButtonCopyCalcCond() {
    if (const CCase* analysisCase = m_driver.GetCase()) {
        m_plannedFs.SetValue(analysisCase->plannedFs.normal);
    }
    ApplyPlannedFs();
}

// A placement that cannot be calculated says what it lacks, as the checks over circles do.
void CAnchorPostCheckDlg::OnCalculate() {
    if (CString missing; !m_driver.data.IsHaitiDataCheck(&missing)) {
        ui::MessageBox(missing.empty() ? CString("アンカーの配置が設定されていません。") : missing);
        return;
    }
    if (m_mode == PostCheckMode::Panel && !isvalids(m_plannedFs.GetValue())) {
        ui::MessageBox("計画安全率が入力されていません。");
        m_plannedFs.SetFocus();
        return;
    }
    StorePlannedFs();
    Recalculate();
    FillResultTable();
    m_context.InvalidateView();
    ui::NotifyDataChanged();
}

void CAnchorPostCheckDlg::OnAnchorDetail() {
    CAnchorData& data = m_driver.data;
    if (!data.IsHaitiDataCheck()) {
        return;
    }
    const bool ownsActive =
        m_driver.GetMode() != AnchorCalcMode::ByOrder && m_driver.GetMode() != AnchorCalcMode::TopDown;
    if (ownsActive) {
        data.SetActiveNum(data.GetSizeAllAnchor());
    }
    m_context.InvalidateView();
    // The details show the anchors as the current result has them; without one they show the anchors as placed. A
    // step of a top-down check stands on its own ground, which only the driver's step calculation knows.
    if (const CArcAnchorResult* result = m_driver.GetCurrentResult()) {
        if (m_driver.GetMode() == AnchorCalcMode::TopDown) {
            data.SetCalcArrayAnchorHaiti();
            m_driver.CalcFsFixModeManual(result->step);
        } else {
            CalculateAnchorsOnSlipSurface(m_driver, result->anchorsInForce);
        }
    }
    CAncOptionDetailDlg dialog(this);
    dialog.SetDriver(&m_driver);
    dialog.DoModal();
    if (ownsActive) {
        data.SetActiveNum(-1);
    }
    m_context.InvalidateView();
}

void CAnchorPostCheckDlg::OnPrint() {
    CCase* analysisCase = m_driver.GetCase();
    const CConditionList* list = m_driver.GetList();
    if (!m_driver.GetCurrentResult()) {
        ui::MessageBox(kNoResult);
        return;
    }
    CWnd* target = m_output ? m_output : m_context.view;
    const CSpSlideFace* own = analysisCase && list ? analysisCase->GetActiveSlideFace(*list) : nullptr;
    if (!target || !own) {
        return;
    }
    // The case prints the slip surface of the result under the normal condition against the planned safety factor of
    // the check: a step of a top-down check has its own, fitted to its cut, under the name of the case's.
    const CConstructionHeight* stage = m_driver.GetCurrentHeightLine();
    CSpSlideFace surface = stage && stage->slipSurface ? *stage->slipSurface : *own;
    surface.SetName(own->GetName());
    analysisCase->SetRepSlideFace(std::move(surface));
    const QuakeMode quake = analysisCase->GetQuake();
    const double kh = analysisCase->kh;
    const ConditionPair planned = analysisCase->plannedFs;
    analysisCase->SetQuake(QuakeMode::NormalOnly);
    analysisCase->plannedFs = {m_driver.data.plannedFs, m_driver.data.plannedFs};
    const PrintingCheck printing([this] { return PrintedReport(); });
    ui::RequestCheckDetailsPrint(*target, CodeOf(AnchorCheckMode::FixedSlipSurface), false);
    analysisCase->SetQuake(quake);
    analysisCase->kh = kh;
    analysisCase->plannedFs = planned;
    analysisCase->SetRepSlideFace(std::nullopt);
}

// The result row, then the anchors as the details show them for the current result, with their totals.
ReportContent CAnchorPostCheckDlg::PrintedReport() {
    CAnchorData& data = m_driver.data;
    const CArcAnchorResult* result = m_driver.GetCurrentResult();
    const int inForce = result ? result->anchorsInForce : 0;
    const bool ownsActive =
        m_driver.GetMode() != AnchorCalcMode::ByOrder && m_driver.GetMode() != AnchorCalcMode::TopDown;
    const long activeNumber = ownsActive ? data.GetSizeAllAnchor() : inForce;
    const CString title = "安定計算報告書（" + GetWindowText() + "）";
    ReportTable chosen = ChosenRow("照査結果", m_result, 0);
    if (result && m_driver.GetMode() == AnchorCalcMode::TopDown) {
        data.SetCalcArrayAnchorHaiti();
        m_driver.CalcFsFixModeManual(result->step);
        return DetailReport(m_driver, title, std::move(chosen), activeNumber);
    }
    return CheckReport(m_driver, title, std::move(chosen), nullptr, inForce, activeNumber);
}

const CCase& CAnchorPostCheckDlg::SectionCase() const {
    return *m_driver.GetCase();
}

// The section holds the case's slip surface; a step of a top-down check was calculated on that surface fitted to the
// step's ground, which is written besides. The Fs is that of the result row.
bool CAnchorPostCheckDlg::WriteCad(CGrpSave& cad, const SectionExtent&) const {
    const CArcAnchorResult* result = m_driver.GetCurrentResult();
    const CCase* analysisCase = m_driver.GetCase();
    const CConditionList* list = m_driver.GetList();
    const CSpSlideFace* face = analysisCase && list ? analysisCase->GetActiveSlideFace(*list) : nullptr;
    const CConstructionHeight* stage =
        m_driver.GetMode() == AnchorCalcMode::TopDown ? m_driver.GetCurrentHeightLine() : nullptr;
    const bool ownSurface = stage && stage->slipSurface;
    if (!result || (!face && !ownSurface)) {
        return m_driver.data.DXFSave(cad);
    }
    const CSpSlideFace surface = ownSurface ? *stage->slipSurface : FittedToGround(*face, *analysisCase, *list);
    const ReinforcedValues& after = analysisCase->HasNormalCondition() ? result->normal : result->seismic;
    return WriteAnchorCheckCad(m_driver, cad, surface, after.fs, ownSurface);
}

void CAnchorPostCheckDlg::OnCadOut() {
    if (!m_driver.GetCurrentResult() || !m_driver.GetCase()) {
        ui::MessageBox(kNoResult);
        return;
    }
    if (m_context.view) {
        ui::RequestCadOutput(*this, *m_context.view, this);
    }
    EnableWindow(true);
    SetFocus();
}

bool CAnchorPostCheckDlg::CanAddCase() const {
    return m_mode == PostCheckMode::TopDown && m_context.list && MakeTopDownStepCase(m_driver, PreCutOf(m_driver));
}

void CAnchorPostCheckDlg::OnAddCase() {
    std::optional<TopDownStepCase> step = m_mode == PostCheckMode::TopDown && m_context.list
                                              ? MakeTopDownStepCase(m_driver, PreCutOf(m_driver))
                                              : std::nullopt;
    if (!step) {
        return;
    }
    const StudyContext context{.view = m_context.view, .list = m_context.list, .workingCase = &step->base};
    CCalcResArray registered;
    if (RegisterVariant(context, std::move(step->variant), AddCasePrompt(), registered)) {
        if (m_context.stored) {
            m_context.stored->Add(registered);
        }
        ui::NotifyCaseRegistered(CodeOf(CountermeasureKind::AnchorWorkflow));
    }
}

CString CAnchorPostCheckDlg::GetClipboardText() const {
    const CCase* analysisCase = m_driver.GetCase();
    const bool janbu = analysisCase && analysisCase->IsCalcJanbu();
    CString heading = " すべり抵抗力S(kN/m) \t すべり力T(kN/m) \t";
    if (janbu) {
        heading += " 修正係数f0 \t";
    }
    if (m_mode == PostCheckMode::Panel) {
        heading += " 打設前安全率Fs \t 必要抑止力(kN/m) \t";
    }
    heading += " 引止効果Ph(kN/m) \t 締付効果Ps(kN/m) \t 打設後安全率Fs \t\n";
    if (!CUnitFilter::IsEnableSIUnit()) {
        heading = ReplaceAll(heading, "(kN/m)", "(tf/m)");
    }
    const ResultTable table = Table();
    CString values;
    for (const ResultColumn& column : table.columns) {
        values += " " + column.GetCell(0).text + " \t";
    }
    return heading + values + "\n";
}

void CAnchorPostCheckDlg::OnOK() {
    StorePlannedFs();
    if (m_mode != PostCheckMode::Panel) {
        EndDialog(IDOK);
    } else if (m_parent) {
        m_parent->SendMessage(kStepEndedMessage, 1, 0);
    } else {
        DestroyWindow();
    }
}
