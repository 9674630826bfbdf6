#include "earthwork/planned_line/dialogs/project_line_main_dlg.h"

namespace {

CString TextOf(ConditionFault fault, const ProjectLineConditions& conditions) {
    const bool fill = conditions.IsFill();
    switch (fault) {
        case ConditionFault::None: break;
        case ConditionFault::NoExistingLine:
            return fill ? "盛土前地形が登録されていません" : "切土前地形が登録されていません";
        case ConditionFault::NoExistingCase:
            return fill ? "盛土前地形ケースがありません" : "切土前地形ケースがありません";
        case ConditionFault::SameCase:
            return fill ? "盛土前と盛土後のケースが同じです" : "切土前と切土後のケースが同じです";
        case ConditionFault::CaseNotStored:
            return "ケース 「" + conditions.existingCase->GetCaseName() + "」は存在しません";
        case ConditionFault::OtherFormula: return "計算式が一致しません";
        case ConditionFault::NotBeforeAndAfter:
        case ConditionFault::NoEnds:
            return fill ? "盛土前地形と後地形が対応しません" : "切土前地形と後地形が対応しません";
        case ConditionFault::NoHeights:
            return fill ? "照査標高の設定 - 盛土標高が登録されていません"
                        : "照査標高の設定 - 切土標高が登録されていません";
    }
    return "";
}

}  // namespace

CProjectLineMainDlg::CProjectLineMainDlg(CProjectLineData& data, ui::Handler onCalculate)
    : CProjectLineBaseDlg(data),
      m_existingPage(data, {.next = GoTo(kHeightTab), .endsChanged = [this] { SetHeightAutoLabel(); }}),
      m_heightPage(data, {.back = GoTo(kExistingTab), .next = GoTo(kResultTab)}),
      m_resultPage(data, {.back = GoTo(kHeightTab), .calculate = std::move(onCalculate)}) {
    m_tabs.AddPage(Terms().existingTab, m_existingPage);
    m_tabs.AddPage(" 条件2(照査標高の設定) ", m_heightPage);
    m_tabs.AddPage(" 計算 ", m_resultPage);
    m_tabs.OnChange([this] { OnSelchangeTabProjectMain(); });
    SetLayout(m_tabs);
}

void CProjectLineMainDlg::SetResults(const CCalcResArray& results) {
    m_results = &results;
    m_existingPage.SetResults(results);
}

void CProjectLineMainDlg::ControlInitialize() {
    m_tabs.SetCaption(kExistingTab, Terms().existingTab);
    m_tabs.SetCurSel(kExistingTab);
}

bool CProjectLineMainDlg::CheckShownPage() {
    return ShownPage().CheckControls();
}

CheckVerdict CProjectLineMainDlg::IsCheckData() const {
    const ConditionFault fault = Conditions().FindFault(Data().Context(), *m_results);
    if (fault == ConditionFault::None) {
        return {};
    }
    const CString heading =
        fault == ConditionFault::SameCase ? "この条件では計算できません。\n\n" : "条件が不足しています。\n\n";
    return {heading + "(" + TextOf(fault, Conditions()) + ")"};
}

ui::Handler CProjectLineMainDlg::GoTo(Tab tab) {
    return [this, tab] {
        if (CheckShownPage()) {
            CommonTabChange(tab);
            ShownPage().SetFocus();
        }
    };
}

void CProjectLineMainDlg::CommonTabChange(Tab tab) {
    m_tabs.SetCurSel(tab);
    Data().SelectStage(std::nullopt);
    switch (tab) {
        case kExistingTab: Data().study.highlightedHeight.reset(); break;
        case kHeightTab: m_heightPage.HighlightActiveRow(); break;
        case kResultTab: m_resultPage.SelectActiveRow(); break;
    }
    InvalidateView();
}

CProjectLineBaseDlg& CProjectLineMainDlg::ShownPage() {
    const std::array<CProjectLineBaseDlg*, 3> pages = {&m_existingPage, &m_heightPage, &m_resultPage};
    return *pages.at(static_cast<size_t>(m_tabs.GetCurSel()));
}
