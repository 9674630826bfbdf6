#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "newmark/dialog/newmark_page_dlg.h"
#include "platform/ui/controls.h"

class CArcCase;
class CCase;
class CConditionList;

/// "地質定数の設定": the strength of each soil of the case's ground, the residual strength that it keeps at once when
/// the mass yields, whether that loss is considered, and the yield coefficients that the values on the page give.
/// Edited residual strengths reach the section's soils, and so every stratum of those soils, when the page is left or
/// the dialog closes, after the user has agreed to clear the results: of the search too, where the circular study
/// has one, as its circles' residual Ky were found with the old strengths.
class CNewmarkPage1Dlg : public CNewmarkPageDlg {
public:
    CNewmarkPage1Dlg(CNewmarkCommon& model, CConditionList& list, const CCase& analysisCase,
                     CArcCase* arcCase = nullptr);

    CString GetPageName() const override { return "地質定数の設定"; }
    bool CanLeave() override;
    bool CanClose() override;
    void OnActivate() override;

private:
    /// A soil of the case's ground.
    struct SoilRow {
        int index = -1;  ///< in the section's soils
        CString layerName;
        CString soilName;
        double cohesion = kNotSet;
        double phi = kNotSet;
        double residualCohesion = kNotSet;
        double residualPhi = kNotSet;
        bool operator==(const SoilRow&) const = default;
    };

    void OnInitDialog() override;
    /// The soils and the switch as the section and the model hold them.
    void Fill();
    void OnResidualSwitch();
    /// Ky of the model's mass with peak and with residual strength from the values on the page, which the section
    /// keeps as they were.
    void ShowPreview();
    /// Whether every residual strength that the switch needs is given.
    bool IsResidualComplete() const;
    bool IsChanged() const;
    /// Asks about clearing the results of changed inputs and stores them; false keeps the user on the page.
    bool StoreWithQuestion();
    void Store();
    std::vector<InputColumn<SoilRow>> Columns();

    CConditionList& m_list;
    const CCase& m_case;
    CArcCase* m_arcCase;
    std::vector<SoilRow> m_rows;
    std::vector<SoilRow> m_snapshot;
    bool m_residualSnapshot = false;

    ui::CheckBox m_residual{"即時強度低下(残留強度)を考慮する"};
    InputTable<SoilRow> m_soils;
    ui::NumberField m_peakKy{{.decimals = 3, .readOnly = true}};
    ui::NumberField m_residualKy{{.decimals = 3, .readOnly = true}};
};
