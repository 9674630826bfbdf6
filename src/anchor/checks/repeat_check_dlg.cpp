#include "anchor/checks/repeat_check_dlg.h"

#include <algorithm>

#include "anchor/checks/anchor_check_cad.h"
#include "anchor/checks/anchor_circle_columns.h"
#include "anchor/checks/anchor_detail_dlg.h"
#include "anchor/checks/anchors_on_circle.h"
#include "anchor/checks/check_mode.h"
#include "anchor/checks/printing_check.h"
#include "anchor/checks/step_conditions.h"
#include "anchor/workflow/repeat_cond_util.h"
#include "common/countermeasure_kind.h"
#include "common/dialogs/add_case_dlg.h"
#include "common/dialogs/arc_limit_range_dlg.h"
#include "common/dialogs/calc_formula_select_dlg.h"
#include "common/dialogs/repeate_strength_dlg.h"
#include "common/dialogs/search_progress.h"
#include "common/dialogs/slide_name_dlg.h"
#include "common/figure/check_cad.h"
#include "common/planned_fs.h"
#include "common/study/case_variant.h"
#include "common/study/study_context.h"
#include "common/study_ui/result_report.h"
#include "platform/calc/calc_res_array.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/units/unit_filter.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/reinforcement/reinforcement_policy.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

AnchorCheckMode CheckModeOf(AnchorCalcMode mode) {
    switch (mode) {
        case AnchorCalcMode::ByOrder: return AnchorCheckMode::InstallationOrder;
        case AnchorCalcMode::TopDown: return AnchorCheckMode::TopDown;
        default: return AnchorCheckMode::AfterInstallation;
    }
}

}  // namespace

CAncOptionRepeatCheckDlg::CAncOptionRepeatCheckDlg(CAnchorDriver& driver, const AnchorCheckContext& context,
                                                   CWnd* parent, RepeatCheckOwner owner)
    : CDialog(parent, "打設後の安全率照査"),
      m_driver(driver),
      m_context(context),
      m_parent(parent),
      m_owner(owner),
      // Room for the longest setting, "間隙水圧考慮-修正Fellenius法(道路土工式・湛水なし)" and the like.
      m_conditions(*this, {.copy = owner == RepeatCheckOwner::Panel ? "[計算]メニューの\n繰り返し円弧条件をコピー"
                                                                    : "計画地形照査の条件をコピー"}),
      m_plannedFs(PlannedFsFormat()),
      m_circles(*this,
                {.mesh = [this] { return m_driver.GetCurrentMesh(); },
                 .rows = [this]() -> std::vector<const CRepMeshPoint*>& { return m_list; },
                 .retake = [this] { TakeCircles(); }},
                {.view = [this] { return m_context.view; },
                 .detail = [this](const CRepMeshPoint& point) { ShowAnchorDetail(point); },
                 .print = [this](const CRepMeshPoint& point, int row) { Print(point, row); },
                 .cad = this,
                 .list = m_context.list,
                 .strength =
                     [this] {
                         return m_driver.GetArcCase() ? m_driver.GetArcCase()->GetStrength().type
                                                      : StrengthType::Stratum;
                     },
                 .addCase = [this](const CRepMeshPoint& point) { AddCase(point); },
                 .clipboard = [this] { return GetClipboardText(); }},
                "アンカー詳細") {
    if (driver.GetCase()) {
        m_ownKey = CRepeateKey::FromCase(*driver.GetCase());
        // The dialog edits the arc case's own conditions, which the search and the lists then follow.
        if (CArcCase* arcCase = driver.GetArcCase(); arcCase && !arcCase->HasOwnKey()) {
            arcCase->TakeCaseConditions(*driver.GetCase());
        }
    }
    // The list of circles takes the room that the dialog is given.
    SetLayout(ui::Column{
        m_caseText,
        m_conditions.Layout(),
        ui::Row{"計画安全率 p.Fs =", m_plannedFs, ui::Stretch{}, m_calculate},
        ui::Group{"計算結果表示", ui::Column{m_circles.Layout(), ui::Row{m_circles.Switches(), ui::Stretch{}, m_note}}},
        ui::Row{m_circles.OutputButtons(), ui::Stretch{}, OkButton("閉じる")},
    });
    SetResizable();
    m_circles.OnSelect([this] { OnSelectCircle(); });
    m_circles.OnDisplayChanged([this] { m_context.InvalidateView(); });
    m_plannedFs.OnKillFocus([this] {
        if (m_armed) {
            TakeChangedPlannedFs(m_plannedFs, m_driver.data.plannedFs, m_driver.IsResultExistSomewhere(),
                                 [this] { Calculate(); });
        }
    });
    m_calculate.OnClick([this] { OnCalculate(); });
}

