#include "reservoir/dialogs/tansui_auto_calc_dlg.h"

#include <cmath>

#include "common/planned_fs.h"
#include "common/study_ui/working_copy.h"
#include "platform/cad/grp_save.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/model/over_load.h"
#include "platform/input/soils/stratum_prop.h"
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

/// The coordinates of the case's active ground, water level and slip surface.
void AddInputCoordinates(const CConditionList& list, const CCase& analysisCase, std::vector<ReportTable>& tables) {
    for (const auto& [kind, name] : {std::pair{ShapeKind::Topograph, "地形"},
                                     {ShapeKind::WaterLevel, "水位"},
                                     {ShapeKind::SlideFace, "すべり面"}}) {
        for (const CShape* shape : analysisCase.GetShapeActiveList(kind, list)) {
            ReportTable table{.caption = CString("入力座標（") + name + "：" + shape->GetName() + "）",
                              .headings = {"No.", "X座標 (m)", "Y座標 (m)"}};
            const std::vector<CDPoint> points = shape->GetValidPoints();
            for (std::size_t i = 0; i < points.size(); ++i) {
                table.rows.push_back({{Format("%d", static_cast<int>(i + 1))},
                                      {Shown(points[i].x, UnitKind::X)},
                                      {Shown(points[i].y, UnitKind::Elevation)}});
            }
            tables.push_back(std::move(table));
        }
    }
}

/// The loads that act in the case, the soils of the section and its two specified strengths.
void AddLoadsAndSoils(const CConditionList& list, const CCase& analysisCase, std::vector<ReportTable>& tables) {
    const auto number = [](double value, UnitKind kind) {
        return Shown(isvalids(value) ? CUnitFilter::ToShown(value, kind) : value, kind);
    };
    ReportTable loads{.caption = "荷重", .headings = {"荷重名", "種類", "X (m)", "荷重"}};
    for (const CSpOverLoad* load : analysisCase.GetActiveKaju(list)) {
        if (const auto* spread = std::get_if<DistributedLoad>(&load->setting)) {
            loads.rows.push_back({{load->GetName()},
                                  {"分布荷重"},
                                  {Shown(spread->leftX, UnitKind::X) + " ～ " + Shown(spread->rightX, UnitKind::X)},
                                  {number(spread->leftPressure, UnitKind::Cohesion) + " ～ " +
                                   number(spread->rightPressure, UnitKind::Cohesion) + " " +
                                   CUnitFilter::UnitText(UnitKind::Cohesion)}});
        } else if (const auto* single = std::get_if<ConcentratedLoad>(&load->setting)) {
            loads.rows.push_back({{load->GetName()},
                                  {"集中荷重"},
                                  {Shown(single->x, UnitKind::X)},
                                  {number(single->force, UnitKind::RestrainingForce) + " " + stage_text::PrUnit()}});
        }
    }
    tables.push_back(std::move(loads));
    ReportTable soils{.caption = "地質",
                      .headings = {"地層名", "土質名", "γt\n" + CUnitFilter::UnitText(UnitKind::UnitWeight),
                                   "γsat\n" + CUnitFilter::UnitText(UnitKind::SaturatedUnitWeight),
                                   "c\n" + CUnitFilter::UnitText(UnitKind::Cohesion), "φ (°)"}};
    for (int i = 0; i < list.GetStratumPropCount(); ++i) {
        const CStratumProp& soil = list.GetStratumProp(i);
        soils.rows.push_back({{soil.layerName},
                              {soil.soilName},
                              {number(soil.gammaT, UnitKind::UnitWeight)},
                              {number(soil.gammaSat, UnitKind::SaturatedUnitWeight)},
                              {number(soil.cohesion, UnitKind::Cohesion)},
                              {Shown(soil.phi, UnitKind::FrictionAngle)}});
    }
    tables.push_back(std::move(soils));
    ReportTable specified{.caption = "指定強度",
                          .headings = {"", "c\n" + CUnitFilter::UnitText(UnitKind::Cohesion), "φ (°)"}};
    for (const auto& [type, name] :
         {std::pair{StrengthType::Specified1, "指定強度1"}, {StrengthType::Specified2, "指定強度2"}}) {
        const Strength strength = list.GetSlipStrength(type, analysisCase, nullptr, 0.0);
        specified.rows.push_back(
            {{name}, {number(strength.cohesion, UnitKind::Cohesion)}, {Shown(strength.phi, UnitKind::FrictionAngle)}});
    }
    tables.push_back(std::move(specified));
}

