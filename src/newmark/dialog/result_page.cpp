/*
 * Keeps a copy of the current waveform's steps in m_rows, and the grid, the chart and the position
 * of the mass in the view follow one chosen step of it. Refill replaces the copy, the mass and the
 * columns together. A row entered in the grid, a drag in the chart and ShowActiveStep meet in
 * SelectStep, which hands the step's rotation to the model as its move data before the view is
 * redrawn. OnCalculate writes the options to the model, runs it and has OnActivate fill the page
 * again. The shape in m_mass picks the columns, the series and the controls on show.
 */
#include "newmark/dialog/result_page.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "newmark/dialog/base_param_dlg.h"
#include "newmark/dialog/newmark_notes.h"
#include "newmark/dialog/newmark_print_dlg.h"
#include "newmark/graphs/newmark_graph_dlgs.h"
#include "newmark/model/newmark_common.h"
#include "newmark/model/newmark_exports.h"
#include "newmark/model/newmark_for_ra.h"
#include "platform/calc/search/rep_mesh.h"
#include "platform/input/model/case.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/prompts.h"

namespace {

/// A displacement that moves the drawn mass by less than this (m) leaves the view as it is.
constexpr double kLeastDrawnMove = 0.001;

// The field is locked and has a getter but no setter, so the grid can't write into a step. The
// accessor is moved into the getter and lives as long as the column does.
InputColumn<DatNewmark> Shown(const char* heading, int decimals, std::function<double(const DatNewmark&)> value) {
    using namespace input_table;
    return {.field = {Look(heading, NumberType(AnyNumber(decimals)), {.locked = true})},
            .get = [value = std::move(value)](const DatNewmark& step) { return FromNumber(value(step)); }};
}

// The order here is the one SeriesOfColumn counts by, so a column added or moved needs the same
// change in its tables. With the yield columns a circle has 2 + 4 + 4 = 10 columns and a composite
// surface 2 + 5 + 1 = 8.
std::vector<InputColumn<DatNewmark>> ResultColumns(const MovingMass& mass, bool yield) {
    std::vector<InputColumn<DatNewmark>> columns{
        Shown("経過時間\n(sec)", 3, [](const DatNewmark& s) { return s.GetTime(); }),
        Shown("水平震度\nKh", 3, [](const DatNewmark& s) { return s.GetHorizontal(); }),
    };
    if (mass.circular) {
        columns.push_back(Shown("角加速度\n(rad/s2)", 6, [](const DatNewmark& s) { return s.GetAcc(); }));
        columns.push_back(Shown("角速度\n(rad/s)", 6, [](const DatNewmark& s) { return s.GetVel(); }));
        columns.push_back(Shown("回転角\n(rad)", 6, [](const DatNewmark& s) { return s.GetRot(); }));
        // The mass is captured by copy: the column goes on using this radius until the columns are
        // built again.
        columns.push_back(Shown("累積変形量\n(m)", 3, [mass](const DatNewmark& s) { return mass.Displacement(s); }));
    } else {
        columns.push_back(Shown("加速度\n(m/s2)", 6, [](const DatNewmark& s) { return s.GetAcc(); }));
        columns.push_back(Shown("速度\n(m/s)", 6, [](const DatNewmark& s) { return s.GetVel(); }));
        columns.push_back(Shown("変位量 円弧1\n(m)", 3,
                                [mass](const DatNewmark& s) { return MovingMass::ArcDisplacement(s, mass.arc1); }));
        // The straight part moves by the step's displacement itself, hence the factor 1.0; the
        // arcs on either side scale the same displacement by their own ratio.
        columns.push_back(Shown("変位量 直線部\n(m)", 3, [](const DatNewmark& s) { return s.GetDisplacement(1.0); }));
        columns.push_back(Shown("変位量 円弧2\n(m)", 3,
                                [mass](const DatNewmark& s) { return MovingMass::ArcDisplacement(s, mass.arc2); }));
    }
    if (yield) {
        // The magnitude is compared, so the mark for "no yield coefficient" is recognised with
        // either sign and shown as a dash, not as a number.
        columns.push_back(ShownColumn<DatNewmark>("降伏震度\nKy", [](const DatNewmark& s) {
            return std::abs(s.GetNowKy()) == kNoYieldCoefficient ? CString("- ") : Format("%.3f", s.GetNowKy());
        }));
        if (mass.circular) {
            columns.push_back(Shown("滑動モーメント\n(kN・m)", 3, [](const DatNewmark& s) { return s.GetNowMdk(); }));
            columns.push_back(Shown("抵抗モーメント\n(kN・m)", 3, [](const DatNewmark& s) { return s.GetNowMrk(); }));
            columns.push_back(
                Shown("慣性モーメント\nJ (kN・m・s2)", 3, [](const DatNewmark& s) { return s.GetNowJ(false); }));
        }
    }
    return columns;
}

/// The series of the small chart that a column of the grid shows, drawn thick while the column is chosen; none for
/// the time. The composite surface's three displacements share the displacement's series.
int SeriesOfColumn(int column, bool circular) {
    // The index is the grid's column and the value the place in the list that ShowChart builds.
    // Column 5 of a circle, its displacement, gives 4; columns 4, 5 and 6 of a composite surface
    // give 4 as well, and its column 7, Ky, gives 5. Series 3, the rotation, has no column there.
    constexpr int kCircular[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    constexpr int kComposite[] = {-1, 0, 1, 2, 4, 4, 4, 5};
    const std::span<const int> series = circular ? std::span<const int>(kCircular) : std::span<const int>(kComposite);
    // A column outside the table gives -1, which matches no series, so nothing is drawn thick.
    return column >= 0 && column < static_cast<int>(series.size()) ? series[static_cast<std::size_t>(column)] : -1;
}

/// A series of the small chart: each is scaled by its own largest magnitude, so that all can be compared in shape.
struct SmallSeries {
    std::function<double(const DatNewmark&)> value;
    COLORREF color;
    bool yield = false;  ///< shown with the yield columns only
};

}  // namespace

// The initialisers depend on the order of the members in the class: m_massOf takes over the
// function, m_mass calls it there because the parameter has been moved from, and m_grid takes its
// first columns from m_mass. Moving one of these members in the header would read another before
// it is built.
CNewmarkPage4Dlg::CNewmarkPage4Dlg(CNewmarkCommon& model, std::function<MovingMass()> mass, CString caseName)
    : CNewmarkPageDlg(model),
      m_massOf(std::move(mass)),
      m_caseName(std::move(caseName)),
      m_mass(m_massOf ? m_massOf() : MovingMass{}),
      m_grid(ResultColumns(m_mass, false), {.visibleRows = 14, .readOnly = true}) {
    SetLayout(ui::Column{
        ui::Row{ui::Column{m_reCut, ui::Indent{m_removeFloating}}, m_method, m_drawType[0], m_drawType[1],
                m_drawTypeNote, ui::Stretch{}, m_print, m_calculate},
        ui::Row{"現在採用されているデータ ：", m_waves, "方向 ：", m_direction, m_displacementLabel, m_displacement,
                m_displacementUnit, ui::Stretch{}},
        ui::Row{m_yieldColumns, ui::Stretch{}, m_copySlices, m_baseParameters, m_waveGraph, m_resultGraph, m_copy},
        ui::Row{ui::Column{m_grid, m_busy, m_state, ui::Stretch{}}, m_chart.Figure()},
    });
    // These two labels share the grid's place in the layout; OnCalculate shows them while the grid
    // is hidden and swaps them back after the run.
    m_busy.ShowWindow(false);
    m_state.ShowWindow(false);
    m_drawType.ShowWindow(!IsCircular());
    m_drawTypeNote.ShowWindow(!IsCircular());
    m_displacementLabel.ShowWindow(IsCircular());
    m_displacement.ShowWindow(IsCircular());
    m_displacementUnit.ShowWindow(IsCircular());
    m_drawType.OnChange([this] { OnDrawType(); });
    m_drawTypeNote.OnClick([this] { CNewmarkDrawTypeNoteDlg(this).DoModal(); });
    m_reCut.ShowWindow(IsCircular());
    m_baseParameters.ShowWindow(dynamic_cast<CNewmarkForRA*>(&m_model) != nullptr);
    m_baseParameters.OnClick([this] { OnBaseParameters(); });
    m_removeFloating.ShowWindow(IsCircular());
    m_calculate.OnClick([this] { OnCalculate(); });
    m_print.ShowWindow(false);
    m_method.ShowWindow(IsCircular());
    m_method.OnClick([this] {
        CNewmarkMethodNoteDlg(this).DoModal();
        ShowActiveStep();
    });
    m_print.OnClick([this] { OnPrint(); });
    m_reCut.OnChange([this] { OnOptionChange(); });
    m_removeFloating.OnChange([this] { OnOptionChange(); });
    m_yieldColumns.OnChange([this] { OnYieldColumns(); });
    m_waves.OnChange([this] { OnWaveChange(); });
    m_copy.OnClick([this] { OnCopy(); });
    m_copySlices.SetWindowText(IsCircular() ? "時間別スライス情報をコピー" : "スライス情報をコピー");
    m_copySlices.OnClick([this] { OnCopySlices(); });
    m_waveGraph.OnClick([this] { OnWaveGraph(); });
    m_resultGraph.OnClick([this] { OnResultGraph(); });
    // The field number is also the column number, from which the thick series follows. SelectStep
    // just moves the chart's mark, so ShowChart has to build the series again for the new line
    // widths.
    m_grid.OnFieldEntered([this](int record, int field) {
        m_highlighted = SeriesOfColumn(field, IsCircular());
        SelectStep(record);
        ShowChart();
    });
    // A drag gives a time between steps, and the nearest step is chosen. The binary search relies
    // on the rows being in ascending order of time.
    m_chart.OnDrag([this](double time) {
        if (m_rows.empty()) {
            return;
        }
        const auto after = std::lower_bound(m_rows.begin(), m_rows.end(), time,
                                            [](const DatNewmark& step, double t) { return step.GetTime() < t; });
        // A time past the end takes the last step. Otherwise the step before is compared too: with
        // steps at 0.01 and 0.02 s, a drag to 0.014 s finds 0.02 first, then goes back, as 0.004
        // is less than 0.006. A tie stays with the later step.
        auto nearest = after == m_rows.end() ? m_rows.end() - 1 : after;
        if (nearest != m_rows.begin() && time - (nearest - 1)->GetTime() < nearest->GetTime() - time) {
            --nearest;
        }
        SelectStep(static_cast<int>(nearest - m_rows.begin()));
    });
}

void CNewmarkPage4Dlg::SetPrinting(const StudyContext& context) {
    m_printing = context;
    m_print.ShowWindow(true);
}

// The cast at the end is part of the contract: a true result means the model is a CNewmark, so
// OnPrint and OnCalculate may use their own cast pointer without a null test, as long as this is
// evaluated first.
bool CNewmarkPage4Dlg::IsSearchStudy() const {
    return IsCircular() && m_model.GetCase() != nullptr && m_model.GetCase()->IsRepeatCaseSetting() &&
           dynamic_cast<const CNewmark*>(&m_model) != nullptr;
}

void CNewmarkPage4Dlg::OnPrint() {
    const auto* circular = dynamic_cast<const CNewmark*>(&m_model);
    if (IsSearchStudy() && circular->GetAdoptedCircle() == nullptr) {
        ui::MessageBox("円弧が選択されていません。");
        return;
    }
    // The view is put into a copy at each click, so the stored context stays as SetPrinting
    // received it.
    StudyContext context = m_printing;
    context.view = m_view;
    CNewmarkPrintDlg dialog(this, m_model, context);
    dialog.DoModal();
    ShowActiveStep();
}

// The second button, value 1, joins the blocks. The steps are untouched and no new run is needed,
// just a redraw.
void CNewmarkPage4Dlg::OnDrawType() {
    if (auto* composite = dynamic_cast<CNewmarkForRA*>(&m_model)) {
        composite->joinBlocks = m_drawType.GetValue() == 1;
        m_changed = true;
        RedrawView();
    }
}

// Loads the controls from the model, then lets OnActivate fill in the results. Removing floating
// slices is open to choice only together with cutting the slices again, so its box follows the
// other one here and in OnOptionChange.
void CNewmarkPage4Dlg::OnInitDialog() {
    m_reCut.SetValue(m_model.reCut);
    m_removeFloating.SetValue(m_model.removeFloating);
    m_removeFloating.EnableWindow(m_model.reCut);
    m_yieldColumns.SetValue(false);
    if (const auto* composite = dynamic_cast<const CNewmarkForRA*>(&m_model)) {
        m_drawType.SetValue(composite->joinBlocks ? 1 : 0);
    }
    m_state.SetWindowText("");
    OnActivate();
}

// The list of waveforms is built again at each activation, so that it matches the model's
// waveforms before the current index is chosen in it.
void CNewmarkPage4Dlg::OnActivate() {
    std::vector<std::string> names;
    for (const CQuakeSurvey& wave : m_model.GetWaves().GetAll()) {
        names.push_back(wave.name);
    }
    m_waves.SetItems(names);
    m_waves.SetValue(static_cast<int>(m_model.GetCurrentDataIndex()));
    // The grid is filled again only when the waveform or its steps have changed; otherwise the chosen step stays.
    const DatNewmarkArray* result = m_model.GetCurrentResult();
    if (m_model.GetCurrentDataName() != m_filledName || (result != nullptr && result->size() != m_rows.size())) {
        Refill();
    } else {
        ShowActiveStep();
    }
}

void CNewmarkPage4Dlg::SetColumns() {
    m_grid.SetColumns(ResultColumns(m_mass, m_yieldColumns.GetValue()));
}

// The mass is read first because the columns, the total displacement and the chart are all worked
// out from it. The steps are then copied, with a missing result treated as an empty one.
void CNewmarkPage4Dlg::Refill() {
    if (m_massOf) {
        m_mass = m_massOf();
    }
    const DatNewmarkArray* result = m_model.GetCurrentResult();
    m_rows = result != nullptr ? *result : DatNewmarkArray{};
    SetColumns();
    m_grid.Bind(m_rows);
    m_filledName = m_model.GetCurrentDataName();
    const CQuakeSurvey* wave = m_model.GetCurrentSurveyData();
    const bool shows = wave != nullptr && !m_rows.empty();
    m_direction.SetValue(shows ? (wave->recordedDirection ? "+ 方向" : "- 方向") : "");
    // The total is the displacement at the last step, whichever step is chosen later.
    m_displacement.SetValue(shows ? m_mass.Displacement(m_rows.back()) : kNotSet);
    m_copy.EnableWindow(shows);
    m_baseParameters.EnableWindow(shows);
    m_copySlices.EnableWindow(shows);
    // Cleared before ShowChart, so that the new chart isn't marked at a step number left from the
    // previous waveform.
    m_selected = -1;
    // With no steps to follow, the mass goes back to its place at rest; the test spares a redraw
    // when it is there already.
    if (!shows && m_model.GetMoveData() != 0.0) {
        m_model.SetMoveData(0.0);
        RedrawView();
    }
    // The chart must hold the new series before a step is chosen, since SelectStep moves the mark
    // in it without building it again.
    ShowChart();
    if (shows) {
        m_grid.SetActiveRecord(static_cast<int>(m_rows.size()) - 1);
        SelectStep(static_cast<int>(m_rows.size()) - 1);
    }
}

// Builds the whole chart anew from m_rows: each series is divided by its largest magnitude, so
// values of 2 and -4 are drawn at 0.5 and -1. The chart shows no y values, as the scales differ
// from series to series.
void CNewmarkPage4Dlg::ShowChart() {
    const bool yield = m_yieldColumns.GetValue();
    // The positions in this list are the numbers SeriesOfColumn returns. The yield series stand at
    // the end, so leaving them out doesn't shift the others.
    std::vector<SmallSeries> kinds{
        {[](const DatNewmark& s) { return s.GetHorizontal(); }, 0x404040},
        {[](const DatNewmark& s) { return s.GetAcc(); }, 0x407D40},
        {[](const DatNewmark& s) { return s.GetVel(); }, 0x40407D},
        {[](const DatNewmark& s) { return s.GetRot(); }, 0x7D4040},
        {[this](const DatNewmark& s) { return m_mass.Displacement(s); }, 0x0000FF},
        {[](const DatNewmark& s) { return s.GetNowKy(); }, 0xFF4040, true},
    };
    if (IsCircular()) {
        kinds.push_back({[](const DatNewmark& s) { return s.GetNowMdk(); }, 0xFF60FF, true});
        kinds.push_back({[](const DatNewmark& s) { return s.GetNowMrk(); }, 0x8000FF, true});
        kinds.push_back({[](const DatNewmark& s) { return s.GetNowJ(true); }, 0xFF0080, true});
    }
    TimeChartContent content;
    content.showYValues = false;
    // Scaled values lie between -1 and 1; the axis leaves a quarter of that height free above and
    // below.
    content.y = {.min = -1.25, .max = 1.25, .pitch = 0.5};
    content.time =
        m_rows.empty() ? TimeAxis(kNotSet, kNotSet) : TimeAxis(m_rows.front().GetTime(), m_rows.back().GetTime());
    for (const SmallSeries& kind : kinds) {
        if (kind.yield && !yield) {
            continue;
        }
        double largest = 0.0;
        for (const DatNewmark& step : m_rows) {
            const double value = kind.value(step);
            // The mark for "no yield coefficient" must not count as a magnitude. If a 100 were the
            // largest, a real Ky of 0.25 would be drawn at 0.0025, flat on the axis; without it,
            // 0.25 as the largest real value is drawn at 1.
            if (!(kind.yield && std::abs(value) == kNoYieldCoefficient)) {
                largest = std::max(largest, std::abs(value));
            }
        }
        // The number of series added so far is the index of this one, which is what m_highlighted
        // is compared with; -1 matches none.
        ChartSeries series{.color = kind.color,
                           .width = static_cast<int>(content.series.size()) == m_highlighted ? 3.0 : 1.0};
        for (const DatNewmark& step : m_rows) {
            const double value = kind.value(step);
            const bool drawn = !(kind.yield && std::abs(value) == kNoYieldCoefficient);
            // A step without a yield coefficient keeps its time but has no value, and a series
            // that is zero throughout is drawn at 0 instead of being divided by zero.
            series.points.push_back({step.GetTime(), !drawn ? kNotSet : largest > 0.0 ? value / largest : 0.0});
        }
        content.series.push_back(std::move(series));
    }
    if (m_selected >= 0 && m_selected < static_cast<int>(m_rows.size())) {
        content.mark = m_rows[static_cast<std::size_t>(m_selected)].GetTime();
    }
    m_chart.UpdateContent([&](TimeChartContent& shown) { shown = std::move(content); });
}

// Brings the grid, the model's move data and the chart's mark to one step. A step outside the rows
// is ignored, so callers may pass a grid record unchecked.
void CNewmarkPage4Dlg::SelectStep(int step) {
    if (step < 0 || step >= static_cast<int>(m_rows.size())) {
        return;
    }
    m_selected = step;
    // When the call comes from the grid its row is active already, and setting it again is
    // avoided.
    if (m_grid.GetActiveRecord() != step) {
        m_grid.SetActiveRecord(step);
    }
    const double rotation = m_rows[static_cast<std::size_t>(step)].GetRot();
    // A circle's rotation is turned into metres along its arc by the radius; a composite surface's
    // value is taken as it is. With a radius of 20 m, a change of 0.00004 rad is 0.0008 m and
    // leaves the view alone, while 0.0001 rad is 0.002 m and moves it.
    const double scale = IsCircular() ? m_mass.radius : 1.0;
    // The comparison is with the position last given to the model, not with the previous step, so
    // a run of small moves adds up until it is drawn.
    if (std::abs((rotation - m_model.GetMoveData()) * scale) > kLeastDrawnMove) {
        m_model.SetMoveData(rotation);
        RedrawView();
    }
    m_chart.SetMark(m_rows[static_cast<std::size_t>(step)].GetTime());
}

void CNewmarkPage4Dlg::ShowActiveStep() {
    const int active = m_grid.GetActiveRecord();
    if (active >= 0 && active < static_cast<int>(m_rows.size())) {
        SelectStep(active);
    }
    // SelectStep redraws only for a large enough move, and not at all without a valid row, so the
    // view is redrawn here in any case.
    RedrawView();
}

// Checks what the run needs, runs all waveforms with a notice in the grid's place, then fills the
// page again. Each failed check returns before the grid is hidden.
void CNewmarkPage4Dlg::OnCalculate() {
    const auto* circular = dynamic_cast<const CNewmark*>(&m_model);
    if (IsSearchStudy() && circular->GetAdoptedCircle() == nullptr) {
        ui::MessageBox(NewmarkFaultText(NewmarkFault::NoCircle));
        return;
    }
    // The options reach the model here and nowhere else on this page; until then the model holds
    // those OnOptionChange falls back on.
    m_model.reCut = m_reCut.GetValue();
    m_model.removeFloating = m_removeFloating.GetValue();
    if (m_model.GetCurrentSurveyData() == nullptr) {
        ui::MessageBox("波形データが設定されていません。");
        return;
    }
    // Strengths changed on the geology page since the search give its circles another Ky.
    if (IsSearchStudy() && m_model.GetModifiedNM(CNewmarkCommon::Page::Geology)) {
        ui::MessageBox("地層属性が変更されていますので、先に繰り返し円弧計算をしてください。");
        return;
    }
    // The wait cursor lasts until the function is left, by whichever return.
    const CWaitCursor wait;
    m_grid.ShowWindow(false);
    m_state.SetWindowText(Format("(現在の状態) 波形 %ld 個を計算しています", m_model.GetWaves().GetSize()));
    m_busy.ShowWindow(true);
    m_state.ShowWindow(true);
    // The run holds this handler until it is finished, so the notice has to be set up before it
    // starts.
    DoEventsVC();
    // The run covers all waveforms, so the chosen one is remembered and put back before the
    // refusal is looked at; the page stays on it whether the run succeeds or not.
    const long current = m_model.GetCurrentDataIndex();
    const std::optional<NewmarkRefusal> refusal = m_model.CalculationForAllWaveData();
    m_model.SetCurrentDataIndex(current);
    m_busy.ShowWindow(false);
    m_state.ShowWindow(false);
    m_state.SetWindowText("");
    m_grid.ShowWindow(true);
    // The controls are restored by now. A refused run leaves the stored case name, m_changed and
    // the rows on the page as they were.
    if (refusal) {
        ui::MessageBox(refusal->text);
        return;
    }
    m_model.caseName = m_caseName;
    m_changed = true;
    // A new run may give as many steps as the last one under the same waveform name, and
    // OnActivate compares just these two. Clearing the name makes it see the difference and fill
    // the grid with the new values.
    m_filledName.clear();
    OnActivate();
    RedrawView();
}

// With a result present, a changed option means a new run, so the user is asked first. Without one
// the boxes simply keep the choice until OnCalculate reads them.
void CNewmarkPage4Dlg::OnOptionChange() {
    if (m_model.IsResultExist() &&
        ui::MessageBox("計算条件を変更しています。\n再計算しますか？", {.buttons = ui::Buttons::OkCancel,
                                                                        .icon = ui::MessageIcon::Question,
                                                                        .caption = "ニューマーク法計算"}) != IDOK) {
        // The model still has the options from before the change, so a cancelled change is undone
        // from there.
        m_reCut.SetValue(m_model.reCut);
        m_removeFloating.SetValue(m_model.removeFloating);
        m_removeFloating.EnableWindow(m_model.reCut);
        return;
    }
    m_removeFloating.EnableWindow(m_reCut.GetValue());
    if (m_model.IsResultExist()) {
        OnCalculate();
    }
}

void CNewmarkPage4Dlg::OnYieldColumns() {
    // The highlight is dropped first, since the chosen column may be one of those that now
    // disappear. The rows and the chosen step stay.
    m_highlighted = -1;
    SetColumns();
    ShowChart();
}

void CNewmarkPage4Dlg::OnWaveChange() {
    // Choosing the waveform already shown does nothing, which keeps the chosen step; another one
    // starts at its last step.
    if (m_waves.GetValue() != m_model.GetCurrentDataIndex()) {
        m_model.SetCurrentDataIndex(m_waves.GetValue());
        Refill();
        RedrawView();
    }
}

// The text is made from the model, with the yield columns if the grid shows them. An empty text
// leaves the clipboard's content alone.
void CNewmarkPage4Dlg::OnCopy() {
    const CString text = NewmarkTimeHistoryText(m_model, m_yieldColumns.GetValue());
    if (!text.empty()) {
        SetClipboardText(text);
    }
}

void CNewmarkPage4Dlg::OnCopySlices() {
    const DatNewmarkArray* result = m_model.GetCurrentResult();
    if (result == nullptr) {
        return;
    }
    // An empty result differs from a missing one: the user gets a message and the table is still
    // asked for, whereas without a result nothing happens.
    if (result->empty()) {
        ui::MessageBox(kUnmovedSliceTableText, {.icon = ui::MessageIcon::Information});
    }
    // Grid records count from 0, so the first row is passed as 1. Without a table the clipboard
    // stays as it was.
    if (const std::optional<CString> text = NewmarkSliceTableText(m_model, m_grid.GetActiveRecord() + 1)) {
        SetClipboardText(*text);
    }
}

void CNewmarkPage4Dlg::OnWaveGraph() {
    if (m_model.GetCurrentSurveyData() == nullptr) {
        ui::MessageBox("波形データがありません。");
        return;
    }
    // The yield coefficient before displacement is that of the mass at rest, not that of a run's last stop: the
    // adopted circle's as the search found it, or that of the composite surface as it stands.
    double before = kNotSet;
    if (const auto* circular = dynamic_cast<const CNewmark*>(&m_model)) {
        const CRepMeshPoint* adopted = circular->GetAdoptedCircle();
        before = adopted != nullptr ? adopted->kyPeak : kNotSet;
    } else if (auto* composite = dynamic_cast<CNewmarkForRA*>(&m_model)) {
        // The moments are worked out afresh, and the peak Ky is read only if that succeeds;
        // otherwise the value stays not set.
        before = composite->CalcMoment() ? composite->GetContData(CNewmarkForRA::Line).GetPeakKy() : kNotSet;
    } else {
        before = m_model.GetContData(0).GetPeakKy();
    }
    CNewmarkWaveGraphDlg graph(this, m_model, CNewmarkWaveGraphDlg::Mode::Result, before);
    graph.DoModal();
    ShowActiveStep();
}

void CNewmarkPage4Dlg::OnResultGraph() {
    // The quantities take their radius or arcs from m_mass, as read at the last Refill.
    const std::vector<ResultQuantity> quantities =
        IsCircular() ? CircularQuantities(m_mass.radius) : CompositeQuantities(m_mass.arc1, m_mass.arc2);
    CNewmarkResultGraphDlg graph(this, m_model, quantities);
    graph.DoModal();
    ShowActiveStep();
}

void CNewmarkPage4Dlg::OnBaseParameters() {
    if (const auto* composite = dynamic_cast<const CNewmarkForRA*>(&m_model)) {
        CNewmarkBaseParamDlg(this, *composite).DoModal();
    }
}
