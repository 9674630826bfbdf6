#pragma once

#include "common/study_ui/study_page.h"
#include "piles/groundwater_lowering/tika_suii_base.h"

/// What both pages of the groundwater lowering have: the range of the changes, and a figure.
class CTikaSuiiPageDlg : public CStudyPage {
protected:
    explicit CTikaSuiiPageDlg(CTikaSuiiBase& study);

    ui::Item RangeGroup();

    ui::Canvas m_figure{{.width = 330, .height = 190}};

private:
    TikaSuiiConditions& m_conditions;
};

/// The page "平行水位変化".
class CTikaSuiiHeikouPage : public CTikaSuiiPageDlg {
public:
    explicit CTikaSuiiHeikouPage(CTikaSuiiHeikou& study);
};

/// The page "くさび水位変化". The user gives the x of the wedge's two points; their y is that of the water line.
class CTikaSuiiKusabiPage : public CTikaSuiiPageDlg {
public:
    explicit CTikaSuiiKusabiPage(CTikaSuiiKusabi& study);

    bool UpdateGetData() override;

private:
    ui::Row PointRow(const char* caption, CDPoint& point, ui::NumberField& yField);
    void PlacePointsOnWater();

    void OnInitDialog() override;
    void OnContinuationChange();

    CTikaSuiiKusabi& m_study;
    // The y fields are not bound: a point that was read back rounded would put a kink into the line.
    ui::NumberField m_limitY{kCoordinateField.format};
    ui::NumberField m_changePointY{kCoordinateField.format};
    ui::RadioGroup m_continuation{"平行", "延長"};
};
