#include "earthwork/planned_line/pages/project_line_base_shape_dlg.h"

#include "earthwork/planned_line/dialogs/about_terrain_dlgs.h"
#include "earthwork/planned_line/dialogs/project_line_base_case_dlg.h"
#include "platform/ui/prompts.h"

namespace {

// Each case has a column of names, and before it a column of marks.
constexpr int kExistingMarks = 1;
constexpr int kExistingNames = 2;
constexpr int kPlannedMarks = 3;
constexpr int kPlannedNames = 4;

enum Row { kCaseRow = 1, kTopographyRow, kSlipSurfaceRow, kWaterLevelRow, kLoadRow };

/// The rows in which the user chooses. The loads come with the case that is calculated.
constexpr std::pair<Row, CaseSource CaseSources::*> kSourceRows[] = {
    {kSlipSurfaceRow, &CaseSources::slipSurface},
    {kWaterLevelRow, &CaseSources::waterLevel},
    {kLoadRow, &CaseSources::calculation},
};

ui::SheetSetup ComparisonSetup() {
    const ui::SheetColumn marks{.heading = "使用", .align = ui::HAlign::Center};
    const ui::SheetColumn names{.align = ui::HAlign::Left, .minChars = 24};
    return {.columns = {marks, names, marks, names},
            .rowHeadings = {"ケース名", "地形", "すべり面", "水位", "荷重"},
            .readOnly = true};
}

}  // namespace

CProjectLineBaseShapeDlg::CProjectLineBaseShapeDlg(CProjectLineData& data, Handlers handlers)
    : CProjectLineBaseDlg(data), m_handlers(std::move(handlers)), m_comparison(ComparisonSetup()) {
    SetLayout(ui::Column{
        ui::Row{m_chooseCase, ui::Stretch{}, m_about},
        m_comparison,
        "すべり面・水位・荷重は、「使用」欄をクリックしてどちらのケースのものを使うか選択します。",
        ui::Stretch{},
        ui::Row{ui::Stretch{}, m_next},
    });
    for (const int column : {kExistingMarks, kPlannedMarks}) {
        m_comparison.SetBackColor({column, kCaseRow, column, kTopographyRow}, RGB(160, 160, 160));
    }
    m_comparison.OnClick([this](int column, int row) { OnClickSheetCase(column, row); });
}

void CProjectLineBaseShapeDlg::SetCrossPointInfo() {
    m_chooseCase.SetWindowText(Terms().chooseCaseButton);
    m_about.SetWindowText(Terms().aboutButton);
    m_comparison.ClearRange();
    m_comparison.SetText(kExistingNames, 0, Terms().beforeHeading);
    m_comparison.SetText(kPlannedNames, 0, Terms().afterHeading);
    if (Conditions().existingCase) {
        ShowCase(kExistingNames, *Conditions().existingCase);
    }
    ShowCase(kPlannedNames, *Data().Context().workingCase);
    for (const auto& [row, source] : kSourceRows) {
        m_comparison.SetText(Conditions().sources.*source == CaseSource::Planned ? kPlannedMarks : kExistingMarks, row,
                             "○");
    }
}

void CProjectLineBaseShapeDlg::ShowCase(int column, const CCase& analysisCase) {
    const CConditionList& list = *Data().Context().list;
    const ShapeNames names = ShapeNamesOf(analysisCase, list);
    const int loads = analysisCase.GetActiveKajuCount(list);
    m_comparison.SetText(column, kCaseRow, analysisCase.GetCaseName());
    m_comparison.SetText(column, kTopographyRow, names.topography);
    m_comparison.SetText(column, kSlipSurfaceRow, names.slipSurface);
    m_comparison.SetText(column, kWaterLevelRow, names.waterLevel);
    m_comparison.SetText(column, kLoadRow, loads == 0 ? "なし" : Format("考慮(%d)", loads));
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

void CProjectLineBaseShapeDlg::OnClickSheetCase(int column, int row) {
    for (const auto& [sourceRow, source] : kSourceRows) {
        if (row == sourceRow && (column == kExistingMarks || column == kPlannedMarks)) {
            Conditions().sources.*source = column == kPlannedMarks ? CaseSource::Planned : CaseSource::Existing;
            SetCrossPointInfo();
            InvalidateView();
        }
    }
}
