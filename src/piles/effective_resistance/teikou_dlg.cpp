#include "piles/effective_resistance/teikou_dlg.h"

#include <algorithm>
#include <functional>

#include "common/study_ui/working_copy.h"
#include "piles/effective_resistance/teikou_figures.h"
#include "piles/effective_resistance/teikou_output.h"
#include "platform/input/model/case.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr char kTitle[] = "有効抵抗力による杭範囲特定";

// In pixels.
constexpr int kFigureWidth = 560;
constexpr int kGraphHeight = 210;
constexpr int kPileRowsHeight = 72;
constexpr int kLegendHeight = 28;

constexpr int kSeismicChoice = 1;

/// Draws in twips, for which the figures are made, what `painter` draws in pixels.
void InTwips(CDC& dc, const std::function<void(const std::function<CRect(const CRect&)>& toTwips)>& painter) {
    const auto mapping = dc.Select();
    dc.SetMapMode(ui::MapMode::Twips);
    painter([&dc](const CRect& pixels) { return CRect(dc.DPtoLP(pixels.TopLeft()), dc.DPtoLP(pixels.BottomRight())); });
}

/// The top of `area`, `height` high.
CRect TopOf(const CRect& area, double height) {
    return {area.left, area.top, area.right, area.top + height};
}

}  // namespace

CTeikouDlg::CTeikouDlg(CWnd* parent)
    : CDialog(parent, kTitle),
      m_sliceFigure({.width = kFigureWidth, .height = kGraphHeight}),
      m_rangeFigure({.width = kFigureWidth, .height = kGraphHeight + kPileRowsHeight}),
      m_legend({.width = kFigureWidth, .height = kLegendHeight, .keepsHeight = true}) {
    SetLayout(ui::Column{
        m_caseSheet,
        ui::Row{
            ui::Column{"スライス分割図", m_sliceFigure, "有効抵抗力図", m_rangeFigure, m_legend},
            ui::Column{ui::Row{m_condition, m_mode, ui::Stretch{}}, m_page, ui::Stretch{}},
        },
        ui::Row{m_print, m_word, m_cad, ui::Stretch{}, OkButton("閉じる"), CancelButton()},
    });
    SetResizable();
    // Both graphs take their scales from one rectangle, the slice figure's, so that their abscissae line up.
    m_sliceFigure.OnPaint([this](CDC& dc, const CRect& area) {
        InTwips(dc, [&](const auto& toTwips) {
            DrawSlice(dc, toTwips(TopOf(area, GraphHeight())), m_data.GetOutline(), FigureMode::Screen);
        });
    });
    m_rangeFigure.OnPaint([this](CDC& dc, const CRect& area) {
        InTwips(dc, [&](const auto& toTwips) {
            DrawKuihanni(dc, toTwips(TopOf(area, GraphHeight())), toTwips(area), m_data.GetOutline(),
                         m_data.GetResult(), FigureMode::Screen);
        });
    });
    m_legend.OnPaint([](CDC& dc, const CRect& area) {
        InTwips(dc, [&](const auto& toTwips) { DrawHanrei(dc, toTwips(area), FigureMode::Screen); });
    });
    m_condition.OnChange([this] { OnConditionChange(); });
}

void CTeikouDlg::SetData(const CTeikouData& data) {
    m_data.Copy(data);
    if (!isvalids(m_data.plannedFs)) {
        m_data.plannedFs = m_data.PlannedFsOfCase();
    }
}

ReportContent CTeikouDlg::GetReportContent() const {
    return {.title = kTitle, .tables = {m_page.GetResultTable()}, .drawings = {ResistanceDrawing(m_data)}};
}

bool CTeikouDlg::WriteCad(CGrpSave& cad, const SectionExtent& section) const {
    return WriteResistanceGraph(cad, m_data, section);
}

void CTeikouDlg::OnInitDialog() {
    m_caseSheet.Show(m_data.Context());
    ShowCalculationMode();
    m_page.SetFocus();
}

void CTeikouDlg::ShowCalculationMode() {
    const CCase& workingCase = *m_data.Context().workingCase;
    const bool hasMode = !workingCase.IsCalcBishopJanbu() && !workingCase.IsTansuiKeisanModeNow();
    const bool hasChoice = workingCase.GetQuake() == QuakeMode::NormalAndSeismic;
    m_condition.ShowWindow(hasMode && hasChoice);
    m_mode.SetWindowText("計算モード ： " + workingCase.GetQuakeSourceText(false));
    m_mode.ShowWindow(hasMode && !hasChoice);
}

// The layout may give the two figures any heights; the slice figure keeps to the height that the Ru graph has above
// the rows of the piles.
double CTeikouDlg::GraphHeight() const {
    return std::min(m_sliceFigure.GetClientRect().Height(), m_rangeFigure.GetClientRect().Height() - kPileRowsHeight);
}

void CTeikouDlg::InvalidateFigures() {
    m_sliceFigure.Invalidate();
    m_rangeFigure.Invalidate();
}

void CTeikouDlg::OnConditionChange() {
    // The results of one condition must never stand under the name of the other.
    if (!m_page.Calculate(m_condition.GetValue() == kSeismicChoice)) {
        m_condition.SetValue(m_data.seismic ? kSeismicChoice : 0);
    }
}

void CTeikouDlg::OnButtonCad() {
    if (CWnd* view = m_data.Context().view) {
        ui::RequestCadOutput(*this, *view, this);
    }
}

void CTeikouDlg::OnOK() {
    CloseWithWorkingCopy(*this);
}

void CTeikouDlg::OnDestroy() {
    m_data.DeleteTeikou();
    m_data.Context().InvalidateView();
}
