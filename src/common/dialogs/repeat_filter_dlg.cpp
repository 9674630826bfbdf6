#include "common/dialogs/repeat_filter_dlg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/layout.h"
#include "platform/ui/prompts.h"

namespace {

/// Fields wide enough to take a value beyond the stored range, which OK then clamps.
constexpr double kTypedLimit = 1e9;

bool IsReinforcementMode(int mode) {
    return mode >= 19 && mode <= 24;
}

}  // namespace

/// The controls of one filter: "lower ≦ name ≦ upper", with its switch and its operator.
struct CCalcRepeatFilter3Dlg::FilterRow {
    /// `unit` gives the decimals and the unit of the bounds; they are stored between `least` and `most`, in the unit
    /// that the user reads.
    FilterRow(std::string_view caption, const char* name, UnitKind unit, double least, double most)
        : check(caption),
          lower(unit, {.decimals = CUnitFilter::ValidDigit(unit), .min = -kTypedLimit, .max = kTypedLimit}),
          upper(unit, {.decimals = CUnitFilter::ValidDigit(unit), .min = -kTypedLimit, .max = kTypedLimit}),
          quantity(name),
          m_unit(unit),
          m_least(least),
          m_most(most) {
        check.OnChange([this] { UpdateEnable(); });
        op.OnChange([this] { UpdateEnable(); });
    }

    void Load(const RangeFilter& filter) {
        check.SetValue(filter.enabled);
        op.SetValue(filter.strict ? 1 : 0);
        lower.SetValue(filter.lower);
        upper.SetValue(filter.upper);
        UpdateEnable();
    }

    void UpdateEnable() {
        const bool on = check.GetValue();
        for (ui::Control* control : std::initializer_list<ui::Control*>{&op, &lower, &upper}) {
            control->EnableWindow(on);
        }
        const char* sign = op.GetValue() == 1 ? "＜" : "≦";
        lowerSign.SetWindowText(sign);
        upperSign.SetWindowText(sign);
    }

    bool LacksBounds() const { return check.GetValue() && !isvalids(lower.GetValue()) && !isvalids(upper.GetValue()); }

    /// The filter as shown; `given` supplies what a field left alone holds, so that it compares equal.
    RangeFilter Shown(const RangeFilter& given) const {
        RangeFilter filter;
        filter.enabled = check.GetValue();
        filter.strict = op.GetValue() == 1;
        filter.lower = Stored(lower, given.lower);
        filter.upper = Stored(upper, given.upper);
        if (filter.enabled) {
            filter.Order();
        }
        return filter;
    }

    void ShowRow(bool show) {
        for (ui::Control* control :
             std::initializer_list<ui::Control*>{&check, &op, &lower, &upper, &lowerSign, &quantity, &upperSign}) {
            control->ShowWindow(show);
        }
    }

    ui::CheckBox check;
    ui::ComboBox op{"≦", "＜"};
    QuantityField lower, upper;
    ui::Label lowerSign{"≦"}, quantity, upperSign{"≦"};

private:
    double Stored(const QuantityField& field, double given) const {
        const double held = field.GetValue();
        if (!isvalids(held) || held == given) {
            return held;
        }
        const double shown = std::clamp(CUnitFilter::ToShown(held, m_unit), m_least, m_most);
        return CUnitFilter::FromShown(CUnitFilter::RoundUnit(shown, m_unit), m_unit);
    }

    UnitKind m_unit;
    double m_least, m_most;
};