const CRepeateKey& CAncOptionRepeatCheckDlg::Key() const {
    return m_driver.GetArcCase() ? m_driver.GetArcCase()->GetKey() : m_ownKey;
}

CRepeateKey& CAncOptionRepeatCheckDlg::Key() {
    return m_driver.GetArcCase() ? m_driver.GetArcCase()->GetKey() : m_ownKey;
}

void CAncOptionRepeatCheckDlg::SetCondKeys(const CRepeateKey& key, const CRepStrengthKey& strength) {
    m_savedKey = key;
    m_savedKey.ParameterCleaning(0, -1);
    m_savedStrength = strength;
}

void CAncOptionRepeatCheckDlg::SetCondKeysFromDriver(const CRepeateKey& key) {
    m_savedKey = key;
    m_savedKey.filters.fs.enabled = false;
    m_savedKey.filters.pr.enabled = false;
    for (RangeFilter* filter : {&m_savedKey.filters.fs, &m_savedKey.filters.pr}) {
        filter->lower = filter->upper = kNotSet;
    }
}

void CAncOptionRepeatCheckDlg::OnInitDialog() {
    const bool panel = m_owner == RepeatCheckOwner::Panel;
    // The lists of the steps show the p.Fs of their check, which only the check itself changes.
    m_plannedFs.SetReadOnly(!panel);
    m_armed = panel;
    m_conditions.ShowEditors(panel);
    m_calculate.ShowWindow(panel);
    m_circles.AddCaseButton().ShowWindow(m_owner == RepeatCheckOwner::TopDown);
    m_circles.AddSlipButton().ShowWindow(m_owner != RepeatCheckOwner::TopDown);
    if (!panel) {
        SetWindowText("一覧");
    } else if (!m_driver.GetResults().empty()) {
        m_driver.currentResult = static_cast<int>(m_driver.GetResults().size()) - 1;
        m_driver.data.SetActiveNum(-1);
    }
    if (savedRect) {
        MoveWindow(*savedRect);
    }
    TakeCircles();
    m_circles.SortFirst(IsSeismicOnly());
    m_circles.Show(Columns());
    UpdateCondTexts();
    if (!m_list.empty()) {
        m_circles.SelectCircle(0);
    }
    RefreshConditions();
}

void CAncOptionRepeatCheckDlg::RefreshConditions() {
    const CCase* analysisCase = m_driver.GetCase();
    m_caseText.SetWindowText(analysisCase ? "ケース : " + analysisCase->GetCaseName() : CString());
    UpdateCondTexts();
    m_plannedFs.SetValue(m_driver.data.plannedFs);
    m_circles.UpdateButtons(m_driver.IsResultExistSomewhere());
}

void CAncOptionRepeatCheckDlg::UpdateCondTexts() {
    const CRepStrengthKey strength = m_driver.GetArcCase() ? m_driver.GetArcCase()->GetStrength() : CRepStrengthKey{};
    const CConditionList* list = m_driver.GetList();
    const CrackDepthSetting& crack = m_driver.GetArcCase() ? m_driver.GetArcCase()->GetCrackDepth() : m_ownCrack;
    const CRepeateKey& key = Key();
    m_conditions.Show({
        .strength = list ? strength.StrengthText(list->specifiedStrengths) : CString(),
        .crack = strength.crack ? strength.CrackText() + " " + crack.Text() : strength.CrackText(),
        .formula = CRepeatCondUtil::GetPorePressureText(key),
        .range = ArcLimitText(key),
        .filter = FilterText(key) + "\n" + GetCountText(),
    });
}

CString CAncOptionRepeatCheckDlg::GetCountText() const {
    return m_circles.CountText(m_driver.IsResultExistSomewhere());
}

void CAncOptionRepeatCheckDlg::TakeCircles() {
    const CRepMesh* mesh = m_driver.GetCurrentMesh();
    m_list = mesh ? mesh->SerialResult(Key()) : std::vector<const CRepMeshPoint*>{};
}

