#include "earthwork/planned_line/pages/project_line_base_shape_dlg.h"

#include "earthwork/planned_line/dialogs/about_terrain_dlgs.h"
#include "earthwork/planned_line/dialogs/project_line_base_case_dlg.h"
#include "platform/ui/prompts.h"

namespace {

using Line = CaseComparisonLine;

/// The fields of the two cases: a column of marks and then one of names for each.
enum Field { kExistingMarks, kExistingNames, kPlannedMarks, kPlannedNames };

enum Row { kCaseRow, kTopographyRow, kSlipSurfaceRow, kWaterLevelRow, kLoadRow, kRowCount };

/// The rows in which the user chooses. The loads come with the case that is calculated.
constexpr std::pair<Row, CaseSource CaseSources::*> kSourceRows[] = {
    {kSlipSurfaceRow, &CaseSources::slipSurface},
    {kWaterLevelRow, &CaseSources::waterLevel},
    {kLoadRow, &CaseSources::calculation},
};

InputTable<Line> ComparisonTable() {
    // The marks of the lines in which nothing is chosen are dark.
    const auto marks = [](CString Line::*member) {
        return ShownColumn("使用", member, {.align = ui::HAlign::Center}).DressedBy([](const Line& line) {
            return ui::CellDress{.backColor = line.choosable ? std::nullopt : std::optional(RGB(160, 160, 160))};
        });
    };
    const auto names = [](CString Line::*member) {
        return ShownColumn("", member, {.align = ui::HAlign::Left, .minChars = 24});
    };
    return InputTable<Line>(
        {marks(&Line::existingMark), names(&Line::existingName), marks(&Line::plannedMark), names(&Line::plannedName)},
        {.recordHeadings = {"ケース名", "地形", "すべり面", "水位", "荷重"}, .readOnly = true});
}

}  // namespace

CProjectLineBaseShapeDlg::CProjectLineBaseShapeDlg(CProjectLineData& data, Handlers handlers)
    : CProjectLineBaseDlg(data), m_handlers(std::move(handlers)), m_comparison(ComparisonTable()) {
    SetLayout(ui::Column{
        ui::Row{m_chooseCase, ui::Stretch{}, m_about},
        m_comparison,
        "すべり面・水位・荷重は、「使用」欄をクリックしてどちらのケースのものを使うか選択します。",
        ui::Stretch{},
        ui::Row{ui::Stretch{}, m_next},
    });
    m_comparison.OnRecordClick([this](int line, int field) { OnClickSheetCase(line, field); });
}

void CProjectLineBaseShapeDlg::SetCrossPointInfo() {
    m_chooseCase.SetWindowText(Terms().chooseCaseButton);
    m_about.SetWindowText(Terms().aboutButton);
    m_lines.assign(kRowCount, {});
    m_comparison.SetFieldHeading(kExistingNames, Terms().beforeHeading);
    m_comparison.SetFieldHeading(kPlannedNames, Terms().afterHeading);
    if (Conditions().existingCase) {
        ShowCase(&Line::existingName, *Conditions().existingCase);
    }
    ShowCase(&Line::plannedName, *Data().Context().workingCase);
    for (const auto& [row, source] : kSourceRows) {
        Line& line = m_lines[row];
        line.choosable = true;
        (Conditions().sources.*source == CaseSource::Planned ? line.plannedMark : line.existingMark) = "○";
    }
    m_comparison.Bind(m_lines);
}

void CProjectLineBaseShapeDlg::ShowCase(CString Line::*column, const CCase& analysisCase) {
    const CConditionList& list = *Data().Context().list;
    const ShapeNames names = ShapeNamesOf(analysisCase, list);
    const int loads = analysisCase.GetActiveKajuCount(list);
    const CString texts[kRowCount] = {analysisCase.GetCaseName(), names.topography, names.slipSurface, names.waterLevel,
                                      loads == 0 ? "なし" : Format("考慮(%d)", loads)};
    for (int row = 0; row < kRowCount; ++row) {
        m_lines[row].*column = texts[row];
    }
}

void CProjectLineBaseShapeDlg::CheckBaseCase() {
    if (!Conditions().existingCase) {
        return;
    }
    const StudyContext& context = Data().Context();
    if (!IsBaseCaseChanged(*Conditions().existingCase, *context.workingCase, *m_results, *context.list)) {
        Data().CheckCrossShape();
        AfterCaseChange();
        return;
    }
    Data().ClearBaseCase();
    AfterCaseChange();
    ui::MessageBox(CString("選択した時のケース情報から内容が変更されたため、設定した") + Terms().staleCasePrefix +
                       "ケースをクリアします。",
                   {.icon = ui::MessageIcon::Information, .caption = "地形情報"});
}

void CProjectLineBaseShapeDlg::AfterCaseChange() {
    SetCrossPointInfo();
    ui::Call(m_handlers.endsChanged);
    InvalidateView();
}

void CProjectLineBaseShapeDlg::OnButtonShapeGentikei() {
    if (const CCase* chosen = ChooseExistingCase(GetSafeOwner(this), Conditions().mode, Data().Context(), *m_results)) {
        Data().SetBaseCase(*chosen);
        Conditions().sources = CaseSources::DefaultFor(Conditions().mode);
        AfterCaseChange();
    }
}

void CProjectLineBaseShapeDlg::OnButtonShapeInfo() {
    if (Conditions().IsFill()) {
        CAboutPreFillTerrainDlg(GetSafeOwner(this)).DoModal();
    } else {
        CAboutPreCutTerrainDlg(GetSafeOwner(this)).DoModal();
    }
}

void CProjectLineBaseShapeDlg::OnClickSheetCase(int line, int field) {
    for (const auto& [sourceRow, source] : kSourceRows) {
        if (line == sourceRow && (field == kExistingMarks || field == kPlannedMarks)) {
            Conditions().sources.*source = field == kPlannedMarks ? CaseSource::Planned : CaseSource::Existing;
            SetCrossPointInfo();
            InvalidateView();
        }
    }
}
