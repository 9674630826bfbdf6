#include "anchor/staged_cut/project_cut_anc_dlg.h"

#include "anchor/simple_check/simple_check_run.h"
#include "common/dialogs/add_case_dlg.h"
#include "common/dialogs/slip_face_choice_dlg.h"
#include "platform/base/scoped.h"
#include "platform/cad/dxf_save.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/application.h"
#include "platform/ui/prompts.h"

namespace {

constexpr const char* kTitle = "アンカー照査 (簡易機能・逆巻き施工)";

/// The words of a refusal of the case before the cut, and whether it says that the two cases are one.
struct PreCutRefusal {
    CString text;
    bool sameCase = false;
};

PreCutRefusal RefusalOf(ConditionFault fault, const CCase* existing) {
    const auto inSettings = [](const CString& what) { return "(切土前地形の設定 - " + what + ")"; };
    switch (fault) {
        case ConditionFault::NoExistingLine: return {"(切土前地形が登録されていません)"};
        case ConditionFault::NoExistingCase: return {inSettings("切土前地形ケースがありません")};
        case ConditionFault::SameCase: return {"(切土前と切土後のケースが同じです)", true};
        case ConditionFault::CaseNotStored:
            return {inSettings("ケース 「" + (existing ? existing->GetCaseName() : CString()) + "」は存在しません")};
        case ConditionFault::OtherFormula: return {inSettings("計算式が一致しません")};
        case ConditionFault::NotBeforeAndAfter: return {inSettings("切土前地形と後地形が対応しません")};
        case ConditionFault::NoEnds: return {"(切土前地形と後地形が対応しません)"};
        case ConditionFault::NoHeights: return {"(切土標高が登録されていません)"};
        case ConditionFault::None: break;
    }
    return {};
}

}  // namespace

