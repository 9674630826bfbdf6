#pragma once

#include "common/study_ui/study_page.h"
#include "piles/pile_range/kuihani_data.h"

/// The page of one pile-range study: the sweep, the diameter and a figure.
class CKuihaniDlgBase : public CStudyPage {
protected:
    CKuihaniDlgBase(CKuihaniBase& study, const char* startCaption, const char* endCaption);

private:
    void OnInitDialog() override { ShowDiameterOption(); }
    void ShowDiameterOption();

    ui::CheckBox m_considersDiameter{"杭径を考慮する"};
    ui::NumberField& m_diameter;
    ui::Canvas m_figure{{.width = 330, .height = 210}};
};

namespace kuihani_pages {

inline constexpr char kStartX[] = "開始距離";
inline constexpr char kEndX[] = "終了距離";
inline constexpr char kStartY[] = "開始標高";
inline constexpr char kEndY[] = "終了標高";

}  // namespace kuihani_pages

/// The page "水平距離変化".
using CKuihaniXDlg = PageOf<CKuihaniDlgBase, CKuihaniX, kuihani_pages::kStartX, kuihani_pages::kEndX>;
/// The page "標高変化".
using CKuihaniYDlg = PageOf<CKuihaniDlgBase, CKuihaniY, kuihani_pages::kStartY, kuihani_pages::kEndY>;

/// All conditions of the pile range: a tab for each study, and the three checks.
class CKuihaniCondDlg : public CStudyPage {
public:
    explicit CKuihaniCondDlg(CKuihaniData& data);

    /// Checks and reads the shown study's page too. The other one was read when the user left it.
    bool UpdateGetData() override;
    void SetFocus() override { SweepPage().SetFocus(); }

    /// The pile positions and how the faces are built. The planned safety factors are printed with the results.
    ReportTable GetReportTable() const;

private:
    /// The two fields of a check's planned safety factors.
    struct PlannedFsFields {
        ui::NumberField& normal;
        ui::NumberField& seismic;

        ui::Grid Layout() const;
        /// Enables those whose condition the case has, or neither.
        void Enable(const CCase& analysisCase, bool enable = true) const;
    };

    PlannedFsFields MakePlannedFsFields(ConditionPair& plannedFs);
    CKuihaniDlgBase& SweepPage();

    void OnInitDialog() override;
    void UpdateEnable();
    void OnSelchangeTab();
    /// Takes back, with the reason, the choice of a strength that the case does not have.
    void RefuseIfMissing(ui::ComboBox& choice, StrengthType type);

    CKuihaniData& m_data;

    ui::Tabs m_tabs;
    CKuihaniXDlg m_byPosition{m_data.byPosition};
    CKuihaniYDlg m_byElevation{m_data.byElevation};

    ui::RadioGroup m_angleMode{"θ= 45°-φ/2    (φは地層値)", "直接指定"};
    ui::NumberField& m_kickUpAngle;
    ui::ComboBox m_kickUpStrength{"地層値", "逆算値", "指定１", "指定２"};
    PlannedFsFields m_kickUpFs = MakePlannedFsFields(m_data.checks.kickUpPlannedFs);

    ui::NumberField& m_lowerAngle;
    ui::ComboBox m_lowerStrength{"地層値(C=0)", "逆算値(C=0)", "地層値", "逆算値", "指定１", "指定２"};
    PlannedFsFields m_lowerFs = MakePlannedFsFields(m_data.checks.lowerPlannedFs);

    ui::CheckBox m_showsSoilAbove{"杭上方土塊の必要抑止力を計算する"};
    ui::Label m_soilAboveFsTitle{"計画安全率"};
    PlannedFsFields m_soilAboveFs = MakePlannedFsFields(m_data.checks.soilAbovePlannedFs);
};
