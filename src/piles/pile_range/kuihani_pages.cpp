#include "piles/pile_range/kuihani_pages.h"

#include "common/planned_fs.h"
#include "piles/pile_range/kuihani_figure.h"
#include "piles/pile_site/pile_fields.h"
#include "piles/pile_site/strength_report.h"
#include "platform/input/model/case.h"
#include "platform/ui/prompts.h"

namespace {

constexpr ui::NumberFormat kDiameterFormat{.decimals = 1, .min = 0.0, .max = 99999.9};

constexpr char kKickUpStrengthCaption[] = "はね上げ部の強度";
constexpr char kLowerAngleCaption[] = "杭下方すべり角度";
constexpr char kLowerStrengthCaption[] = "新規すべり面部の強度";

const char* MissingStrengthMessage(StrengthType type) {
    switch (type) {
        case StrengthType::Specified1: return "指定値１が設定されていないため選択できません。";
        case StrengthType::Specified2: return "指定値２が設定されていないため選択できません。";
        default: return "このｹｰｽには逆算値が登録されていないため選択できません。";
    }
}

}  // namespace

CKuihaniDlgBase::CKuihaniDlgBase(CKuihaniBase& study, const char* startCaption, const char* endCaption)
    : m_diameter(Field(study.conditions.diameter, kDiameterFormat)) {
    Bind(m_considersDiameter, study.conditions.considersDiameter);
    m_considersDiameter.OnChange([this] { ShowDiameterOption(); });
    m_figure.OnPaint([this, axis = study.GetAxis()](CDC& dc, const CRect& area) {
        DrawKuihaniFigure(dc, area, axis, m_considersDiameter.GetValue());
    });

    Sweep& sweep = study.conditions.sweep;
    SetConditionLayout(ui::Row{
        ui::Group{"杭位置",
                  ui::Grid{FieldRow(startCaption, sweep.start, kCoordinateField),
                           FieldRow(endCaption, sweep.end, kCoordinateField),
                           FieldRow("ピッチ", sweep.pitch, kPilePitchField)},
                  m_considersDiameter, ui::Indent{ui::Row{"杭径", "D =", m_diameter, "(mm)"}}},
        m_figure,
    });
}

void CKuihaniDlgBase::ShowDiameterOption() {
    m_diameter.EnableWindow(m_considersDiameter.GetValue());
    m_figure.Invalidate();
}

ui::Grid CKuihaniCondDlg::PlannedFsFields::Layout() const {
    return {{"常時 p.Fs =", normal}, {"地震時 p.Fs =", seismic}};
}

void CKuihaniCondDlg::PlannedFsFields::Enable(const CCase& analysisCase, bool enable) const {
    normal.EnableWindow(enable && analysisCase.HasNormalCondition());
    seismic.EnableWindow(enable && analysisCase.HasSeismicCondition());
}

CKuihaniCondDlg::CKuihaniCondDlg(CKuihaniData& data)
    : m_data(data),
      m_kickUpAngle(Field(data.checks.kickUp.angle, kPileAngleField.format)),
      m_lowerAngle(Field(data.checks.lower.angle, kPileAngleField.format)) {
    m_tabs.AddPage(" 水平距離変化 ", m_byPosition);
    m_tabs.AddPage(" 標高変化 ", m_byElevation);
    SetLayout(ui::Column{
        m_tabs,
        ui::Row{
            ui::Group{"杭はね上げすべり", m_angleMode[0], ui::Row{m_angleMode[1], "θ =", m_kickUpAngle, "(°)"},
                      ui::Row{kKickUpStrengthCaption, m_kickUpStrength}, "計画安全率", ui::Indent{m_kickUpFs.Layout()}},
            ui::Group{"杭下方すべり", ui::Row{kLowerAngleCaption, "θ =", m_lowerAngle, "(°)"},
                      ui::Row{kLowerStrengthCaption, m_lowerStrength}, "計画安全率", ui::Indent{m_lowerFs.Layout()}},
            ui::Group{"杭上方土塊の必要抑止力", m_showsSoilAbove, m_soilAboveFsTitle,
                      ui::Indent{m_soilAboveFs.Layout()}},
        },
    });

    Bind(m_angleMode, data.checks.kickUp.angleMode);
    Bind(m_kickUpStrength, data.checks.kickUp.strength);
    Bind(m_lowerStrength, data.checks.lower.strength);
    Bind(m_showsSoilAbove, data.checks.showsSoilAbove);

    m_tabs.OnChange([this] { OnSelchangeTab(); });
    m_angleMode.OnChange([this] { UpdateEnable(); });
    m_showsSoilAbove.OnChange([this] { UpdateEnable(); });
    m_kickUpStrength.OnChange([this] {
        RefuseIfMissing(m_kickUpStrength,
                        ChangeHaneageKyoudo(static_cast<KickUpStrength>(m_kickUpStrength.GetValue())));
    });
    m_lowerStrength.OnChange([this] {
        RefuseIfMissing(m_lowerStrength, ChangeKahouKyoudo(static_cast<LowerStrength>(m_lowerStrength.GetValue())));
    });
}

