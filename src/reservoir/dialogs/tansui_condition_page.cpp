#include "reservoir/dialogs/tansui_condition_page.h"

#include <cmath>

#include "common/dialogs/progress_dlg.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/host_messages.h"

namespace {

/// A step between levels: 0 for none between two rows, never negative, which would never reach the next level.
const ui::NumberFormat kPitch{.decimals = 4, .min = 0.0, .max = ui::CellType::kLargest};

using Row = sTansuiLevelRow;

constexpr int kStandardTab = 0;
constexpr int kFilldamTab = 1;
constexpr int kRatioField = 5;
constexpr int kHoldField = 6;

ui::NumberFormat SafetyFactorFormat(double min) {
    return {.decimals = CUnitFilter::ValidDigit(UnitKind::SafetyFactor), .min = min, .max = 9.99};
}

InputColumn<Row> TickColumn(CString heading, int Row::*member) {
    return {.field = {input_table::Look(std::move(heading), ui::CellType::Check(), {})},
            .get = [member](const Row& row) { return ui::CellValue(row.*member != 0); },
            .set =
                [member](Row& row, const ui::CellValue& entry) {
                    const auto* ticked = std::get_if<bool>(&entry);
                    row.*member = ticked && *ticked ? 1 : 0;
                }};
}

bool HasLevel(const Row& row) {
    return isvalids(row.level);
}

/// A water mark and a dashed water line at height y of a figure.
void WaterMark(CDC& dc, double x, double y, double right, COLORREF color) {
    const auto tools = dc.Select(CPen::Solid(color));
    dc.Line({x, y}, {right, y});
    dc.Polygon({CPoint{x + 10, y - 9}, CPoint{x + 18, y - 9}, CPoint{x + 14, y - 2}});
}

}  // namespace

CTansuiMethodPage::CTansuiMethodPage(bool standardWater)
    : m_standard(standardWater),
      m_plannedFs(SafetyFactorFormat(0.01)),
      m_plannedFsSeismic(SafetyFactorFormat(0.01)),
      m_backFs(SafetyFactorFormat(-9.99)),
      m_correctionLabel(standardWater ? "λ = " : "α = "),
      m_seismicPart(ui::Grid{{
          {"地震時", ""},
          {"計画安全率  p.Fs = ", m_plannedFsSeismic},
          {"地盤水平震度  Kh₁ = ", m_kh1},
          {"下降時震度  Kh₂ = ", m_kh2},
      }}),
      m_backPart(ui::Group{"逆算安全率・補正係数",
                           ui::Column{m_choice, ui::Row{"Fs = ", m_backFs, m_correctionLabel, m_correction}}}) {
    SetLayout(ui::Row{
        ui::Column{ui::Group{"計算条件", m_situation}, ui::Grid{{{"常時", ""}, {"計画安全率  p.Fs = ", m_plannedFs}}},
                   ui::Stretch{}},
        ui::Column{m_seismicPart, ui::Stretch{}},
        ui::Column{m_figure, m_backPart, ui::Stretch{}},
    });
    m_figure.OnPaint([this](CDC& dc, const CRect& area) { DrawFigure(dc, area); });
    m_situation.OnChange([this] { OnSituation(); });
    m_choice.OnChange([this] { OnChoice(); });
    m_kh1.OnKillFocus([this] { OnKh1Left(); });
    m_backFs.OnKillFocus([this] { OnFsLeft(); });
    m_correction.OnKillFocus([this] { OnLambdaLeft(); });
}

void CTansuiMethodPage::SetData(CTansuiData& data) {
    m_data = &data;
    m_values.Copy(m_standard ? static_cast<CTansuiBase&>(data.standardWater) : data.filldam);
}

void CTansuiMethodPage::GetData(CTansuiData& data) {
    CTansuiBase& method = m_standard ? static_cast<CTansuiBase&>(data.standardWater) : data.filldam;
    const int perStratum = method.perStratum;
    method.Copy(m_values);
    method.perStratum = perStratum;
}

bool CTansuiMethodPage::CheckData() {
    for (ui::NumberField* field : {&m_plannedFs, &m_plannedFsSeismic, &m_kh1, &m_kh2, &m_backFs, &m_correction}) {
        if (!field->Check()) {
            return false;
        }
    }
    m_values.situation = m_situation.GetValue() < 0 ? 0 : m_situation.GetValue();
    m_values.coefficientChoice = m_choice.GetValue() < 0 ? 0 : m_choice.GetValue();
    m_values.plannedFs = m_plannedFs.GetValue();
    m_values.plannedFsSeismic = m_plannedFsSeismic.GetValue();
    m_values.kh1 = m_kh1.GetValue();
    m_values.kh2 = m_kh2.GetValue();
    m_values.backFs = m_backFs.GetValue();
    m_values.correction = m_correction.GetValue();
    return true;
}

