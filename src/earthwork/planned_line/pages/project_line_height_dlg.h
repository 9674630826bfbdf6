#pragma once

#include "earthwork/planned_line/pages/height_sheet.h"
#include "earthwork/planned_line/pages/project_line_base_dlg.h"
#include "platform/ui/controls.h"

/// What the combined page tells about the case before the works.
struct ExistingCaseInfo {
    CString caseName;
    CString topography;
    CString slipSurface;
    CString waterLevel;
    CString start;  ///< The elevation at which the works start.
};

/// All conditions of a check on one page: the case before the works, the water level and the check elevations. It is
/// for a dialog that has no room for the tabs of CProjectLineMainDlg.
class CProjectLineHeightDlg : public CProjectLineBaseDlg {
public:
    /// `results` are the document's stored results, among which the case is chosen; they are borrowed like the data.
    CProjectLineHeightDlg(CProjectLineData& data, const CCalcResArray& results);

    void ControlInitialize() override;
    /// Reads the check elevations into the data.
    void GetData() { m_heights.GetSpreadHeight(); }

    /// Whether the two cases belong together.
    CheckVerdict CheckCaseRelation() const;
    /// Whether the stages can be calculated.
    CheckVerdict IsCheckData() const;

private:
    void SetCrossPointInfo();

    void OnButtonShapeGentikei();
    void OnRadioProjectWater();
    bool OnSheetKey(ui::Key key);

    const CCalcResArray& m_results;

    ui::Button m_chooseCase{"現地形のケース選択", [this] { OnButtonShapeGentikei(); }};
    std::vector<ExistingCaseInfo> m_informationRows;
    InputTable<ExistingCaseInfo> m_information;
    ui::RadioGroup m_waterSource{"現地形の水位線", "計画地形の水位線"};
    ui::Page m_waterGroup{ui::Group{"計算時・水位線選択", m_waterSource}};
    CHeightSheet m_heights;
};
