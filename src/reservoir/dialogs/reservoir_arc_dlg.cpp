#include "reservoir/dialogs/reservoir_arc_dlg.h"

#include "common/dialogs/search_progress.h"
#include "common/fault_text.h"
#include "platform/calc/search/arc_set.h"
#include "platform/input/model/case.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"
#include "reservoir/arc/tansui_arc.h"
#include "reservoir/dialogs/stage_text.h"
#include "reservoir/dialogs/tansui_report.h"

namespace {

using Row = ReservoirArcDlg::StageRow;

/// A value of the stage, rounded as the reservoir's sheets show it; "---" where the search found none.
InputColumn<Row> ValueColumn(CString heading, double CTansui::*value, UnitKind kind) {
    return ShownColumn<Row>(std::move(heading), [value, kind](const Row& row) {
        const double shown = row.stage->*value;
        if (!isvalids(shown)) {
            return CString("---");
        }
        return stage_text::Shown(shown, kind);
    });
}

std::vector<InputColumn<Row>> Columns() {
    const CString unit = stage_text::PrUnit();
    return {
        CheckColumn("詳細印刷", &Row::print),
        ShownColumn<Row>("区分", [](const Row& row) { return CString(row.falling ? "下降" : "上昇"); }),
        ValueColumn("湛水標高(m)", &CTansui::level, UnitKind::Elevation),
        ValueColumn("常時 最小Fs", &CTansui::fs, UnitKind::SafetyFactor),
        ValueColumn("常時 最大Pr " + unit, &CTansui::pr, UnitKind::RestrainingForce),
        ValueColumn("地震時 最小Fs", &CTansui::fsSeismic, UnitKind::SafetyFactor),
        ValueColumn("地震時 最大Pr " + unit, &CTansui::prSeismic, UnitKind::RestrainingForce),
    };
}

}  // namespace

ReservoirArcDlg::ReservoirArcDlg(CTansuiArc& arc, CCase& analysisCase, CWnd& view, ReservoirArcSite site)
    : CDialog(nullptr, "湛水斜面計算（繰返し円弧）"),
      m_arc(arc),
      m_site(std::move(site)),
      m_case(analysisCase),
      m_view(view),
      m_stages(Columns(), {.visibleRows = 12, .highlightRow = true}) {
    m_graphs.OnClick([this] { m_arc.ShowTansuiZuDlg(); });
    SetLayout(ui::Column{
        m_stages,
        ui::Row{ui::Group{"表示する円弧", m_extreme}, m_items.Layout(), ui::Stretch{}},
        ui::Row{m_conditions, m_calculate, m_graphs, m_cad, m_print, m_word, ui::Stretch{}, OkButton("閉じる")},
    });
    SetResizable();
    m_stages.Bind(m_rows);
    m_stages.OnFieldEntered([this](int, int) { ShowChosen(); });
    m_extreme.OnChange([this] { ShowChosen(); });
}

ReservoirArcDlg::~ReservoirArcDlg() {
    m_site.show(false);
    m_view.RedrawWindow();
}

void ReservoirArcDlg::OnInitDialog() {
    m_site.show(true);
    m_extreme.SetValue(0);
    m_items.Show(m_arc.Model());
    ShowStages();
}

void ReservoirArcDlg::ShowStages() {
    m_rows.clear();
    const CTansuiData& model = m_arc.Model();
    for (const bool falling : {false, true}) {
        if (const auto* stages = falling ? model.GetArrayDown() : model.GetArrayUp()) {
            for (std::size_t i = 0; i < stages->size(); ++i) {
                CTansui* stage = (*stages)[i].get();
                m_rows.push_back({stage->print != 0, stage, falling, static_cast<int>(i)});
            }
        }
    }
    m_stages.ShowRecords();
    const bool any = !m_rows.empty();
    for (ui::Button* button : {&m_graphs, &m_cad, &m_print, &m_word}) {
        button->EnableWindow(any);
    }
    if (any) {
        m_stages.SetActiveRecord(0);
    }
    ShowChosen();
}

