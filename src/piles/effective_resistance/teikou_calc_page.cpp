#include "piles/effective_resistance/teikou_calc_page.h"

#include "common/planned_fs.h"
#include "piles/effective_resistance/graph_scale.h"
#include "piles/effective_resistance/teikou_data.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/application.h"

namespace {

constexpr char kPlannedFsCaption[] = "計画安全率 p.Fs";
constexpr char kFsCaption[] = "安全率 Fs";
constexpr char kPrCaption[] = "必要抑止力 Pr";
constexpr char kPrCrossingCaption[] = "Prとなる X座標";
constexpr char kReducedPrCrossingCaption[] = "0.7Prとなる X座標";

ui::NumberFormat ResultFormat(UnitKind kind) {
    return {.decimals = CUnitFilter::ValidDigit(kind), .readOnly = true};
}

void ShowValue(ui::NumberField& field, double value, UnitKind kind) {
    field.SetValue(CUnitFilter::ToShown(CUnitFilter::RoundUnit(value, kind), kind));
}

}  // namespace

CTeikouCalcPage::CTeikouCalcPage(CTeikouData& data, ui::Handler onCalculated)
    : m_data(data),
      m_onCalculated(std::move(onCalculated)),
      m_plannedFs(PlannedFsFormat()),
      m_fs(ResultFormat(UnitKind::SafetyFactor)),
      m_pr(ResultFormat(UnitKind::RestrainingForce)),
      m_prX1(ResultFormat(UnitKind::X)),
      m_prX2(ResultFormat(UnitKind::X)),
      m_reducedPrX1(ResultFormat(UnitKind::X)),
      m_reducedPrX2(ResultFormat(UnitKind::X)) {
    SetLayout(ui::Column{
        ui::Group{"計算条件", ui::Row{kPlannedFsCaption, m_plannedFs, ui::Stretch{}, m_calculate}},
        ui::Group{"計算結果",
                  ui::Grid{
                      {kFsCaption, m_fs},
                      {kPrCaption, m_pr, ForceUnitCaption()},
                      {kPrCrossingCaption, m_prX1, "(m)"},
                      {"", m_prX2, "(m)"},
                      {kReducedPrCrossingCaption, m_reducedPrX1, "(m)"},
                      {"", m_reducedPrX2, "(m)"},
                  }},
    });
    Bind(m_plannedFs, data.plannedFs);
    m_calculate.OnClick([this] { Calculate(m_data.seismic); });
}

void CTeikouCalcPage::OnInitDialog() {
    Keisan();
}

bool CTeikouCalcPage::Calculate(bool seismic) {
    if (!UpdateGetData()) {
        return false;
    }
    m_data.seismic = seismic;
    Keisan();
    return true;
}

void CTeikouCalcPage::Keisan() {
    const CWaitCursor wait;
    m_data.Keisan();
    const ResistanceResult& result = m_data.GetResult();
    ShowValue(m_fs, result.fs, UnitKind::SafetyFactor);
    ShowValue(m_pr, result.pr.force, UnitKind::RestrainingForce);
    ShowValue(m_prX1, result.pr.x1, UnitKind::X);
    ShowValue(m_prX2, result.pr.x2, UnitKind::X);
    ShowValue(m_reducedPrX1, result.reducedPr.x1, UnitKind::X);
    ShowValue(m_reducedPrX2, result.reducedPr.x2, UnitKind::X);
    m_onCalculated();
}

ReportTable CTeikouCalcPage::GetResultTable() const {
    const auto both = [](const ui::NumberField& first, const ui::NumberField& second) {
        return TrimString(first.GetWindowText() + "\n" + second.GetWindowText());
    };
    return {.caption = "計算結果",
            .headings = {"計算モード", kPlannedFsCaption, kFsCaption, kPrCaption + ("\n" + ForceUnitCaption()),
                         kPrCrossingCaption + CString("\n(m)"), kReducedPrCrossingCaption + CString("\n(m)")},
            .rows = {{{m_data.seismic ? "地震時" : "常時"},
                      {CUnitFilter::ValidValStr(m_data.plannedFs, UnitKind::SafetyFactor)},
                      {m_fs.GetWindowText()},
                      {m_pr.GetWindowText()},
                      {both(m_prX1, m_prX2)},
                      {both(m_reducedPrX1, m_reducedPrX2)}}}};
}
