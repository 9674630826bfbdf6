#include "piles/groundwater_lowering/tika_suii_pages.h"

#include "piles/groundwater_lowering/tika_suii_figure.h"

CTikaSuiiPageDlg::CTikaSuiiPageDlg(CTikaSuiiBase& study) : CStudyPage(study), m_conditions(study.conditions) {
    m_figure.OnPaint([this](CDC& dc, const CRect& area) { DrawTikaSuiiFigure(dc, area, m_conditions.wedge); });
}

ui::Item CTikaSuiiPageDlg::RangeGroup() {
    constexpr FieldStyle kDistanceField{{.min = 0.0, .max = 999.999}};
    WaterLevelRange& range = m_conditions.range;
    return ui::Group{"現水位より", ui::Grid{
                                       FieldRow("上へ", range.up, kDistanceField),
                                       FieldRow("下へ", range.down, kDistanceField),
                                       FieldRow("ピッチ", range.pitch, kCoordinateField),
                                   }};
}

CTikaSuiiHeikouPage::CTikaSuiiHeikouPage(CTikaSuiiHeikou& study) : CTikaSuiiPageDlg(study) {
    SetConditionLayout(ui::Row{RangeGroup(), ui::Stretch{}, m_figure});
}

CTikaSuiiKusabiPage::CTikaSuiiKusabiPage(CTikaSuiiKusabi& study) : CTikaSuiiPageDlg(study), m_study(study) {
    WaterWedge& wedge = study.Wedge();
    SetConditionLayout(ui::Row{
        ui::Column{
            ui::Group{"くさびの位置", ui::Grid{PointRow("影響限界点", wedge.influenceLimit, m_limitY),
                                               PointRow("水位変化点", wedge.changePoint, m_changePointY)}},
            ui::Row{RangeGroup(), ui::Group{"水位変化点以降を", m_continuation}},
        },
        ui::Stretch{},
        m_figure,
    });
    Bind(m_continuation, wedge.continuation);
    m_continuation.OnChange([this] { OnContinuationChange(); });
}

ui::Row CTikaSuiiKusabiPage::PointRow(const char* caption, CDPoint& point, ui::NumberField& yField) {
    ui::NumberField& xField = Field(point.x, kCoordinateField.format);
    xField.OnKillFocus([this] { UpdateGetData(); });
    yField.SetReadOnly();
    return {caption, "X =", xField, "(m)", "Y =", yField, "(m)"};
}

bool CTikaSuiiKusabiPage::UpdateGetData() {
    if (!CTikaSuiiPageDlg::UpdateGetData()) {
        return false;
    }
    PlacePointsOnWater();
    return true;
}

void CTikaSuiiKusabiPage::PlacePointsOnWater() {
    const auto place = [this](CDPoint& point, ui::NumberField& yField) {
        point.y = m_study.GetWaterY(point.x);
        yField.SetValue(point.y);
    };
    place(m_study.Wedge().influenceLimit, m_limitY);
    place(m_study.Wedge().changePoint, m_changePointY);
}

void CTikaSuiiKusabiPage::OnInitDialog() {
    PlacePointsOnWater();
}

void CTikaSuiiKusabiPage::OnContinuationChange() {
    m_study.Wedge().continuation = static_cast<WedgeContinuation>(m_continuation.GetValue());
    m_figure.Invalidate();
}
