#include "anchor/simple_check/anchor_simple_check_dlg.h"

#include "anchor/simple_check/simple_check_run.h"
#include "platform/base/scoped.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/topograph.h"
#include "platform/ui/application.h"
#include "platform/ui/prompts.h"

namespace {

constexpr const char* kTitle = "アンカー照査 (簡易機能・打設順序)";

}  // namespace

CAnchorSimpleCheckDlg::CAnchorSimpleCheckDlg(HubLink& hub, const StudyContext& context)
    : CModelessDlg(nullptr, kTitle), m_hub(hub), m_context(context) {
    m_tabs.AddPage(" 条件1(配置設定) ", m_placement);
    m_tabs.AddPage(" 条件2(計算設定) ", m_settings);
    m_tabs.AddPage(" 条件3(鋼材設定) ", m_tendon);
    m_tabs.AddPage(" 計算 ", m_result);
    SetLayout(ui::Column{
        m_caseSheet,
        m_tabs,
        ui::Row{ui::Stretch{}, OkButton("閉じる"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_tabs.OnChange([this] { ShowPage(m_tabs.GetCurSel()); });

    const auto collect = [this](CAnchorData& data) { CollectPageData(data); };
    m_placement.SetCollector(collect);
    m_placement.SetViewWindow(m_context.view);
    m_placement.SetMouseSwitch([](bool on) { HubLink::SetMouseEnable(on); });
    m_placement.OnNext([this] { ShowPage(kSettings); });
    m_settings.SetPageSwitch([this](int page) { ShowPage(page); });
    m_tendon.SetCollector(collect);
    m_tendon.SetViewWindow(m_context.view);
    m_tendon.OnNext([this] { ShowPage(kResult); });
    m_tendon.OnBack([this] { ShowPage(kSettings); });
    m_result.SetViewWindow(m_context.view);
    m_result.SetCadAddition(this);
    m_result.OnCalculate([this] { CheckAndCalculate(); });
    // Back from the results skips the tendon page while the design force is given directly.
    m_result.OnBack([this] { ShowPage(m_settings.GetRadioTdChoice() == 0 ? kSettings : kTendon); });
}

void CAnchorSimpleCheckDlg::SetData(const CAnchorData& hubData) {
    m_data.Copy(hubData);
    m_plannedFs = m_data.plannedFs;
    m_placement.SetData(&m_data);
    m_settings.SetData(&m_data);
    m_tendon.SetData(&m_data);
    m_result.SetData(&m_data);
}

void CAnchorSimpleCheckDlg::OnInitDialog() {
    m_caseSheet.Show(m_context);
    m_tabs.SetCurSel(kPlacement);
    m_placement.SetHost(AnchorPagesHost::InstallationOrder);
    m_settings.SetHost(AnchorPagesHost::InstallationOrder);
    m_result.SetHost(AnchorPagesHost::InstallationOrder);
    m_placement.ControlInitialize();
    m_settings.ControlInitialize();
    m_tendon.ControlInitialize();
    m_result.ControlInitialize();
    // Results of an earlier opening are never shown, but its anchors are.
    m_data.RemoveArrayAnchor();
    m_data.SetActiveNum(-1);
    m_result.RefreshSheet();
    m_placement.Repaint();
}

void CAnchorSimpleCheckDlg::ShowPage(int page) {
    switch (page) {
        case kPlacement:
        case kSettings: m_data.SetActiveNum(-1); break;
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

void CAnchorSimpleCheckDlg::ForwardMousePoint(double x, double y) {
    if (m_tabs.GetCurSel() != kPlacement || !m_context.list || !m_context.workingCase) {
        return;
    }
    const CSpTopograph* ground = m_context.workingCase->GetActiveTopograph(*m_context.list);
    const std::optional<NearPoint> near = ground ? ground->GetOnlineNear({x, y}) : std::nullopt;
    if (near) {
        m_placement.SetAnchorPoint(near->point.x, near->point.y);
    }
}

void CAnchorSimpleCheckDlg::CollectPageData(CAnchorData& data) const {
    m_placement.GetData(&data);
    m_settings.GetData(&data);
    m_tendon.GetData(&data);
    data.DataConstruct(-1);
}

void CAnchorSimpleCheckDlg::UpdateWorkingData() {
    CAnchorData scratch = m_data;
    scratch.plannedFs = m_plannedFs;
    if (CCase* workingCase = scratch.GetCase()) {
        workingCase->plannedFs.normal = m_plannedFs;
    }
    CollectPageData(scratch);
    // The placement ranges are written into the working data as each field is left, and stay as they are.
    for (int i = 0; i < scratch.GetSizeStep(); ++i) {
        if (const CAnchorStepInfo* kept = m_data.GetAtStep(i)) {
            scratch.SetAtStep(i, *kept);
        }
    }
    m_data.Copy(scratch);
    m_data.DataConstruct(-3);
}

void CAnchorSimpleCheckDlg::CheckAndCalculate() {
    if (m_calculating) {
        return;
    }
    CString text;
    if (!m_placement.IsCheckData(text) || !m_settings.IsCheckData(text) || !m_tendon.IsCheckData(text)) {
        ui::MessageBox("条件が不足しています。\n\n" + text);
        return;
    }
    m_plannedFs = m_result.GetPlannedFs();
    if (!isvalids(m_plannedFs)) {
        ui::MessageBox("施工時の計画安全率が入力されていません。");
        return;
    }
    UpdateWorkingData();
    Calculate();
}

// The dialog hides while the anchors are calculated one by one, and the view shows each as it comes. A close of the
// dialog from elsewhere meanwhile (the host's CloseAllModelessDialog) ends the loop; the hub deletes the dialog once
// the loop has returned.
void CAnchorSimpleCheckDlg::Calculate() {
    const CCase* workingCase = m_data.GetCase();
    const CConditionList* list = m_data.GetpDATA();
    if (!workingCase || !list) {
        return;
    }
    m_data.SetCalcArrayAnchorFix(workingCase->IsRightUpper(*list) ? 1 : 2);
    m_data.Refresh_AllAnchorGeoInfoVerSimplified();
    const int count = m_data.GetSizeAllAnchor();
    m_result.ResetRows(count);
    if (count == 0) {
        return;
    }
    m_calculating = true;
    const ScopeExit done([this] { m_calculating = false; });
    const bool open = RunRowsUnderProgress(*this, "アンカー配置の計算により図形を作成中...", count, [this](int i) {
        m_data.KeisanVerSimplified(i);
        MarkRemark(m_data, *m_data.GetArrayAnchor(i));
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

void CAnchorSimpleCheckDlg::OnOK() {
    if (m_calculating) {
        return;
    }
    m_plannedFs = m_result.GetPlannedFs();
    CloseWithOk(
        m_tendon, m_hub, CountermeasureKind::SimpleAnchorCheck, [this] { UpdateWorkingData(); }, m_closedWithOk);
}

void CAnchorSimpleCheckDlg::OnCancel() {
    if (!m_calculating) {
        RequestClose();
    }
}

bool CAnchorSimpleCheckDlg::RequestClose() {
    return CloseUnlessTalking(m_tendon, m_hub, CountermeasureKind::SimpleAnchorCheck);
}

void CAnchorSimpleCheckDlg::OnDestroy() {
    HubLink::SetMouseEnable(false);
}

ReportContent CAnchorSimpleCheckDlg::GetReportContent() const {
    ReportContent content{.title = kTitle};
    const int row = m_result.GetActiveRow();
    // The conditions of the anchors, as the pages hold them.
    const auto number = [](double value, int decimals) {
        return ReportCell{isvalids(value) ? FormatFixed(value, decimals) : CString()};
    };
    content.tables.push_back(
        {.caption = "アンカー条件",
         .headings = {"水平間隔\na (m)", "傾角\nθ (°)", "アンカー体長\nLa (m)", "設計アンカー力\nTd (kN/本)",
                      "すべり面勾配", "抑止効果", "tanφ"},
         .rows = {{number(m_data.spacing, 2), number(m_data.model.theta, 1), number(m_data.model.lengthBody, 2),
                   number(m_data.Get_Td(), 2), ReportCell{CAnchorData::GetTextKakudo(m_data.inclinationMode)},
                   ReportCell{CAnchorData::GetTextYokusi(m_data.effect)}, number(m_data.tanPhi, 6)}}});
    if (m_result.PrintsList()) {
        content.tables.push_back(m_result.GetPrintedTable());
    }
    if (const CAnchor* anchor = m_data.GetArrayAnchor(row); m_result.PrintsReport() && anchor) {
        content.tables.push_back(RowReport(*anchor, row, false));
        content.drawnRow = row;
    }
    return content;
}

bool CAnchorSimpleCheckDlg::WriteCad(CGrpSave& cad, const SectionExtent&) const {
    return m_data.DXFSave(cad);
}

void CAnchorSimpleCheckDlg::Repaint() const {
    m_context.InvalidateView();
}
