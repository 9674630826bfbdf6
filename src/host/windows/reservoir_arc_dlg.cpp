#include "host/windows/reservoir_arc_dlg.h"

#include "common/dialogs/search_progress.h"
#include "host/document/document.h"
#include "host/output/case_text.h"
#include "platform/calc/search/arc_set.h"
#include "platform/input/model/case.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"
#include "reservoir/dialogs/stage_text.h"

namespace {

using Row = ReservoirArcDlg::StageRow;

/// A value of the stage, rounded as the reservoir's sheets show it; "---" where the search found none.
InputColumn<Row> ValueColumn(CString heading, double CTansui::*value, UnitKind kind) {
    return ShownColumn<Row>(std::move(heading), [value, kind](const Row& row) {
        double shown = row.stage->*value;
        if (!isvalids(shown)) {
            return CString("---");
        }
        if (kind == UnitKind::RestrainingForce) {
            shown = CUnitFilter::ToShown(shown, kind);
        }
        return stage_text::Shown(shown, kind);
    });
}

std::vector<InputColumn<Row>> Columns() {
    const CString unit = stage_text::PrUnit();
    return {
        ShownColumn<Row>("区分", [](const Row& row) { return CString(row.falling ? "下降" : "上昇"); }),
        ValueColumn("湛水標高(m)", &CTansui::level, UnitKind::Elevation),
        ValueColumn("常時 最小Fs", &CTansui::fs, UnitKind::SafetyFactor),
        ValueColumn("常時 最大Pr " + unit, &CTansui::pr, UnitKind::RestrainingForce),
        ValueColumn("地震時 最小Fs", &CTansui::fsSeismic, UnitKind::SafetyFactor),
        ValueColumn("地震時 最大Pr " + unit, &CTansui::prSeismic, UnitKind::RestrainingForce),
    };
}

}  // namespace

ReservoirArcDlg::ReservoirArcDlg(Document& document, CCase& analysisCase, CWnd& view)
    : CDialog(nullptr, "湛水斜面計算（繰返し円弧）"),
      m_document(document),
      m_case(analysisCase),
      m_view(view),
      m_stages(Columns(), {.visibleRows = 12, .readOnly = true, .highlightRow = true}) {
    m_graphs.OnClick([this] { m_document.ReservoirArc().ShowTansuiZuDlg(); });
    SetLayout(ui::Column{
        m_stages,
        ui::Row{ui::Group{"表示する円弧", m_extreme}, ui::Stretch{}},
        ui::Row{m_conditions, m_calculate, m_graphs, m_cad, ui::Stretch{}, OkButton("閉じる")},
    });
    SetResizable();
    m_stages.Bind(m_rows);
    m_stages.OnFieldEntered([this](int, int) { ShowChosen(); });
    m_extreme.OnChange([this] { ShowChosen(); });
}

ReservoirArcDlg::~ReservoirArcDlg() {
    m_document.showReservoirArc = false;
    m_view.RedrawWindow();
}

void ReservoirArcDlg::OnInitDialog() {
    m_document.showReservoirArc = true;
    m_extreme.SetValue(0);
    ShowStages();
}

void ReservoirArcDlg::ShowStages() {
    m_rows.clear();
    const CTansuiData& model = m_document.ReservoirArc().Model();
    for (const bool falling : {false, true}) {
        if (const auto* stages = falling ? model.GetArrayDown() : model.GetArrayUp()) {
            for (std::size_t i = 0; i < stages->size(); ++i) {
                m_rows.push_back({(*stages)[i].get(), falling, static_cast<int>(i)});
            }
        }
    }
    m_stages.ShowRecords();
    const bool any = !m_rows.empty();
    m_graphs.EnableWindow(any);
    m_cad.EnableWindow(any);
    if (any) {
        m_stages.SetActiveRecord(0);
    }
    ShowChosen();
}

void ReservoirArcDlg::ShowChosen() {
    const int record = m_stages.GetActiveRecord();
    CTansuiArc& arc = m_document.ReservoirArc();
    if (record >= 0 && record < static_cast<int>(m_rows.size())) {
        const Row& row = m_rows[static_cast<std::size_t>(record)];
        arc.SetDrawWaterLevel(row.index, m_extreme.GetValue(), row.falling ? 1 : 0);
    } else {
        arc.SetDrawWaterLevel(-1, -1, 0);
    }
    m_view.RedrawWindow();
}

void ReservoirArcDlg::OnConditions() {
    if (m_document.ReservoirArc().ShowTansuiJoukenDlg() == IDOK) {
        m_document.SetModified();
        ShowStages();
    }
}

void ReservoirArcDlg::OnCalculate() {
    m_document.PrepareReservoirArc(m_case, &m_view);
    const CArcSetRadius circles(*m_case.search);
    bool done = false;
    {
        CSearchProgress progress(this);
        done = m_document.ReservoirArc().Keisan(circles, progress.Control());
    }
    m_document.SetModified();
    ShowStages();
    if (!done) {
        ui::MessageBox("条件が不足しています。");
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

bool ReservoirArcDlg::WriteCad(CGrpSave& cad, const SectionExtent& section) const {
    m_document.ReservoirArc().DXFSave(cad, section);
    return true;
}