bool CTansuiMethodPage::ShowData() {
    m_situation.SetValue(m_values.situation);
    m_choice.SetValue(m_values.coefficientChoice);
    m_plannedFs.SetValue(m_values.plannedFs);
    m_plannedFsSeismic.SetValue(m_values.plannedFsSeismic);
    m_kh1.SetValue(m_values.kh1);
    m_kh2.SetValue(m_values.kh2);
    m_backFs.SetValue(m_values.backFs);
    m_correction.SetValue(m_values.correction);
    return true;
}

void CTansuiMethodPage::OnInitDialog() {
    if (m_standard && RepeatedArc()) {
        // The repeated-arc path hands the back-calculated Fs to the search, so λ has no place there.
        m_values.coefficientChoice = 0;
        m_values.correction = kNotSet;
        m_choice[1].ShowWindow(false);
        m_correctionLabel.ShowWindow(false);
        m_correction.ShowWindow(false);
    } else if (m_standard) {
        BackCalculate();
    }
    // The fill dam uses neither Fs nor α.
    m_backPart.ShowWindow(m_standard);
    ShowData();
    EnableBySituation();
}

void CTansuiMethodPage::EnableBySituation() {
    const bool seismic = m_values.situation == 1;
    m_seismicPart.EnableWindow(seismic);
    m_backPart.EnableWindow(seismic);
    if (seismic && m_standard) {
        m_backFs.EnableWindow(m_values.coefficientChoice == 0);
        m_correction.EnableWindow(m_values.coefficientChoice == 1);
    }
}

void CTansuiMethodPage::OnSituation() {
    const int previous = m_values.situation;
    if (CheckData()) {
        EnableBySituation();
    } else if (!m_standard) {
        m_situation.SetValue(previous);
    }
}

void CTansuiMethodPage::OnChoice() {
    if (m_standard && CheckData()) {
        EnableBySituation();
    }
}

void CTansuiMethodPage::BackCalculate() {
    const bool givenFs = m_values.coefficientChoice == 0;
    double& derived = givenFs ? m_values.correction : m_values.backFs;
    const double given = givenFs ? m_values.backFs : m_values.correction;
    if (!isvalids(m_values.kh1) || !isvalids(given) || !m_data || !m_data->Context().workingCase) {
        derived = kNotSet;
        return;
    }
    CCase& workingCase = *m_data->Context().workingCase;
    workingCase.SetSikiSelect(m_baseFormula);
    workingCase.SetQuake(QuakeMode::NormalAndSeismic);
    workingCase.kh = m_values.kh1;
    CSliceList slices;
    slices.SetSliceArray(*m_data->Context().list, workingCase);
    CCalcDriver driver;
    double f = kNotSet;
    if (driver.CreateCalc(workingCase)) {
        driver.SetDataPtr(workingCase);
        f = driver.KeisanFs(slices);
    }
    // A seismic Fs that is not set, or 0, gives no factor and no safety factor.
    if (!isvalids(f) || f == 0.0) {
        derived = kNotSet;
    } else if (givenFs) {
        const double lambda = given / f;
        derived = std::abs(lambda) < 0.0001 ? 0.0 : lambda;
    } else {
        derived = f * given;
    }
}

void CTansuiMethodPage::OnKh1Left() {
    if (m_standard && !RepeatedArc() && CheckData()) {
        BackCalculate();
        ShowData();
    }
}

void CTansuiMethodPage::OnFsLeft() {
    if (m_standard && !RepeatedArc() && m_values.coefficientChoice == 0 && CheckData()) {
        BackCalculate();
        ShowData();
    }
}

void CTansuiMethodPage::OnLambdaLeft() {
    if (m_standard && !RepeatedArc() && m_values.coefficientChoice == 1 && CheckData()) {
        BackCalculate();
        ShowData();
    }
}