void ReservoirArcDlg::ShowChosen() {
    const int record = m_stages.GetActiveRecord();
    CTansuiArc& arc = m_arc;
    if (record >= 0 && record < static_cast<int>(m_rows.size())) {
        const Row& row = m_rows[static_cast<std::size_t>(record)];
        arc.SetDrawWaterLevel(row.index, m_extreme.GetValue(), row.falling ? 1 : 0);
    } else {
        arc.SetDrawWaterLevel(-1, -1, 0);
    }
    m_view.RedrawWindow();
}

void ReservoirArcDlg::OnConditions() {
    if (m_arc.ShowTansuiJoukenDlg() == IDOK) {
        m_site.modified();
        ShowStages();
    }
}

void ReservoirArcDlg::OnCalculate() {
    m_site.prepare();
    const CArcSetRadius circles(*m_case.search);
    bool done = false;
    {
        CSearchProgress progress(this);
        done = m_arc.Keisan(circles, progress.Control(), [&](bool falling, int stage, int count) {
            progress.SetPrefix(Format("湛水段階 %d / %d（%s）", stage, count, falling ? "下降時" : "上昇時"));
        });
    }
    // The run brings the section to the front to show each stage; the stages window comes back over it.
    BringWindowToTop();
    m_site.modified();
    ShowStages();
    if (!done) {
        switch (m_arc.LastRefusal()) {
            case CTansuiArc::Refusal::Correction: ui::MessageBox("逆算安全率から補正係数を求められません。"); break;
            case CTansuiArc::Refusal::Stopped: break;
            default: ui::MessageBox("条件が不足しています。"); break;
        }
        return;
    }
    // A stage whose search could not run says why, for the first such stage.
    for (const Row& row : m_rows) {
        if (row.stage->mesh && row.stage->mesh->fault != CalcFault::None) {
            ui::MessageBox(Format("湛水標高 %.3f m の安全率を計算できません。\n", row.stage->level) +
                           FaultText(row.stage->mesh->fault));
            return;
        }
    }
}

void ReservoirArcDlg::OnCad() {
    ui::RequestCadOutput(*this, m_view, this);
}

const CCase& ReservoirArcDlg::SectionCase() const {
    m_sectionCase = m_case;
    m_sectionCase.SetRepSlideFace(m_arc.ShownCircle());
    return m_sectionCase;
}

bool ReservoirArcDlg::WriteCad(CGrpSave& cad, const SectionExtent& section) const {
    m_arc.DXFSave(cad, section);
    return true;
}

void ReservoirArcDlg::OnReport(ui::ReportOutput output) {
    const auto ticked = std::ranges::count_if(m_rows, &Row::print);
    if (output == ui::ReportOutput::Word && ticked > kMaxWordStages) {
        ui::MessageBox("Word出力では詳細印刷できる標高は20個までです。");
        return;
    }
    CTansuiData& model = m_arc.Model();
    m_items.Store(model);
    for (const Row& row : m_rows) {
        row.stage->print = row.print ? 1 : 0;
    }
    m_site.report(output, *this);
}

ReportContent ReservoirArcDlg::GetReportContent() const {
    CTansuiArc& arc = m_arc;
    arc.Model().prUnitText = stage_text::PrUnit();
    ReportContent content = TansuiReportContent(
        arc.Model(),
        {.title = "湛水斜面計算（繰返し円弧）",
         .extremes = true,
         .slipSurfaceOf = [&arc](const CTansui& stage, bool falling, int index) -> std::optional<StageSlipSurface> {
             std::optional<CSpSlideFace> circle = arc.ExtremeCircle(stage, 0);
             if (!circle) {
                 return std::nullopt;
             }
             return StageSlipSurface{arc.StageCase(index, falling), std::move(circle)};
         },
         .drawGraphs =
             [&arc](CDC* fsDc, const CRect& fsRect, CDC* prDc, const CRect& prRect, CDC* legendDc,
                    const CRect& legendRect,
                    int style) { arc.DrawTansuiGraph(fsDc, fsRect, prDc, prRect, legendDc, legendRect, style); }});
    content.reportedCase = arc.ReportedCase();
    return content;
}