void CAncOptionRepeatCheckDlg::Reload() {
    TakeCircles();
    m_circles.Sort();
    m_circles.Show(Columns());
    UpdateCondTexts();
}

std::vector<CircleColumn> CAncOptionRepeatCheckDlg::Columns() const {
    return AnchorCircleColumns({.beforeInstallation = m_owner == RepeatCheckOwner::Panel,
                                .seismicOnly = IsSeismicOnly(),
                                .effect = m_driver.data.effect,
                                .plannedFs = m_driver.data.plannedFs});
}

void CAncOptionRepeatCheckDlg::OnSelectCircle() {
    // The drawing shows the selected circle with the forces of its anchors.
    const CArcAnchorResult* result = m_driver.GetCurrentResult();
    if (const CRepMeshPoint* point = m_circles.Current(); point && result) {
        CalculateAnchorsOnCircle(m_driver, point->circle, result->anchorsInForce);
        if (m_driver.GetMode() == AnchorCalcMode::AfterInstallation) {
            m_driver.data.SetActiveNum(m_driver.data.GetSizeAllAnchor());
        }
    }
    m_context.InvalidateView();
}

void CAncOptionRepeatCheckDlg::StorePlannedFs() {
    if (m_owner == RepeatCheckOwner::Panel) {
        m_driver.data.plannedFs = m_plannedFs.GetValue();
    }
}

// The placement is checked before p.Fs, and the user hears what is missing.
void CAncOptionRepeatCheckDlg::OnCalculate() {
    StorePlannedFs();
    if (!IsPlacementReady()) {
        return;
    }
    if (!isvalids(m_driver.data.plannedFs)) {
        ui::MessageBox("計画安全率が入力されていません。");
        m_plannedFs.SetFocus();
        return;
    }
    Calculate();
}

bool CAncOptionRepeatCheckDlg::IsPlacementReady() const {
    CString message;
    if (!m_driver.data.IsHaitiDataCheck(&message)) {
        ui::MessageBox(message.empty() ? CString("アンカーの配置が設定されていません。") : message);
        return false;
    }
    return true;
}

void CAncOptionRepeatCheckDlg::Calculate() {
    if (!IsPlacementReady()) {
        return;
    }
    CString message;
    m_driver.ClearData_Result();
    RecordArcCondition(m_driver);
    bool done = false;
    {
        const HiddenWhileCalculating hidden({m_context.panel, this});
        CSearchProgress progress(m_parent);
        done = m_driver.CalcFsRepeat(&message, progress.Control());
    }
    if (!done && !message.empty()) {
        ui::MessageBox(message);
    }
    if (!m_driver.GetResults().empty()) {
        m_driver.currentResult = static_cast<int>(m_driver.GetResults().size()) - 1;
    }
    Reload();
    m_circles.SelectCircle(0);
    RefreshConditions();
    ui::NotifyDataChanged();
    TellIfSearchStopped(done && m_driver.GetCurrentMesh() && m_driver.GetCurrentMesh()->cancelled);
}

void CAncOptionRepeatCheckDlg::OnOK() {
    savedRect = GetWindowRect();
    StorePlannedFs();
    if (m_owner == RepeatCheckOwner::Panel) {
        m_armed = false;
        if (m_parent) {
            m_parent->SendMessage(kStepEndedMessage, 1, 0);
        } else {
            DestroyWindow();
        }
    } else {
        EndDialog(IDOK);
    }
}

void CAncOptionRepeatCheckDlg::AfterConditionChange(bool clearResults, bool formulaOrStrength) {
    if (formulaOrStrength) {
        m_conditionsChanged = true;
    }
    if (clearResults) {
        m_driver.ClearData_Result();
        Reload();
        RefreshConditions();
    } else {
        m_driver.RemakeContour(false);
        m_circles.ResortTable(m_circles.Current());
        UpdateCondTexts();
    }
    m_context.InvalidateView();
    ui::NotifyDataChanged();
}

void CAncOptionRepeatCheckDlg::OnStrength() {
    CArcCase* arcCase = m_driver.GetArcCase();
    if (arcCase && m_driver.GetList() &&
        EditCircleStrength(this, arcCase->GetStrength().type, *m_driver.GetList(), false)) {
        AfterConditionChange(true, true);
    }
}

