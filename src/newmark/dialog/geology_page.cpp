/*
 * Edits the residual strengths of the soils and previews the yield coefficients that they give.
 * Fill copies the soils and the switch into the page and keeps a snapshot of both, and edits touch
 * only these copies. ShowPreview lends them to the section's soils for one calculation, while
 * StoreWithQuestion, run on leaving and on closing, clears the results and has Store write them
 * for good. IsChanged compares with the snapshot, so both Fill and Store renew it.
 */
#include "newmark/dialog/geology_page.h"

#include <cmath>
#include <set>

#include "newmark/model/newmark_common.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/ui/prompts.h"

namespace {

constexpr COLORREF kShownBack = RGB(0xFF, 0xFF, 0xC0);

/// A yield coefficient beyond this is no coefficient that a record reaches.
constexpr double kLargestShownKy = 100.0;

// Rounds to three decimals, so 0.15349 shows as 0.153, while 250 or an invalid value gives
// kNotSet.
double ShownKy(double ky) {
    return isvalids(ky) && std::abs(ky) <= kLargestShownKy ? RoundValue(ky, 3) : kNotSet;
}

}  // namespace

std::vector<InputColumn<CNewmarkPage1Dlg::SoilRow>> CNewmarkPage1Dlg::Columns() {
    const ui::SheetColumn shown{.backColor = kShownBack};
    // The switch is read each time the condition is evaluated, not once when the columns are
    // built, so the two residual columns follow it.
    const auto residualOn = [this](const SoilRow&) { return m_residual.GetValue(); };
    // The peak strength is the section's own, which every case shares: the page shows it and never writes it.
    return {
        ShownColumn<SoilRow>("名称", &SoilRow::layerName, shown),
        ShownColumn<SoilRow>("土質名", &SoilRow::soilName, shown),
        NumberColumn("粘着力\nc (kN/m2)", &SoilRow::cohesion, AnyNumber(2), shown).LockedWhen([](const SoilRow&) {
            return true;
        }),
        NumberColumn("内部摩擦角\nφ (度)", &SoilRow::phi, AnyNumber(2), shown).LockedWhen([](const SoilRow&) {
            return true;
        }),
        NumberColumn("残留粘着力\ncr (kN/m2)", &SoilRow::residualCohesion, {.decimals = 2, .min = 0, .max = 9999.99})
            .AppliesWhen(residualOn),
        NumberColumn("残留内部摩擦角\nφr (度)", &SoilRow::residualPhi, {.decimals = 2, .min = 0, .max = 89.99})
            .AppliesWhen(residualOn),
    };
}

CNewmarkPage1Dlg::CNewmarkPage1Dlg(CNewmarkCommon& model, CConditionList& list, const CCase& analysisCase,
                                   CArcCase* arcCase)
    : CNewmarkPageDlg(model),
      m_list(list),
      m_case(analysisCase),
      m_arcCase(arcCase),
      m_soils(Columns(), {.visibleRows = 8}) {
    SetLayout(ui::Column{
        m_residual,
        m_soils,
        ui::Group{"降伏震度", ui::Grid{{"ピーク強度 Ky =", m_peakKy}, {"残留強度 Ky =", m_residualKy}}},
    });
    m_residual.OnChange([this] { OnResidualSwitch(); });
    m_soils.OnRecordsEdited([this] { ShowPreview(); });
}

void CNewmarkPage1Dlg::OnInitDialog() {
    Fill();
}

void CNewmarkPage1Dlg::OnActivate() {
    Fill();
}

void CNewmarkPage1Dlg::Fill() {
    m_rows.clear();
    if (const CSpTopograph* ground = m_case.GetActiveTopograph(m_list)) {
        std::set<int> listed;
        for (const CSpStratum& stratum : ground->GetPolyArray()) {
            const int index = stratum.GetPropIndex();
            // Strata that share a soil give one row, at its first appearance, and a negative index
            // gives none: indices 2, -1, 0, 2 make rows for 2 and 0. ShowPreview relies on each
            // soil having a single row.
            if (index < 0 || !listed.insert(index).second) {
                continue;
            }
            const CStratumProp& soil = m_list.GetStratumProp(index);
            m_rows.push_back({index, soil.layerName, soil.soilName, soil.cohesion, soil.phi, soil.residualCohesion,
                              soil.residualPhi});
        }
    }
    m_snapshot = m_rows;
    m_residual.SetValue(m_model.residual);
    m_residualSnapshot = m_model.residual;
    m_soils.Bind(m_rows);
    ShowPreview();
}

