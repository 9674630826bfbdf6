#pragma once

#include "common/study_ui/study_page.h"
#include "piles/kick_up/haneage_base.h"

/// The page of a kick-up study: where the segment lies, its angle, its strength and a figure.
class CHaneageDlgBase : public CStudyPage {
protected:
    explicit CHaneageDlgBase(CHaneageBase& study);

    /// Lays the page out; call it once, in the constructor.
    void SetGroups(const ui::Item& place, const ui::Item& angle);

    void SetAngleMode(AngleMode mode);
    /// Enables the fields that the angle mode asks for.
    virtual void UpdateEnable() = 0;

    void OnInitDialog() override;

    KickUpConditions& m_conditions;

private:
    const CHaneageBase& m_study;
    ui::RadioGroup m_strength{"地層値", "逆算値", "指定1", "指定2"};
    ui::Canvas m_figure{{.width = 330, .height = 210}};
};

/// The page of a study that moves the pile head.
class CPileHeadPage : public CHaneageDlgBase {
protected:
    CPileHeadPage(CPileHeadStudy& study, const char* sweepTitle);

private:
    void UpdateEnable() override;

    ui::RadioGroup m_angleMode{"45°-φ/2", "角度指定"};
    ui::NumberField& m_angle;
};

namespace haneage_pages {

inline constexpr char kHeadElevation[] = "杭頭の標高";
inline constexpr char kHeadPosition[] = "杭頭の水平距離";

}  // namespace haneage_pages

/// The page "標高変化".
using CHaneageHyoukouDlg = PageOf<CPileHeadPage, CHaneageHyoukou, haneage_pages::kHeadElevation>;
/// The page "水平距離変化".
using CHaneageSuiheiDlg = PageOf<CPileHeadPage, CHaneageSuihei, haneage_pages::kHeadPosition>;

/// The page "角度変化".
class CHaneageKakudoDlg : public CHaneageDlgBase {
public:
    explicit CHaneageKakudoDlg(CHaneageKakudo& study);

private:
    void OnInitDialog() override;
    void UpdateEnable() override;

    ui::CheckBox m_fromStratum{"45°-φ/2"};
    ui::NumberField& m_start;
    ui::NumberField& m_end;
    ui::NumberField& m_pitch;
};
