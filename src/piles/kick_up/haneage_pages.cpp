#include "piles/kick_up/haneage_pages.h"

#include "piles/kick_up/haneage_figure.h"
#include "piles/pile_site/pile_fields.h"

namespace {

constexpr char kAngleTitle[] = "水平からのはね上げ角度";

}  // namespace

CHaneageDlgBase::CHaneageDlgBase(CHaneageBase& study)
    : CStudyPage(study), m_conditions(study.conditions), m_study(study) {
    Bind(m_strength, m_conditions.rule.strength);
    m_figure.OnPaint([this](CDC& dc, const CRect& area) {
        DrawHaneageFigure(dc, area, m_study.GetConstruction(), m_conditions.rule.angleMode);
    });
}

void CHaneageDlgBase::SetGroups(const ui::Item& place, const ui::Item& angle) {
    SetConditionLayout(ui::Row{place, angle, ui::Group{"はね上げ部分のすべり面強度", m_strength}, m_figure});
}

void CHaneageDlgBase::SetAngleMode(AngleMode mode) {
    m_conditions.rule.angleMode = mode;
    UpdateEnable();
    m_figure.Invalidate();
}

void CHaneageDlgBase::OnInitDialog() {
    for (int index = 0; index < m_strength.GetCount(); ++index) {
        const StrengthType type = ChangeHaneageKyoudo(static_cast<KickUpStrength>(index));
        m_strength[index].EnableWindow(IsStrengthAvailable(type, m_study.Context()));
    }
    if (!IsStrengthAvailable(ChangeHaneageKyoudo(m_conditions.rule.strength), m_study.Context())) {
        m_conditions.rule.strength = KickUpStrength::Stratum;
        UpdateSetData();
    }
    UpdateEnable();
}

CPileHeadPage::CPileHeadPage(CPileHeadStudy& study, const char* sweepTitle)
    : CHaneageDlgBase(study), m_angle(Field(m_conditions.rule.angle, kPileAngleField.format)) {
    Bind(m_angleMode, m_conditions.rule.angleMode);
    m_angleMode.OnChange([this] { SetAngleMode(static_cast<AngleMode>(m_angleMode.GetValue())); });

    Sweep& sweep = m_conditions.sweep;
    SetGroups(ui::Group{sweepTitle, ui::Grid{FieldRow("開始", sweep.start, kCoordinateField),
                                             FieldRow("終了", sweep.end, kCoordinateField),
                                             FieldRow("ピッチ", sweep.pitch, kPilePitchField)}},
              ui::Group{kAngleTitle, m_angleMode[0], ui::Indent{"φは地層値を使用"}, m_angleMode[1],
                        ui::Indent{ui::Row{"θ =", m_angle, "(°)"}}});
}

void CPileHeadPage::UpdateEnable() {
    m_angle.EnableWindow(m_conditions.rule.IsAngleGiven());
}

CHaneageKakudoDlg::CHaneageKakudoDlg(CHaneageKakudo& study)
    : CHaneageDlgBase(study),
      m_start(Field(m_conditions.sweep.start, kPileAngleField.format)),
      m_end(Field(m_conditions.sweep.end, kPileAngleField.format)),
      m_pitch(Field(m_conditions.sweep.pitch, kPileAnglePitchField.format)) {
    m_fromStratum.OnChange(
        [this] { SetAngleMode(m_fromStratum.GetValue() ? AngleMode::FromStratum : AngleMode::Given); });

    SetGroups(ui::Group{"はね上げ開始位置", ui::Grid{FieldRow("X =", m_conditions.start.x, kCoordinateField)}},
              ui::Group{kAngleTitle, m_fromStratum,
                        ui::Grid{{"開始", m_start, "(°)"}, {"終了", m_end, "(°)"}, {"ピッチ", m_pitch, "(°)"}}});
}

void CHaneageKakudoDlg::OnInitDialog() {
    m_fromStratum.SetValue(!m_conditions.rule.IsAngleGiven());
    CHaneageDlgBase::OnInitDialog();
}

void CHaneageKakudoDlg::UpdateEnable() {
    for (ui::NumberField* field : {&m_start, &m_end, &m_pitch}) {
        field->EnableWindow(m_conditions.rule.IsAngleGiven());
    }
}