void CAncOptionRepeatCheckDlg::OnCrack() {
    if (!m_driver.GetArcCase()) {
        return;
    }
    CrackDepthSetting depth = m_driver.GetArcCase()->GetCrackDepth();
    CRepeateCrackDlg dialog(this);
    dialog.SetData(m_driver.GetArcCase()->GetStrength(), depth);
    if (dialog.DoModal() == IDOK) {
        m_driver.GetArcCase()->SetCrackDepth(depth);
        AfterConditionChange(true, true);
    }
}

void CAncOptionRepeatCheckDlg::OnFormula() {
    CCase* analysisCase = m_driver.GetCase();
    if (!analysisCase) {
        return;
    }
    CCalcFormulaSelectDlg dialog(this);
    dialog.SetData(Key());
    if (dialog.DoModal() == IDOK) {
        dialog.GetData(Key());
        // The search takes its formula from the case, so the case follows the key.
        analysisCase->SetSikiSelect(Key().formula);
        analysisCase->SetIsBunbo(Key().prForm);
        analysisCase->SetEnableU(Key().poreWater);
        AfterConditionChange(true, true);
    }
}

void CAncOptionRepeatCheckDlg::OnArcRange() {
    CArcLimitRangeDlg dialog(this);
    dialog.SetData(Key(), m_driver.GetMode() == AnchorCalcMode::TopDown);
    if (dialog.DoModal() == IDOK) {
        AfterConditionChange(true, false);
    }
}

void CAncOptionRepeatCheckDlg::OnFilters() {
    if (EditCircleFilters(this, Key(), CUnitFilter::IsEnableSIUnit())) {
        AfterConditionChange(false, false);
    }
}

void CAncOptionRepeatCheckDlg::OnDrawing() {
    if (EditCircleDrawing(this, Key(), CUnitFilter::IsEnableSIUnit())) {
        m_driver.RemakeContour(false);
        m_context.InvalidateView();
        ui::NotifyDataChanged();
    }
}

void CAncOptionRepeatCheckDlg::OnButtonCopyCalcCond() {
    CRepeateKey& key = Key();
    const bool fromMenu = m_driver.GetMode() == AnchorCalcMode::AfterInstallation;
    if (!AskToCopyConditions(fromMenu)) {
        return;
    }
    if (!fromMenu) {
        const bool rangeChanged = IsRangeChanged(m_savedKey, key);
        CopyRepeatKeyCond(m_savedKey, key);
        AfterConditionChange(rangeChanged, false);
        return;
    }
    // p.Fs is compared with the value that is copied, so that a stale Pr is never kept.
    const bool plannedChanged = m_driver.data.plannedFs != m_savedKey.plannedFs.normal;
    CRepStrengthKey unused;
    CArcCase* arcCase = m_driver.GetArcCase();
    const ConditionsCopy copied =
        CopyMenuConditions(m_savedKey, m_savedStrength, key, arcCase ? arcCase->GetStrength() : unused, false);
    if (CCase* analysisCase = m_driver.GetCase()) {
        analysisCase->SetSikiSelect(key.formula);
        analysisCase->SetEnableU(key.poreWater);
        analysisCase->SetIsBunbo(key.prForm);
    }
    m_driver.data.plannedFs = m_savedKey.plannedFs.normal;
    m_plannedFs.SetValue(m_driver.data.plannedFs);
    AfterConditionChange(copied.conditions || plannedChanged || copied.range, copied.conditions);
}

void CAncOptionRepeatCheckDlg::ShowAnchorDetail(const CRepMeshPoint& point) {
    const CArcAnchorResult* result = m_driver.GetCurrentResult();
    if (!result) {
        return;
    }
    CalculateAnchorsOnCircle(m_driver, point.circle, result->anchorsInForce);
    const bool afterInstallation = AllInForce(m_driver.GetMode());
    // The details count an anchor as in force by the active number.
    const long active = m_driver.data.GetActiveNum();
    m_driver.data.SetActiveNum(afterInstallation ? m_driver.data.GetSizeAllAnchor() : result->anchorsInForce);
    m_context.InvalidateView();
    CAncOptionDetailDlg dialog(this);
    dialog.SetDriver(&m_driver);
    dialog.DoModal();
    m_driver.data.SetActiveNum(afterInstallation ? -1 : active);
    m_context.InvalidateView();
}