// A slope with the impoundment level and the groundwater; the submerged part of the sliding mass is shaded, and the
// standard water surface draws the reference surface at the impoundment level.
void CTansuiMethodPage::DrawFigure(CDC& dc, const CRect& area) const {
    const double w = area.right - area.left;
    const double h = area.bottom - area.top;
    const auto at = [&](double x, double y) { return CPoint{area.left + x * w, area.top + y * h}; };
    const double level = 0.55;
    {
        const auto tools = dc.Select(CPen::Null(), CBrush{RGB(200, 230, 255)});
        dc.Polygon({at(0.0, level), at(0.48, level), at(0.25, 0.85), at(0.0, 0.85)});
    }
    {
        const auto tools = dc.Select(CPen::Null(), CBrush{m_standard ? RGB(170, 200, 235) : RGB(215, 200, 170)});
        dc.Polygon({at(0.32, level), at(0.48, level), at(0.30, 0.80)});
    }
    const auto ground = dc.Select(CPen::Solid(RGB(0, 140, 0), 2), CBrush::Null());
    dc.Polyline({at(0.0, 0.85), at(0.25, 0.85), at(0.7, 0.2), at(1.0, 0.2)});
    dc.SelectObject(CPen::Solid(kRed, 1));
    dc.Polyline({at(0.22, 0.85), at(0.35, 0.90), at(0.55, 0.85), at(0.70, 0.55), at(0.74, 0.2)});
    WaterMark(dc, area.left + 2, area.top + level * h, area.left + 0.48 * w, RGB(0, 90, 255));
    dc.SelectObject(CPen{ui::PenStyle::Dash, 1, RGB(0, 0, 255)});
    dc.Polyline({at(0.48, level), at(0.75, 0.40), at(1.0, 0.36)});
    if (m_standard) {
        dc.SelectObject(CPen{ui::PenStyle::DashDot, 1, RGB(120, 0, 160)});
        dc.Line(at(0.48, level), at(1.0, level));
        dc.TextOut(at(0.99, level + 0.01), "基準水面", {ui::HAlign::Right, ui::VAlign::Top});
    }
    dc.TextOut(at(0.10, level), "湛水位", {ui::HAlign::Left, ui::VAlign::Bottom});
    // Below the groundwater line, clear of the ground and the slip surface above it.
    dc.TextOut(at(0.99, 0.37), "地下水位", {ui::HAlign::Right, ui::VAlign::Top});
    dc.TextOut(at(0.99, 0.98), m_standard ? "水中部：水中重量" : "水中部：飽和重量＋湛水重量",
               {ui::HAlign::Right, ui::VAlign::Bottom});
}

CTansuiConditionPage::CTansuiConditionPage()
    : m_formulaPart(ui::Group{"計算式", m_formula}),
      m_sheet(
          {
              NumberColumn("湛水標高(m)", &Row::level, AnyNumber(4)),
              TickColumn("選択", &Row::rising),
              NumberColumn("上昇ピッチ(m)", &Row::risingPitch, kPitch).LockedWhen([](const Row& row) {
                  return !HasLevel(row) || row.rising == 0;
              }),
              TickColumn("選択", &Row::falling),
              NumberColumn("下降ピッチ(m)", &Row::fallingPitch, kPitch).LockedWhen([](const Row& row) {
                  return !HasLevel(row) || row.falling == 0;
              }),
              NumberColumn("残留率(%)", &Row::residualRatio, AnyNumber(4)).LockedWhen([this](const Row& row) {
                  return !HasLevel(row) || row.falling == 0 || m_perStratum != 0;
              }),
              TickColumn("維持", &Row::hold),
          },
          {.recordHeadings = {"最高水位", "Ａ水位", "Ｂ水位", "Ｃ水位", "最低水位"},
           .visibleRows = 5,
           .leastRows = 5}) {
    m_tabs.AddPage(" 基準水面法 ", m_standardPage);
    m_tabs.AddPage(" フィルダム法 ", m_filldamPage);
    SetLayout(ui::Column{m_caption, m_sheet, ui::Row{m_perStratumBox, m_perStratumButton, ui::Stretch{}}, m_formulaPart,
                         m_tabs});
    SetKeyRules({.enter = ui::EnterKey::MovesOn});
    m_perStratumBox.OnChange([this] { OnPerStratum(); });
    m_perStratumButton.OnClick([this] {
        if (m_data && m_data->Context().view) {
            ui::RequestResidualRatios(*m_data->Context().view);
        }
    });
    m_tabs.OnChange([this] { ShowTab(); });
    m_sheet.Bind(m_rows);
}

