#include "reservoir/dialogs/tansui_auto_calc_dlg.h"

#include "common/planned_fs.h"
#include "common/study_ui/working_copy.h"
#include "platform/cad/grp_save.h"
#include "platform/input/model/case.h"
#include "platform/input/units/unit_filter.h"
#include "platform/input/view/section_extent.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/prompts.h"
#include "reservoir/dialogs/residual_line_step.h"
#include "reservoir/dialogs/stage_text.h"
#include "reservoir/dialogs/tansui_residual_line_dlg.h"

namespace {

constexpr int kConditionView = 0;

using stage_text::Shown;

CString ShownPr(double pr, double plannedFs) {
    return stage_text::ShownPr(pr, plannedFs, "---");
}

/// The stages of one direction, those not ticked left out when `onlyTicked`.
ReportTable StageTable(CString caption, const std::vector<std::unique_ptr<CTansui>>& stages, bool seismic,
                       bool onlyTicked) {
    const CString unit = stage_text::PrUnit();
    ReportTable table{.caption = std::move(caption), .headings = {"湛水標高\n(m)", "常時 Fs", "常時 Pr\n" + unit}};
    if (seismic) {
        table.headings.push_back("地震時 Fs");
        table.headings.push_back("地震時 Pr\n" + unit);
    }
    for (const auto& stage : stages) {
        if (onlyTicked && stage->print == 0) {
            continue;
        }
        std::vector<ReportCell> row{{Shown(stage->level, UnitKind::Elevation)},
                                    {Shown(stage->fs, UnitKind::SafetyFactor), FsColor(stage->fs, stage->plannedFs)},
                                    {ShownPr(stage->pr, stage->plannedFs)}};
        if (seismic) {
            row.push_back(
                {Shown(stage->fsSeismic, UnitKind::SafetyFactor), FsColor(stage->fsSeismic, stage->plannedFsSeismic)});
            row.push_back({ShownPr(stage->prSeismic, stage->plannedFsSeismic)});
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

/// The least Fs of each direction and condition.
ReportTable SummaryTable(const CTansuiBase& method) {
    ReportTable table{.caption = "総括表",
                      .headings = {"", "最小 常時 Fs", "湛水標高(m)", "最小 地震時 Fs", "湛水標高(m)"}};
    const auto least = [](const std::vector<std::unique_ptr<CTansui>>& stages, bool seismic) {
        const CTansui* found = nullptr;
        for (const auto& stage : stages) {
            const double fs = seismic ? stage->fsSeismic : stage->fs;
            if (isvalids(fs) && (!found || fs < (seismic ? found->fsSeismic : found->fs))) {
                found = stage.get();
            }
        }
        return found;
    };
    for (const auto& [name, stages] : {std::pair{"上昇時", &method.up}, {"下降時", &method.down}}) {
        const CTansui* normal = least(*stages, false);
        const CTansui* seismic = method.situation == 1 ? least(*stages, true) : nullptr;
        table.rows.push_back({{name},
                              {normal ? Shown(normal->fs, UnitKind::SafetyFactor) : ""},
                              {normal ? Shown(normal->level, UnitKind::Elevation) : ""},
                              {seismic ? Shown(seismic->fsSeismic, UnitKind::SafetyFactor) : ""},
                              {seismic ? Shown(seismic->level, UnitKind::Elevation) : ""}});
    }
    return table;
}

ReportTable ConditionTable(const CTansuiData& data) {
    ReportTable table{
        .caption = "計算条件",
        .headings = {"", "湛水標高(m)", "上昇", "上昇ピッチ(m)", "下降", "下降ピッチ(m)", "残留率(%)", "維持"}};
    const char* const names[] = {"最高水位", "Ａ水位", "Ｂ水位", "Ｃ水位", "最低水位"};
    const auto number = [](double value) { return isvalids(value) ? FormatFixed(value, 4) : CString(); };
    for (std::size_t i = 0; i < data.rows.size(); ++i) {
        const sTansuiLevelRow& row = data.rows[i];
        const bool byRatio = data.residualMode == 0;
        table.rows.push_back({{names[i]},
                              {number(row.level)},
                              {row.rising ? "○" : ""},
                              {number(row.risingPitch)},
                              {row.falling ? "○" : ""},
                              {number(row.fallingPitch)},
                              {byRatio ? number(row.residualRatio) : CString("-")},
                              {byRatio && row.hold ? "○" : ""}});
    }
    return table;
}
constexpr int kResultView = 1;

}  // namespace

CTansuiAutoCalcDlg::CTansuiAutoCalcDlg(CWnd* parent) : CDialog(parent, "自動計算－湛水斜面計算") {
    m_views.AddPage(m_conditions);
    m_views.AddPage(m_results);
    SetLayout(ui::Column{
        m_caseSheet,
        m_views,
        ui::Row{m_residualLine, m_conditionButton, m_calculate, ui::Stretch{}, OkButton("閉じる"), CancelButton()},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
}

ReportContent CTansuiAutoCalcDlg::GetReportContent() const {
    ReportContent content;
    const CCase* workingCase = m_data.Context().workingCase;
    const bool withName = m_data.IsPrint(11) != 0 && workingCase;
    content.title = CString("湛水斜面計算") + (withName ? "（" + workingCase->GetCaseName() + "）" : CString());
    const CTansuiBase* method = m_data.GetTansuiBase();
    if (!method) {
        return content;
    }
    const bool seismic = method->situation == 1;
    if (m_data.IsPrint(1)) {
        content.tables.push_back(SummaryTable(*method));
    }
    if (m_data.IsPrint(2)) {
        content.tables.push_back(ConditionTable(m_data));
    }
    if (m_data.IsPrint(3)) {
        content.tables.push_back(StageTable("安全率･必要抑止力（上昇時・詳細印刷）", method->up, seismic, true));
        content.tables.push_back(StageTable("安全率･必要抑止力（下降時・詳細印刷）", method->down, seismic, true));
    }
    if (m_data.IsPrint(5)) {
        content.tables.push_back(StageTable("上昇時計算結果", method->up, seismic, false));
        content.tables.push_back(StageTable("下降時計算結果", method->down, seismic, false));
        const auto graph = [this](bool fs) {
            return [this, fs](CDC& dc, ReportFormat format) {
                const int style = format == ReportFormat::Pdf ? 1 : 2;
                const auto mapping = dc.Select();
                dc.SetMapMode(ui::MapMode::Twips);
                const CRect area(dc.DPtoLP({0, 0}), dc.DPtoLP({300, 260}));
                m_data.DrawGraph(fs ? &dc : nullptr, area, fs ? nullptr : &dc, area, m_data.methodCode, style);
            };
        };
        content.drawings.push_back({"湛水標高－安全率相関図", {300, 260}, graph(true)});
        content.drawings.push_back({"湛水標高－必要抑止力相関図", {300, 260}, graph(false)});
    }
    return content;
}

bool CTansuiAutoCalcDlg::WriteCad(CGrpSave& cad, const SectionExtent& section) const {
    const CTansui* stage = m_data.GetActiveTansui();
    if (!stage) {
        return true;
    }
    cad.SetLayer(cad::Layer::WaterLevel);
    cad.SetLineStyle(cad::LineStyle::Solid);
    bool written = cad.WriteLine({section.left, stage->level}, {section.right, stage->level});
    if (isvalids(stage->levelBefore) && stage->levelBefore != stage->level) {
        cad.SetLineStyle(cad::LineStyle::Dash);
        written &= cad.WriteLine({section.left, stage->levelBefore}, {section.right, stage->levelBefore});
        cad.SetLineStyle(cad::LineStyle::Solid);
    }
    return written;
}

void CTansuiAutoCalcDlg::SetData(const CTansuiData& source) {
    m_data.Copy(source);
    if (const CCase* workingCase = m_data.Context().workingCase) {
        TakePlannedFsOfCase(m_data, *workingCase);
    }
    m_conditions.SetData(m_data, true);
    m_results.SetData(m_data);
    m_results.List().SetCadAddition(*this);
}

void CTansuiAutoCalcDlg::OnInitDialog() {
    m_residualLine.ShowWindow(m_data.residualMode == 1);
    m_caseSheet.Show(m_data.Context());
    // Here the formula is the case's.
    m_conditions.EnableFormula(false);
    ShowView(kConditionView);
}

void CTansuiAutoCalcDlg::ShowView(int view) {
    m_shownView = view;
    if (view == kResultView) {
        const CTansuiBase* method = m_data.GetTansuiBase();
        m_results.SetCalcMethod(method ? method->situation : 0, m_data.methodCode);
        m_results.UpdateResult();
    }
    m_views.SetCurSel(view);
    m_conditionButton.EnableWindow(view == kResultView);
    m_calculate.EnableWindow(view == kConditionView);
    m_residualLine.EnableWindow(view == kConditionView);
}

void CTansuiAutoCalcDlg::OnConditions() {
    m_data.resultDisplay = false;
    ShowView(kConditionView);
    m_data.Context().InvalidateView();
}

void CTansuiAutoCalcDlg::OnCalculate() {
    if (!m_conditions.CheckStrataRatios()) {
        ui::MessageBox("条件が不足しています。(地層別の残留率)");
        return;
    }
    if (!m_conditions.Calculate(*this)) {
        ui::MessageBox("条件が不足しています。");
        return;
    }
    m_data.resultDisplay = true;
    m_data.SetActiveTansui(0, 0);
    ShowView(kResultView);
    m_data.Context().InvalidateView();
}

void CTansuiAutoCalcDlg::OnResidualLine() {
    CTansuiResidualLineDlg editor;
    EditResidualLine(m_conditions, m_data, editor);
}

void CTansuiAutoCalcDlg::ResetDisplay() {
    m_data.resultDisplay = false;
    m_data.activeDirection = 0;
    m_data.activeIndex = -1;
}

void CTansuiAutoCalcDlg::OnOK() {
    if (!m_conditions.CheckMethodPages()) {
        return;
    }
    ResetDisplay();
    m_conditions.ReadSheet();
    m_results.Finish();
    m_conditions.GetData(m_data);
    CloseWithWorkingCopy(*this);
}

void CTansuiAutoCalcDlg::OnCancel() {
    ResetDisplay();
    EndDialog(IDCANCEL);
}