/// The slices of a stage as its calculation leaves them, and the tables of items 8 and 10 of them.
void AddStageSlices(const CTansuiData& data, const CTansui& stage, bool falling, int index, bool forces,
                    bool coordinates, std::vector<ReportTable>& tables) {
    CCase stageCase;
    data.GetResultCase(index, stageCase, falling);
    CSliceList slices;
    data.CreatePeculiarData(falling, slices, &stageCase);
    CCalcDriver driver;
    if (!driver.CreateCalc(stageCase)) {
        return;
    }
    driver.SetDataPtr(stageCase);
    driver.KeisanFsPr({stage.plannedFs, stage.plannedFsSeismic}, slices);
    const CString of = CString(falling ? "（下降時 " : "（上昇時 ") + Shown(stage.level, UnitKind::Elevation) + " m）";
    const CString unit = "\n" + stage_text::PrUnit();
    const auto force = [](double value, UnitKind kind) {
        return Shown(isvalids(value) ? CUnitFilter::ToShown(value, kind) : value, kind);
    };
    ReportTable summary{
        .caption = "スライス集計表" + of,
        .headings = {"No.", "幅 b\n(m)", "角度 α\n(°)", "W" + unit, "N" + unit, "T" + unit, "U" + unit, "S" + unit}};
    ReportTable outline{.caption = "スライス座標一覧" + of,
                        .headings = {"No.", "左 X\n(m)", "右 X\n(m)", "地表 左 Y\n(m)", "地表 右 Y\n(m)",
                                     "底面 左 Y\n(m)", "底面 右 Y\n(m)"}};
    for (int i = 0; i < slices.GetSize(); ++i) {
        const CSlice& slice = *slices.GetSlicePtr(i);
        const SliceBody& body = slice.GetBody();
        const SliceForces& result = slice.GetResult().normal;
        const CString number = Format("%d", i + 1);
        summary.rows.push_back({{number},
                                {Shown(body.Width(), UnitKind::SliceWidth)},
                                {Format("%.2f", std::asin(body.sinAlpha) * 180 / 3.1415926536)},
                                {force(body.weight, UnitKind::Weight)},
                                {force(result.normal, UnitKind::ResistingForce)},
                                {force(result.driving, UnitKind::DrivingForce)},
                                {force(result.pore, UnitKind::PoreWaterForce)},
                                {force(result.resisting, UnitKind::ResistingForce)}});
        outline.rows.push_back({{number},
                                {Shown(body.leftX, UnitKind::X)},
                                {Shown(body.rightX, UnitKind::X)},
                                {Shown(slice.GetTopY().left, UnitKind::Elevation)},
                                {Shown(slice.GetTopY().right, UnitKind::Elevation)},
                                {Shown(body.leftBaseY, UnitKind::Elevation)},
                                {Shown(body.rightBaseY, UnitKind::Elevation)}});
    }
    if (forces) {
        tables.push_back(std::move(summary));
    }
    if (coordinates) {
        tables.push_back(std::move(outline));
    }
}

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
    if (m_data.IsPrint(6) && workingCase && m_data.Context().list) {
        AddInputCoordinates(*m_data.Context().list, *workingCase, content.tables);
    }
    if (m_data.IsPrint(7) && workingCase && m_data.Context().list) {
        AddLoadsAndSoils(*m_data.Context().list, *workingCase, content.tables);
    }
    // The slices of each stage printed in detail.
    if (m_data.IsPrint(8) || m_data.IsPrint(10)) {
        for (const bool falling : {false, true}) {
            const auto& stages = falling ? method->down : method->up;
            for (std::size_t i = 0; i < stages.size(); ++i) {
                if (stages[i]->print != 0) {
                    AddStageSlices(m_data, *stages[i], falling, static_cast<int>(i), m_data.IsPrint(8) != 0,
                                   m_data.IsPrint(10) != 0, content.tables);
                }
            }
        }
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

const CCase& CTansuiAutoCalcDlg::SectionCase() const {
    m_sectionCase = m_data.ShownCase();
    return m_sectionCase;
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
    // The view shows the new residual line.
    m_data.Context().InvalidateView();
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