void CTansuiConditionPage::SetData(CTansuiData& data, bool fromCase) {
    m_data = &data;
    m_standardPage.SetData(data);
    m_filldamPage.SetData(data);
    if (const int tab = MethodToTab(data.methodCode); tab >= 0) {
        m_tabs.SetCurSel(tab);
    }
    m_rows.assign(data.rows.begin(), data.rows.end());
    const CTansuiBase* method =
        m_tabs.GetCurSel() == kFilldamTab ? static_cast<const CTansuiBase*>(&data.filldam) : &data.standardWater;
    m_perStratum = method->perStratum;
    m_formulaCode = static_cast<int>(data.GetBaseCalcMethod(fromCase));
    const Formula formula = static_cast<Formula>(m_formulaCode);
    m_standardPage.SetFormula(formula);
    m_filldamPage.SetFormula(formula);
    m_sheet.ShowRecords();
}

int CTansuiConditionPage::MethodToTab(int methodCode) {
    if (methodCode < 0 || methodCode > 5) {
        return -1;
    }
    return methodCode % 2 == 0 ? kStandardTab : kFilldamTab;
}

void CTansuiConditionPage::SetFormulaRadios(int formulaCode) {
    // An unknown formula shows as the first.
    m_formula.SetValue(formulaCode == 2 ? 1 : formulaCode == 8 ? 2 : 0);
}

void CTansuiConditionPage::OnPerStratum() {
    m_perStratum = m_perStratumBox.GetValue() ? 1 : 0;
    m_perStratumButton.EnableWindow(m_perStratum != 0);
    m_sheet.ShowRecords();
}

void CTansuiConditionPage::OnInitDialog() {
    SetFormulaRadios(m_formulaCode);
    m_perStratumBox.SetValue(m_perStratum != 0);
    m_perStratumButton.EnableWindow(m_perStratum != 0);
    m_perStratumBox.ShowWindow(false);
    m_perStratumButton.ShowWindow(false);
    const bool byLine = m_data && m_data->residualMode == 1;
    m_sheet.SetFieldHidden(kRatioField, byLine);
    m_sheet.SetFieldHidden(kHoldField, byLine);
    ShowCaption();
    ShowTab();
}

void CTansuiConditionPage::ShowCaption() {
    const bool byLine = m_data && m_data->residualMode == 1;
    m_caption.SetWindowText(CString("計算方法 ： ") + (byLine ? "残留水位ラインを設定" : "残留間隙水圧の残留率を設定"));
}

void CTansuiConditionPage::ShowTab() {
    if (!m_data) {
        return;
    }
    const int tab = m_tabs.GetCurSel();
    // The view draws the shown method only.
    m_data->SetDrawFlag(0, tab == kStandardTab);
    m_data->SetDrawFlag(1, tab == kFilldamTab);
}

void CTansuiConditionPage::GetData(CTansuiData& data) {
    m_standardPage.GetData(data);
    m_filldamPage.GetData(data);
    data.methodCode = GetMethodCode();
    std::copy(m_rows.begin(), m_rows.end(), data.rows.begin());
    CTansuiBase* method = data.GetTansuiBase();
    if (method) {
        method->perStratum = m_perStratum;
    }
}

bool CTansuiConditionPage::CheckStrataRatios() const {
    if (m_perStratum == 0 || !m_data || !m_data->Context().list) {
        return true;
    }
    const CConditionList& list = *m_data->Context().list;
    for (int i = 0; i < list.GetStratumPropCount(); ++i) {
        if (!isvalids(list.GetStratumProp(i).residualRatio)) {
            return false;
        }
    }
    return true;
}

std::optional<ui::FieldPos> CTansuiConditionPage::SheetFault(bool withOrder) const {
    enum Field { kLevel = 0, kRisingPitch = 2, kFallingPitch = 4, kRatio = 5 };
    if (std::none_of(m_rows.begin(), m_rows.end(), HasLevel)) {
        return ui::FieldPos{0, kLevel};
    }
    // The levels fall strictly down the table, as the stages are built from them.
    double above = kNotSet;
    for (std::size_t r = 0; withOrder && r < m_rows.size(); ++r) {
        if (!HasLevel(m_rows[r])) {
            continue;
        }
        if (isvalids(above) && !(m_rows[r].level < above)) {
            return ui::FieldPos{static_cast<int>(r), kLevel};
        }
        above = m_rows[r].level;
    }
    // Every row below the first must have its rising pitch, unless its cell is locked.
    for (std::size_t r = 1; r < m_rows.size(); ++r) {
        const Row& row = m_rows[r];
        const bool locked = !HasLevel(row) || row.rising == 0;
        if (!locked && !isvalids(row.risingPitch)) {
            return ui::FieldPos{static_cast<int>(r), kRisingPitch};
        }
    }
    int last = -1;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        if (m_rows[r].falling == 1) {
            last = static_cast<int>(r);
        }
    }
    const bool byRatio = m_data && m_data->residualMode == 0;
    for (int r = 0; r < last; ++r) {
        const Row& row = m_rows[static_cast<std::size_t>(r)];
        const bool locked = !HasLevel(row) || row.falling == 0;
        const bool ratioNeeded = byRatio && m_perStratum == 0;
        if (locked) {
            continue;
        }
        if (!isvalids(row.fallingPitch)) {
            return ui::FieldPos{r, kFallingPitch};
        }
        if (ratioNeeded && !isvalids(row.residualRatio)) {
            return ui::FieldPos{r, kRatio};
        }
    }
    return std::nullopt;
}

