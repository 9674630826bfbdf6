#include "earthwork/planned_line/pages/project_line_height_dlg.h"

#include "earthwork/planned_line/dialogs/project_line_base_case_dlg.h"

namespace {

constexpr int kStartRow = 5;

const char* TextOf(ConditionFault fault) {
    switch (fault) {
        case ConditionFault::None: break;
        case ConditionFault::NoExistingLine: return "現地形が登録されていません";
        case ConditionFault::NoExistingCase: return "現地形ケースがありません";
        case ConditionFault::SameCase: return "この現地形ケースは選択できません";
        case ConditionFault::CaseNotStored: return "この現地形ケースは存在しません";
        case ConditionFault::OtherFormula: return "計算式が一致しません";
        case ConditionFault::NotBeforeAndAfter: return "計画地形と現地形が対応しません";
        case ConditionFault::NoEnds: return "計画線は現地形に対して区切ってください";
        case ConditionFault::NoHeights: return "計画標高が登録されていません";
    }
    return "";
}

}  // namespace

CProjectLineHeightDlg::CProjectLineHeightDlg(CProjectLineData& data, const CCalcResArray& results)
    : CProjectLineBaseDlg(data), m_results(results), m_heights(data, "掘削標高 (m)", true) {
    SetLayout(ui::Group{"現地形・計画標高の設定",
                        ui::Row{ui::Column{m_chooseCase, m_information, m_waterGroup, ui::Stretch{}}, m_heights}});
    m_information.SetTextAlign(1, kStartRow, ui::HAlign::Right);
    m_waterSource.OnChange([this] { OnRadioProjectWater(); });
    m_heights.OnKeyDown([this](ui::Key key) { return OnSheetKey(key); });
}

void CProjectLineHeightDlg::ControlInitialize() {
    m_heights.SetSpreadInitialize();
    SetCrossPointInfo();
    m_waterSource.SetValue(static_cast<int>(Conditions().sources.waterLevel));
    if (Conditions().mode == ProjectLineMode::CutWithAnchors) {
        m_heights.ShowWindow(false);
        m_information.SetBorder(ui::CellRange::All(), RGB(128, 128, 128));
    }
    m_chooseCase.SetFocus();
}

CheckVerdict CProjectLineHeightDlg::CheckCaseRelation() const {
    return {TextOf(Conditions().FindRelationFault(Data().Context(), m_results))};
}

CheckVerdict CProjectLineHeightDlg::IsCheckData() const {
    const CString text = TextOf(Conditions().FindFault(Data().Context(), m_results));
    const char* opening = Conditions().mode == ProjectLineMode::CutWithAnchors ? "(計画地形設定 - " : "(";
    return {text.empty() ? text : opening + text + ")"};
}

void CProjectLineHeightDlg::SetCrossPointInfo() {
    const CConditionList& list = *Data().Context().list;
    m_information.ClearRange();
    if (const std::optional<CCase>& existing = Conditions().existingCase) {
        const ShapeNames names = ShapeNamesOf(*existing, list);
        int row = 1;
        for (const CString& name : {existing->GetCaseName(), names.topography, names.slipSurface, names.waterLevel}) {
            m_information.SetText(1, row++, name);
        }
    }
    const CDPoint& start = Conditions().StartEnd();
    m_information.SetText(0, kStartRow, Terms().startLabel);
    m_information.SetText(1, kStartRow, (start.IsValidPoint() ? Format("%.3f m", start.y) : "-.--- m") + "   ");

    const CProjectLineBase& study = Data().study;
    m_waterGroup.EnableWindow(study.CaseOf(CaseSource::Existing).GetActiveWaterLevel(list) ||
                              study.CaseOf(CaseSource::Planned).GetActiveWaterLevel(list));
}

void CProjectLineHeightDlg::OnButtonShapeGentikei() {
    if (const CCase* chosen = ChooseExistingCase(GetSafeOwner(this), Conditions().mode, Data().Context(), m_results)) {
        Data().SetBaseCase(*chosen);
        SetCrossPointInfo();
        InvalidateView();
    }
}

void CProjectLineHeightDlg::OnRadioProjectWater() {
    Conditions().sources.waterLevel = static_cast<CaseSource>(m_waterSource.GetValue());
    InvalidateView();
}

bool CProjectLineHeightDlg::OnSheetKey(ui::Key key) {
    const bool moves = key == ui::Key::Enter || key == ui::Key::Escape;
    if (moves) {
        m_heights.SetNextSpreadCell(key == ui::Key::Enter);
    }
    return moves;
}