bool CKuihaniCondDlg::UpdateGetData() {
    return SweepPage().UpdateGetData() && CStudyPage::UpdateGetData();
}

ReportTable CKuihaniCondDlg::GetReportTable() const {
    const auto inDegrees = [](const ui::NumberField& field) { return "θ = " + field.GetWindowText() + " (°)"; };
    ReportTable table =
        m_data.selectedSweep == PileAxis::X ? m_byPosition.GetConditionTable() : m_byElevation.GetConditionTable();
    table.caption = "杭位置とすべり面の条件";
    const auto addRow = [&table](CString name, CString value) { table.rows.push_back({{name}, {value}}); };

    addRow("はね上げ角度", m_data.checks.kickUp.IsAngleGiven() ? inDegrees(m_kickUpAngle) : "θ = 45°-φ/2");
    addRow(kKickUpStrengthCaption, m_kickUpStrength.GetWindowText());
    AppendStrengthValues(table, m_data.GetHaneageKyoudo().strength);
    addRow(kLowerAngleCaption, inDegrees(m_lowerAngle));
    addRow(kLowerStrengthCaption, m_lowerStrength.GetWindowText());
    AppendStrengthValues(table, m_data.GetKahouKyoudo().strength);
    return table;
}

CKuihaniCondDlg::PlannedFsFields CKuihaniCondDlg::MakePlannedFsFields(ConditionPair& plannedFs) {
    const ui::NumberFormat format = PlannedFsFormat();
    return {Field(plannedFs.normal, format), Field(plannedFs.seismic, format)};
}

CKuihaniDlgBase& CKuihaniCondDlg::SweepPage() {
    if (m_data.selectedSweep == PileAxis::Elevation) {
        return m_byElevation;
    }
    return m_byPosition;
}

void CKuihaniCondDlg::OnInitDialog() {
    PileChecks& checks = m_data.checks;
    if (!IsStrengthAvailable(ChangeHaneageKyoudo(checks.kickUp.strength), m_data.Context())) {
        checks.kickUp.strength = KickUpStrength::Stratum;
    }
    if (!IsStrengthAvailable(ChangeKahouKyoudo(checks.lower.strength), m_data.Context())) {
        checks.lower.strength = LowerStrength::StratumNoCohesion;
    }
    UpdateSetData();
    m_tabs.SetCurSel(static_cast<int>(m_data.selectedSweep));
    UpdateEnable();
}

void CKuihaniCondDlg::UpdateEnable() {
    const CCase& workingCase = *m_data.Context().workingCase;
    m_kickUpAngle.EnableWindow(static_cast<AngleMode>(m_angleMode.GetValue()) == AngleMode::Given);
    m_kickUpFs.Enable(workingCase);
    m_lowerFs.Enable(workingCase);
    m_soilAboveFsTitle.EnableWindow(m_showsSoilAbove.GetValue());
    m_soilAboveFs.Enable(workingCase, m_showsSoilAbove.GetValue());
}

void CKuihaniCondDlg::OnSelchangeTab() {
    m_data.selectedSweep = static_cast<PileAxis>(m_tabs.GetCurSel());
    SetFocus();
    m_data.Context().InvalidateView();
}

void CKuihaniCondDlg::RefuseIfMissing(ui::ComboBox& choice, StrengthType type) {
    if (!IsStrengthAvailable(type, m_data.Context())) {
        ui::MessageBox(MissingStrengthMessage(type));
        choice.SetValue(0);
    }
}
