#include "earthwork/planned_line/pages/project_line_height_dlg.h"

#include "earthwork/planned_line/dialogs/project_line_base_case_dlg.h"

namespace {

constexpr int kStartField = 4;

InputTable<ExistingCaseInfo> InformationTable() {
    using Info = ExistingCaseInfo;
    return InputTable<Info>(
        {ShownColumn("ケース名", &Info::caseName), ShownColumn("地形", &Info::topography),
         ShownColumn("すべり面", &Info::slipSurface), ShownColumn("水位", &Info::waterLevel),
         ShownColumn("最上段法肩標高", &Info::start, {.align = ui::HAlign::Right})},
        {.recordsAcross = true, .recordHeadings = {"現地形情報"}, .recordMinChars = 24, .readOnly = true});
}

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
    : CProjectLineBaseDlg(data),
      m_results(results),
      m_information(InformationTable()),
      m_heights(data, "掘削標高 (m)", true) {
    SetLayout(ui::Group{"現地形・計画標高の設定",
                        ui::Row{ui::Column{m_chooseCase, m_information, m_waterGroup, ui::Stretch{}}, m_heights}});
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
    ExistingCaseInfo info;
    if (const std::optional<CCase>& existing = Conditions().existingCase) {
        const ShapeNames names = ShapeNamesOf(*existing, list);
        info = {existing->GetCaseName(), names.topography, names.slipSurface, names.waterLevel};
    }
    const CDPoint& start = Conditions().StartEnd();
    info.start = (start.IsValidPoint() ? Format("%.3f m", start.y) : "-.--- m") + "   ";
    m_informationRows = {info};
    m_information.SetFieldHeading(kStartField, Terms().startLabel);
    m_information.Bind(m_informationRows);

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