CProjectCutAncDlg::CProjectCutAncDlg(HubLink& hub, const StudyContext& context, const CCalcResArray& results)
    : CModelessDlg(nullptr, kTitle),
      m_hub(hub),
      m_context(context),
      m_results(results),
      m_preCut(m_data.line, {.next = [this] { ShowPage(kPlacement); }, .endsChanged = [this] { Repaint(); }}) {
    m_preCut.SetResults(results);
    m_tabs.AddPage(" 条件1(切土前地形の設定) ", m_preCut);
    m_tabs.AddPage(" 条件2(配置設定) ", m_placement);
    m_tabs.AddPage(" 条件3(計算設定) ", m_settings);
    m_tabs.AddPage(" 条件4(鋼材設定) ", m_tendon);
    m_tabs.AddPage(" 計算 ", m_result);
    SetLayout(ui::Column{
        m_caseSheet,
        m_tabs,
        ui::Row{ui::Stretch{}, OkButton("閉じる"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_tabs.OnChange([this] { ShowPage(m_tabs.GetCurSel()); });

    // The pages write into the data they are given: a scratch copy for a check, or the working data after an edit
    // of the placement, whose check elevations then follow the anchors.
    const auto collect = [this](CAnchorData& anchors) { OnPlacementInput(anchors); };
    m_placement.SetCollector(collect);
    m_placement.SetViewWindow(m_context.view);
    m_placement.SetLayer([this](CAnchorData&) { m_data.LayAnchors(); });
    m_placement.SetMouseSwitch([](bool on) { HubLink::SetMouseEnable(on); });
    m_placement.OnNext([this] { ShowPage(kSettings); });
    m_placement.OnBack([this] { ShowPage(kPreCut); });
    m_settings.SetPageSwitch([this](int page) { ShowPage(page); });
    m_tendon.SetCollector(collect);
    m_tendon.SetViewWindow(m_context.view);
    m_tendon.OnNext([this] { ShowPage(kResult); });
    m_tendon.OnBack([this] { ShowPage(kSettings); });
    m_result.SetViewWindow(m_context.view);
    m_result.SetCadAddition(this);
    m_result.SetActiveSink([this](long anchor) {
        m_data.SetActiveNum(anchor);
        Repaint();
    });
    m_result.OnCalculate([this] { Calculate(); });
    m_result.OnRegisterCase([this] { OnRegisterCase(); });
    m_result.OnSlipFaceChoice([this] { OnSlipFaceChoice(); });
    // Back from the results skips the tendon page while the design force is given directly.
    m_result.OnBack([this] { ShowPage(m_settings.GetRadioTdChoice() == 0 ? kSettings : kTendon); });
}

void CProjectCutAncDlg::SetData(const CProjectCutAncData& hubData) {
    m_data.Copy(hubData);
    m_data.SetData(m_context.view, *m_context.list, *m_context.workingCase);
    m_plannedFs = m_data.GetPFsN();
    CAnchorData* anchors = &m_data.anchors;
    m_placement.SetData(anchors);
    m_settings.SetData(anchors);
    m_tendon.SetData(anchors);
    m_result.SetData(anchors);
}

void CProjectCutAncDlg::OnInitDialog() {
    m_caseSheet.Show(m_context);
    m_tabs.SetCurSel(kPreCut);
    m_placement.SetHost(AnchorPagesHost::StagedCut);
    m_settings.SetHost(AnchorPagesHost::StagedCut);
    m_result.SetHost(AnchorPagesHost::StagedCut);
    m_preCut.ControlInitialize();
    ResetPages();
    // Results of an earlier opening are never shown, but its anchors are.
    m_data.RemoveArrayAnchor();
    m_data.SetActiveNum(-1);
    m_result.RefreshSheet();
    m_placement.Repaint();
}

void CProjectCutAncDlg::ResetPages() {
    m_placement.ControlInitialize();
    m_settings.ControlInitialize();
    m_tendon.ControlInitialize();
    m_result.ControlInitialize();
}

void CProjectCutAncDlg::ShowPage(int page) {
    switch (page) {
        case kPreCut:
        case kSettings: m_data.SetActiveNum(-1); break;
        case kPlacement:
            m_placement.ControlInitialize();
            m_data.SetActiveNum(-1);
            break;
        case kTendon:
            m_tendon.ControlFromTdChoice(m_settings.GetRadioTdChoice() == 1 ? 1 : 0);
            m_tendon.ResetSpread();
            m_data.SetActiveNum(-1);
            break;
        case kResult:
            // The cursor row's anchor, the first one too, is highlighted again.
            if (m_result.GetActiveRow() >= 0) {
                m_data.SetActiveNum(m_result.GetActiveRow());
            }
            break;
        default: return;
    }
    if (m_tabs.GetCurSel() != page) {
        m_tabs.SetCurSel(page);
    }
    Repaint();
}

void CProjectCutAncDlg::ForwardMousePoint(double x, double y) {
    if (m_tabs.GetCurSel() != kPlacement || !m_context.list || !m_context.workingCase) {
        return;
    }
    const CSpTopograph* ground = m_context.workingCase->GetActiveTopograph(*m_context.list);
    if (const std::optional<NearPoint> near = ground ? ground->GetOnlineNear({x, y}) : std::nullopt) {
        m_placement.SetAnchorPoint(near->point.x, near->point.y);
    }
}

void CProjectCutAncDlg::OnPlacementInput(CAnchorData& anchors) {
    CollectPageData(anchors);
    if (&anchors == &m_data.anchors) {
        m_data.UpdateCheckElevations();
    }
}

void CProjectCutAncDlg::CollectPageData(CAnchorData& anchors) const {
    m_placement.GetData(&anchors);
    m_settings.GetData(&anchors);
    m_tendon.GetData(&anchors);
    anchors.DataConstruct(-1);
}

void CProjectCutAncDlg::GatherPageData(CProjectCutAncData& target) const {
    CollectPageData(target.anchors);
    target.UpdateCheckElevations();
}

// The placement ranges are written into the working data as each field is left and stay as they are. The check
// elevations are built after the copy, so that they always follow the anchors that are calculated.
void CProjectCutAncDlg::PrepareCalcData() {
    CProjectCutAncData scratch;
    scratch.Copy(m_data);
    scratch.SetPFsN(m_plannedFs);
    scratch.SetCasePFsN(m_plannedFs);
    GatherPageData(scratch);
    for (int i = 0; i < scratch.anchors.GetSizeStep(); ++i) {
        if (const CAnchorStepInfo* kept = m_data.anchors.GetAtStep(i)) {
            scratch.anchors.GetAtStep(i)->Copy(*kept);
        }
    }
    m_data.Copy(scratch);
    m_data.anchors.DataConstruct(-3);
    m_data.UpdateCheckElevations();
}

// The planned-line conditions find the first fault in the order of the refusals: the terrain line, the case before the
// cut and its relation to this one, the ends, the check elevations.
CString CProjectCutAncDlg::CheckPreCutTerrain() const {
    const ConditionFault fault = m_data.line.conditions.FindFault(m_data.line.Context(), m_results);
    if (fault == ConditionFault::None) {
        return {};
    }
    const PreCutRefusal refusal = RefusalOf(fault, m_data.GetBaseCase());
    return (refusal.sameCase ? "この条件では計算できません。\n\n" : "条件が不足しています。\n\n") + refusal.text;
}

bool CProjectCutAncDlg::ReadPlannedFs() {
    m_plannedFs = m_result.GetPlannedFs();
    return isvalids(m_plannedFs);
}

void CProjectCutAncDlg::Calculate() {
    if (m_calculating) {
        return;
    }
    CString text;
    if (!m_placement.IsCheckData(text) || !m_settings.IsCheckData(text) || !m_tendon.IsCheckData(text)) {
        ui::MessageBox("条件が不足しています。\n\n" + text);
        return;
    }
    GatherPageData(m_data);
    if (const CString refusal = CheckPreCutTerrain(); !refusal.empty()) {
        ui::MessageBox(refusal);
        return;
    }
    if (!ReadPlannedFs()) {
        ui::MessageBox("施工時の計画安全率が入力されていません。");
        return;
    }
    PrepareCalcData();
    RunStagedCalc();
}

// The dialog hides while the stages are calculated one by one, and the view shows each as it comes. A close of the
// dialog from elsewhere meanwhile (the host's CloseAllModelessDialog) ends the loop; the hub deletes the dialog once
// the loop has returned. Stages calculated before a cancel keep their rows.
void CProjectCutAncDlg::RunStagedCalc() {
    const int count = m_data.PrepareStages();
    m_result.ResetRows(count);
    if (count == 0) {
        return;
    }
    m_calculating = true;
    const ScopeExit done([this] { m_calculating = false; });
    const bool open =
        RunRowsUnderProgress(*this, "切土とアンカー配置の計算により図形を作成中...", count, [this](int i) {
            m_data.Keisan(i);
            m_data.FinishStage(i);
            m_result.SetResultRow(i);
            m_data.SetActiveNum(i);
            m_context.RedrawView();
        });
    if (!open) {
        return;
    }
    m_result.EndCalculation();
    ShowPage(kResult);
    m_data.SetActiveNum(0);
    Repaint();
}

void CProjectCutAncDlg::OnRegisterCase() {
    if (m_calculating || !m_data.line.study.CanAddCase()) {
        return;
    }
    m_data.line.AddCase(AddCasePrompt{});
    Repaint();
}

void CProjectCutAncDlg::OnSlipFaceChoice() {
    EditSlipFaceChoice(this, m_data.line.slipFaceChoice);
}

void CProjectCutAncDlg::OnOK() {
    if (m_calculating) {
        return;
    }
    ReadPlannedFs();
    CloseWithOk(
        m_tendon, m_hub, CountermeasureKind::StagedCutWithAnchors, [this] { PrepareCalcData(); }, m_closedWithOk);
}

void CProjectCutAncDlg::OnCancel() {
    if (!m_calculating) {
        CloseDialog();
    }
}

bool CProjectCutAncDlg::CloseDialog() {
    return CloseUnlessTalking(m_tendon, m_hub, CountermeasureKind::StagedCutWithAnchors);
}

void CProjectCutAncDlg::OnDestroy() {
    HubLink::SetMouseEnable(false);
}

ReportContent CProjectCutAncDlg::GetReportContent() const {
    ReportContent content{.title = kTitle};
    if (m_result.PrintsList()) {
        content.tables.push_back(m_result.GetPrintedTable());
    }
    const int row = m_result.GetActiveRow();
    if (const CAnchor* anchor = m_data.anchors.GetArrayAnchor(row); anchor && m_result.PrintsReport()) {
        content.tables.push_back(RowReport(*anchor, row, true));
        content.drawnRow = row;
    }
    return content;
}

// The host has written the case's own section; the stage of the cursor row and the anchors follow.
bool CProjectCutAncDlg::WriteCad(CGrpSave& cad, const SectionExtent&) const {
    if (auto* dxf = dynamic_cast<CDxfSave*>(&cad); dxf && m_data.line.study.GetActive()) {
        return m_data.DXFSave(*dxf, ViewInf());
    }
    return m_data.anchors.DXFSave(cad);
}

void CProjectCutAncDlg::Repaint() const {
    m_context.InvalidateView();
}