void CTansuiConditionPage::FocusSheetFault() {
    if (const std::optional<ui::FieldPos> fault = SheetFault(true)) {
        m_sheet.SetActiveRecord(fault->record, fault->field);
        m_sheet.SetFocus();
    }
}

bool CTansuiConditionPage::CheckCurrentPage() {
    CTansuiMethodPage& page =
        m_tabs.GetCurSel() == kFilldamTab ? static_cast<CTansuiMethodPage&>(m_filldamPage) : m_standardPage;
    return page.CheckData();
}

void CTansuiConditionPage::EnableFormula(bool enable) {
    m_formulaPart.EnableWindow(enable);
    if (!enable) {
        m_formulaPart.ShowWindow(false);
    }
}

int CTansuiConditionPage::GetFormulaCode() const {
    switch (m_formula.GetValue()) {
        case 0: return 0;
        case 1: return 2;
        case 2: return 8;
        default: return -1;
    }
}

int CTansuiConditionPage::GetMethodCode() const {
    const int tab = m_tabs.GetCurSel();
    switch (GetFormulaCode()) {
        case 0: return tab;
        case 2: return 2 + tab;
        case 8: return 4 + tab;
        default: return -1;
    }
}

bool CTansuiConditionPage::Calculate(ui::CDialog& host) {
    if (!CheckCurrentPage() || !m_data || !m_data->Context().workingCase) {
        return false;
    }
    CTansuiData& data = *m_data;
    GetData(data);
    CCase& workingCase = *data.Context().workingCase;
    workingCase.SetSikiSelect(Formula::Reservoir);
    CTansuiBase* method = data.GetTansuiBase();
    if (!method) {
        return false;
    }
    method->DeleteTansui();
    const bool seismic = method->situation == 1;
    if (seismic && (!isvalids(method->kh1) || (data.IsTansuiStandardWater() && !isvalids(method->correction)))) {
        return false;
    }
    workingCase.SetQuake(seismic ? QuakeMode::NormalAndSeismic : QuakeMode::NormalOnly);
    workingCase.reservoir.method = static_cast<ReservoirMethod>(data.methodCode);
    workingCase.reservoir.correction = data.IsTansuiStandardWater() ? method->correction : kNotSet;
    method->currentUp = method->currentDown = kNotSet;
    int rising = 0;
    int falling = 0;
    if (!data.SetDataArray(*method, &rising, &falling)) {
        return false;
    }

    host.ShowWindow(false);
    CProgressDlg progress;
    progress.Create(this);
    progress.SetStatus("湛水斜面計算により図形を作成中...");
    progress.SetRange(0, rising + falling);
    progress.SetStep(1);
    data.calculating = 1;
    const auto repaint = [&data] { data.Context().RedrawView(); };
    bool canceled = false;
    for (int i = 0; i < rising && !canceled; ++i) {
        progress.StepIt();
        canceled = progress.CheckCancelButton();
        if (!canceled) {
            method->currentUp = data.KeisanUp(i, *method);
            repaint();
        }
    }
    method->currentUp = kNotSet;
    for (int j = 0; j < falling && !canceled; ++j) {
        progress.StepIt();
        canceled = progress.CheckCancelButton();
        if (!canceled) {
            method->currentDown = data.KeisanDown(j, *method);
            repaint();
        }
    }
    // A cancelled run keeps and shows the stages computed so far.
    data.calculating = 0;
    progress.DestroyWindow();
    host.ShowWindow(true);
    method->currentUp = method->currentDown = kNotSet;
    repaint();
    return true;
}