void CNewmarkPage1Dlg::OnResidualSwitch() {
    // The switch decides whether the residual columns apply, so the records are shown anew.
    m_soils.ShowRecords();
    ShowPreview();
}

void CNewmarkPage1Dlg::ShowPreview() {
    const bool withResidual = m_residual.GetValue() && IsResidualComplete();
    // The page's values stand in the soils for the moment, and are put back at once.
    std::vector<CStratumProp> kept;
    if (withResidual) {
        for (const SoilRow& row : m_rows) {
            CStratumProp& soil = m_list.GetStratumProp(row.index);
            // kept[i] belongs to m_rows[i]. A second row for the same soil would save the lent
            // values as if they were the soil's own, and the restoring loop would then leave them
            // in the section.
            kept.push_back(soil);
            soil.residualCohesion = row.residualCohesion;
            soil.residualPhi = row.residualPhi;
        }
    }
    // The model has to be asked between the lending and the restoring, while the page's values
    // stand in the soils. Where those values are not needed or incomplete, it is asked without
    // residual strength and the soils are not touched.
    const YieldCoefficients ky = m_model.GetYieldCoefficients(withResidual);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        m_list.GetStratumProp(m_rows[i].index) = kept[i];
    }
    m_peakKy.SetValue(ShownKy(ky.peak));
    m_residualKy.SetValue(ShownKy(ky.residual));
}

bool CNewmarkPage1Dlg::IsResidualComplete() const {
    // With the switch off no residual value is needed, so gaps in the table do not block leaving.
    if (!m_residual.GetValue()) {
        return true;
    }
    // The soils' residual strengths count for nothing where the slip surface takes a strength of its own.
    if (!m_model.HasResidualStrength()) {
        return false;
    }
    for (const SoilRow& row : m_rows) {
        if (!AllSet(row.residualCohesion, row.residualPhi)) {
            return false;
        }
    }
    return true;
}

bool CNewmarkPage1Dlg::IsChanged() const {
    return m_rows != m_snapshot || m_residual.GetValue() != m_residualSnapshot;
}

void CNewmarkPage1Dlg::Store() {
    m_model.residual = m_residual.GetValue();
    for (const SoilRow& row : m_rows) {
        CStratumProp& soil = m_list.GetStratumProp(row.index);
        soil.residualCohesion = row.residualCohesion;
        soil.residualPhi = row.residualPhi;
    }
    // From here on the stored values count as unchanged, so leaving the page and then closing the
    // dialog does not ask twice.
    m_snapshot = m_rows;
    m_residualSnapshot = m_model.residual;
}

bool CNewmarkPage1Dlg::StoreWithQuestion() {
    if (!IsChanged()) {
        return true;
    }
    const bool search = m_case.IsRepeatCaseSetting();
    if (ui::MessageBox(search ? "地層属性が変更されています。繰り返し円弧計算以降の結果をクリアしますか？"
                              : "地層属性が変更されています。ニューマーク法計算結果をクリアしますか？",
                       {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question}) != IDOK) {
        // The page shows the stored values again; nothing is marked changed.
        Fill();
        return false;
    }
    // The circles are cleared only where the case has a search and the caller gave an arc case;
    // otherwise the Newmark results alone go.
    if (search && m_arcCase != nullptr) {
        m_arcCase->ClearOldResult();
    }
    m_model.ClearCurrentResult(-1);
    m_model.ModifiedNM(CNewmarkCommon::Page::Geology, true);
    Store();
    m_changed = true;
    return true;
}

bool CNewmarkPage1Dlg::CanLeave() {
    if (!IsResidualComplete()) {
        ui::MessageBox("残留強度の値が設定されていません。");
        return false;
    }
    // The base class is asked only once the edits are stored or found unchanged.
    return StoreWithQuestion() && CNewmarkPageDlg::CanLeave();
}

bool CNewmarkPage1Dlg::CanClose() {
    // Missing values block leaving the page, but closing only asks about them; OK then goes on to
    // the question about changed values.
    if (!IsResidualComplete()) {
        if (ui::MessageBox("残留強度の値が設定されていません。このまま終了しますか？",
                           {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question}) != IDOK) {
            return false;
        }
    }
    // Valid edits are stored on closing as well, after the same question.
    return StoreWithQuestion();
}