void CAncOptionRepeatCheckDlg::Print(const CRepMeshPoint& point, int row) {
    CCase* analysisCase = m_driver.GetCase();
    CWnd* target = m_context.view;
    if (!analysisCase || !target) {
        return;
    }
    // The printed circle stays the case's slip surface for the reports that follow.
    analysisCase->SetRepSlideFace(point.TransSpSlide());
    CRepeateKey& key = Key();
    const ConditionPair keyPlanned = key.plannedFs;
    const double planned = m_driver.data.plannedFs;
    key.plannedFs = {planned, planned};
    WithCheckConditions(*analysisCase, key, key.plannedFs, false, [&] {
        const PrintingCheck printing([this, &point, row] {
            const CArcAnchorResult* result = m_driver.GetCurrentResult();
            const int inForce = result ? result->anchorsInForce : 0;
            const bool afterInstallation = AllInForce(m_driver.GetMode());
            return CheckReport(m_driver, "安定計算報告書（" + GetWindowText() + "）",
                               MakeReportTable("照査円弧", m_circles.Table(), row), &point.circle, inForce,
                               afterInstallation ? m_driver.data.GetSizeAllAnchor() : inForce);
        });
        ui::RequestCheckDetailsPrint(*target, CodeOf(CheckModeOf(m_driver.GetMode())), false);
    });
    key.plannedFs = keyPlanned;
}

const CCase& CAncOptionRepeatCheckDlg::SectionCase() const {
    return *m_driver.GetCase();
}

// The circle that the view draws, the current one of the mesh, with the Fs after installation of the condition that
// the list shows.
bool CAncOptionRepeatCheckDlg::WriteCad(CGrpSave& cad, const SectionExtent&) const {
    const CRepMesh* mesh = m_driver.GetCurrentMesh();
    const CRepMeshPoint* point = mesh ? mesh->GetCurrentPoint() : nullptr;
    if (!point || !m_driver.GetList()) {
        return m_driver.data.DXFSave(cad);
    }
    const CSpSlideFace circle = FittedToGround(point->TransSpSlide(), *m_driver.GetCase(), *m_driver.GetList());
    const double fs = point->ReinforcedOf(IsSeismicOnly() ? Condition::Seismic : Condition::Normal).fs;
    return WriteAnchorCheckCad(m_driver, cad, circle, fs, true);
}

void CAncOptionRepeatCheckDlg::AddCase(const CRepMeshPoint& point) {
    CCase* analysisCase = m_driver.GetCase();
    if (!analysisCase || !m_context.list) {
        ui::MessageBox("登録できるケースがありません");
        return;
    }
    CSpSlideFace surface = CircleSlipSurface(point, StrengthType::Stratum, *m_context.list);
    CaseVariant variant{.slipSurface = surface};
    // The case of a step of the cut stands on the ground of that step.
    const CConstructionData& construction = m_driver.construction;
    const CArcAnchorResult* result = m_driver.GetCurrentResult();
    const int stage = result ? result->step : -1;
    if (stage >= 0 && stage < static_cast<int>(construction.stages.size()) &&
        construction.stages[static_cast<size_t>(stage)].strata) {
        if (const CSpTopograph* ground = analysisCase->GetActiveTopograph(*m_context.list)) {
            const CConstructionData::Stage& step = construction.stages[static_cast<size_t>(stage)];
            CSpTopograph cut = *ground;
            if (step.outline) {
                cut.SetPoints(*step.outline);
            }
            cut.SetPolyArray(*step.strata);
            variant.topography = cut;
        }
    }
    const auto prepare = [this](CCase& base) {
        base.SetSikiSelect(Key().formula);
        base.plannedFs.normal = Key().plannedFs.normal;
        base.SetQuake(QuakeMode::NormalOnly);
        base.SetIsBunbo(Key().prForm);
    };
    if (RegisterCircleCase(*analysisCase, prepare, variant, m_context.view, *m_context.list, m_context.stored)) {
        ui::NotifyCaseRegistered(CodeOf(CountermeasureKind::AnchorWorkflow));
    }
}

CString CAncOptionRepeatCheckDlg::GetClipboardText() const {
    return AnchorCircleClipboardText(m_list, Key().GetQuake(), m_driver.GetMode() == AnchorCalcMode::AfterInstallation,
                                     m_driver.data.effect);
}
