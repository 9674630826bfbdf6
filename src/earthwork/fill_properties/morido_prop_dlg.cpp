#include "earthwork/fill_properties/morido_prop_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/input/model/condition_list.h"
#include "platform/ui/prompts.h"

namespace {

const char* TitleFor(CountermeasureKind caller) {
    switch (caller) {
        case CountermeasureKind::CounterweightFill: return "自動計算－押さえ盛土工（盛土地層の新規作成）";
        case CountermeasureKind::RoadCutAndFill: return "自動計算－道路切盛土工（盛土地層の新規作成）";
        case CountermeasureKind::PlannedFillLine: return "自動計算－盛土計画（盛土地層の新規作成）";
        default: return "自動計算－押さえ盛土工（盛土の地層設定）";
    }
}

/// `wanted` unless it is empty or a soil of the section has it; then the first free one of "盛土1", "盛土2", ...
CString FreeLayerName(const CConditionList& list, const CString& wanted) {
    std::set<CString> taken = {""};
    for (int i = 0; i < list.GetStratumPropCount(); ++i) {
        taken.insert(list.GetStratumProp(i).layerName);
    }
    CString name = wanted;
    for (int number = 1; taken.contains(name); ++number) {
        name = Format("盛土%d", number);
    }
    return name;
}

/// Colours that tell new ground from the soils that sections usually have: earthy browns, greens and greys.
constexpr COLORREF kFillColors[] = {RGB(250, 170, 120), RGB(190, 160, 230), RGB(130, 200, 230),
                                    RGB(240, 230, 110), RGB(240, 150, 190), RGB(140, 220, 170)};

/// Two colours look alike when no channel differs by more than this.
constexpr int kLeastDifference = 40;

bool LookAlike(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= kLeastDifference &&
           std::abs(GetGValue(a) - GetGValue(b)) <= kLeastDifference &&
           std::abs(GetBValue(a) - GetBValue(b)) <= kLeastDifference;
}

/// `wanted` unless it looks like the colour of a soil of the section; then the first fill colour that looks like none.
COLORREF FreeFillColor(const CConditionList& list, COLORREF wanted) {
    const auto isFree = [&](COLORREF color) {
        for (int i = 0; i < list.GetStratumPropCount(); ++i) {
            if (LookAlike(list.GetStratumProp(i).color, color)) {
                return false;
            }
        }
        return true;
    };
    if (isFree(wanted)) {
        return wanted;
    }
    const auto free = std::ranges::find_if(kFillColors, isFree);
    return free != std::end(kFillColors) ? *free : kFillColors[list.GetStratumPropCount() % std::size(kFillColors)];
}

}  // namespace

CMoridoPropDlg::CMoridoPropDlg(CWnd* parent, CMoridoProp& properties)
    : CDialog(parent, TitleFor(properties.GetCaller())), m_properties(properties), m_edited(properties.settings) {
    if (!properties.HasOwnEntry()) {
        m_edited.soil.layerName = FreeLayerName(*properties.Context().list, m_edited.soil.layerName);
        m_edited.soil.color = FreeFillColor(*properties.Context().list, m_edited.soil.color);
    }
    m_tabs.AddPage(" 盛土層の性質 ", m_soilPage);
    m_tabs.AddPage(" 末端すべり面 ", m_toePage);
    m_tabs.AddPage(" 頭部すべり面 ", m_headPage);
    m_tabs.OnChange([this] { OnSelchangeTabProp(); });
    SetLayout(ui::Column{m_tabs, ui::Row{ui::Stretch{}, OkButton(), CancelButton()}});
    SetKeyRules({.escape = ui::EscapeKey::Cancels});
}

void CMoridoPropDlg::OnOK() {
    if (!m_soilPage.UpdateGetData() || !m_toePage.UpdateGetData() || !m_headPage.UpdateGetData()) {
        return;
    }
    const bool named = !m_edited.soil.layerName.empty();
    if (!named) {
        ui::MessageBox("地層名が空白です。\n地層名を入力してください。");
    }
    if (CheckData() && named) {
        m_properties.Confirm(m_edited);
        EndDialog(IDOK);
    }
}

void CMoridoPropDlg::ShowPage(int tab) {
    ui::Page* const pages[] = {&m_soilPage, &m_toePage, &m_headPage};
    m_tabs.SetCurSel(tab);
    pages[tab]->SetFocus();
}

bool CMoridoPropDlg::CheckData() {
    const auto& [soil, toe, head] = m_edited;
    const struct {
        double value;
        bool needed;
        const char* message;
        Tab tab;
    } requirements[] = {
        {soil.gammaT, true, "湿潤重量が未入力です。", kSoilTab},
        {soil.gammaSat, true, "飽和重量が未入力です。", kSoilTab},
        {soil.phi, true, "内部摩擦角が未入力です。", kSoilTab},
        {soil.cohesion, true, "粘着力が未入力です。", kSoilTab},
        {soil.strengthIncrease, soil.useStrengthIncrease, "強度増加係数が未入力です。", kSoilTab},
        {soil.referenceElevation, soil.useStrengthIncrease, "基準高標高が未入力です。", kSoilTab},
        {toe.angle, toe.shape == ExtensionShape::GivenAngle, "延長角度が未入力です。", kToeTab},
        {head.angle, head.shape == ExtensionShape::GivenAngle, "延長角度が未入力です。", kHeadTab},
    };
    for (const auto& [value, needed, message, tab] : requirements) {
        if (needed && !isvalids(value)) {
            ui::MessageBox(message);
            ShowPage(tab);
            return false;
        }
    }
    return true;
}