CCalcRepeatFilter3Dlg::CCalcRepeatFilter3Dlg(CWnd* parent)
    : CDialog(parent, "計算結果表示条件の設定"),
      m_fs(std::make_unique<FilterRow>("安全率", "Fs", UnitKind::SafetyFactor, 0.0, 99999.99)),
      m_ancFs(std::make_unique<FilterRow>("補強後安全率", "補強後Fs", UnitKind::SafetyFactor, 0.0, 99999.99)),
      m_pr(std::make_unique<FilterRow>("抑止力", "Pr", UnitKind::RestrainingForce, -99999.0, 99999.0)),
      m_t(std::make_unique<FilterRow>("すべり力", "T", UnitKind::DrivingForce, -99999.0, 99999.0)),
      m_depth(std::make_unique<FilterRow>("深度 (m)", "深度", UnitKind::X, 0.0, RangeFilter::kLargest)) {
    SetKeyRules({.enter = ui::EnterKey::MovesOn});
    const auto row = [](FilterRow& filter) {
        return ui::Row{filter.check,    filter.op,        filter.lower, filter.lowerSign,
                       filter.quantity, filter.upperSign, filter.upper};
    };
    SetLayout(ui::Column{
        ui::Group{"表示する範囲", ui::Grid{row(*m_fs), row(*m_ancFs), row(*m_pr), row(*m_t), row(*m_depth)}},
        m_excludeOverhang,
        m_excludeAbnormal,
        ui::Group{"各メッシュごとの計算結果", m_perCentre},
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
}

CCalcRepeatFilter3Dlg::~CCalcRepeatFilter3Dlg() = default;

void CCalcRepeatFilter3Dlg::OnInitDialog() {
    m_pr->check.SetWindowText(m_si ? "抑止力 (kN/m)" : "抑止力 (tf/m)");
    m_t->check.SetWindowText(m_si ? "すべり力 (kN/m)" : "すべり力 (tf/m)");
    const RepeatFilters& filters = m_key->filters;
    m_fs->Load(filters.fs);
    m_ancFs->Load(filters.ancFs);
    m_pr->Load(filters.pr);
    m_t->Load(filters.t);
    m_depth->Load(filters.depth);
    m_ancFs->ShowRow(IsReinforcementMode(m_mode));
    m_excludeOverhang.SetValue(filters.excludeOverhang);
    m_excludeAbnormal.SetValue(filters.excludeAbnormal);
    const int choice = static_cast<int>(m_key->extras.perCentre);
    m_perCentre.SetValue(choice < m_perCentre.GetCount() ? choice : 0);
}

RepeatFilters CCalcRepeatFilter3Dlg::Shown() const {
    RepeatFilters shown = m_key->filters;
    const RepeatFilters& given = m_key->filters;
    shown.fs = m_fs->Shown(given.fs);
    if (IsReinforcementMode(m_mode)) {
        shown.ancFs = m_ancFs->Shown(given.ancFs);
    }
    shown.pr = m_pr->Shown(given.pr);
    shown.t = m_t->Shown(given.t);
    shown.depth = m_depth->Shown(given.depth);
    shown.excludeOverhang = m_excludeOverhang.GetValue();
    shown.excludeAbnormal = m_excludeAbnormal.GetValue();
    return shown;
}

void CCalcRepeatFilter3Dlg::OnOK() {
    if (!CheckControls()) {
        return;
    }
    for (const FilterRow* row : {m_fs.get(), m_ancFs.get(), m_pr.get(), m_t.get(), m_depth.get()}) {
        if ((row != m_ancFs.get() || IsReinforcementMode(m_mode)) && row->LacksBounds()) {
            ui::MessageBox("値を入力してください。");
            return;
        }
    }
    const RepeatFilters shown = Shown();
    // A stored choice that the dialog does not offer stays unless the user picks another.
    const auto given = m_key->extras.perCentre;
    const auto picked = static_cast<PerCentreChoice>(m_perCentre.GetValue());
    const PerCentreChoice perCentre =
        static_cast<int>(given) >= m_perCentre.GetCount() && picked == PerCentreChoice::All ? given : picked;
    if (shown == m_key->filters && perCentre == given) {
        EndDialog(IDCANCEL);
        return;
    }
    m_key->filters = shown;
    m_key->extras.perCentre = perCentre;
    EndDialog(IDOK);
}

CString RepeatFilterText(const CRepeateKey& key) {
    std::vector<CString> parts{key.GetHyouji_Fs(), key.GetHyouji_AncFs(), key.GetHyouji_Pr(), key.GetHyouji_T(),
                               key.GetHyouji_Depth()};
    if (key.filters.excludeOverhang) {
        parts.emplace_back("オーバーハング除外");
    }
    if (key.filters.excludeAbnormal) {
        parts.emplace_back("異常値除外");
    }
    CString text;
    for (const CString& part : parts) {
        if (!part.empty()) {
            text += (text.empty() ? "" : ", ") + part;
        }
    }
    return text;
}
