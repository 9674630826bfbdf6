/*
 * Shows three tables of typical soil constants with their sources, and lets the user edit three
 * coefficients as a mantissa and a power of ten. The caller fills the public values before
 * opening; OnInitDialog splits them for the controls, and OnOK joins them again into the same
 * array. The tables are read-only and do not feed the coefficients: the user enters the adopted
 * figures himself.
 */
#include "seepage/dialogs/zep_reference_dlg.h"

#include <cmath>

#include "platform/base/not_set.h"

namespace {

// The number of entries in the exponent list, so exponents run from 0 to 99. Split clamps to the
// same range, which keeps its result selectable.
constexpr int kExponents = 100;

// One source for each tab, in the order in which the constructor adds the pages; ShowSource looks
// them up by the tab's index.
constexpr std::array<const char*, 3> kSources{
    "道路土工 - 盛土工指針(平成22年度版) P.173 \n(社)日本道路協会",
    "河川堤防の構造検討の手引き(平成14年7月) P.70 \n(財)国土技術研究センター",
    "不飽和地盤の挙動と評価 P.49 (社)地盤工学会",
};

// The position of an item equals its exponent: item 0 is the factor 1 and item 5 reads ×10-5. The
// combo box value can therefore be used directly as the exponent.
std::vector<std::string> ExponentItems() {
    std::vector<std::string> items{"×1"};
    for (int r = 1; r < kExponents; ++r) {
        items.push_back(Format("×10%d", -r));
    }
    return items;
}

double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

InputTable<CZepReferenceDlg::Entry> MakeTable(const char* corner, const char* soil, const char* value,
                                              const char* remark) {
    using Entry = CZepReferenceDlg::Entry;
    std::vector<InputColumn<Entry>> columns{ShownColumn<Entry>(soil, &Entry::soil),
                                            ShownColumn<Entry>(value, &Entry::value)};
    // A null remark leaves the third column out, as the storage table does.
    if (remark) {
        columns.push_back(ShownColumn<Entry>(remark, &Entry::remark));
    }
    return InputTable<Entry>(std::move(columns),
                             {.corner = corner, .visibleRows = 8, .showRecordHeadings = false, .readOnly = true});
}

}  // namespace

ZepExponentValue ZepExponentValue::Split(double value) {
    // Zero has no logarithm and a value that is not set has no digits to show, so these cases take
    // the default of 1 with the factor 1.
    if (!isvalids(value) || !std::isfinite(value) || value == 0.0) {
        return {1.0, 0};
    }
    // The list has no positive powers, so 250 stays 250 with the factor 1.
    if (std::abs(value) >= 10.0) {
        return {value, 0};
    }
    // For 2.5e-5 the logarithm is about -4.6, its floor -5 and the exponent 5, which leaves a
    // mantissa of 2.5.
    int exponent = static_cast<int>(-std::floor(std::log10(std::abs(value))));
    // The upper limit matters for values below 1e-99: they keep the exponent 99, and their
    // mantissa falls below 1.
    exponent = std::clamp(exponent, 0, kExponents - 1);
    double mantissa = Rounded(value * std::pow(10.0, exponent), 3);
    // Rounding may carry the mantissa to 10: 9.9996e-5 shows as 1.000 ×10-4.
    if (std::abs(mantissa) >= 10.0 && exponent > 0) {
        // With the exponent already 0 there is no larger factor to move to, so 9.9996 is left as
        // 10.000 with the factor 1.
        mantissa /= 10.0;
        --exponent;
    }
    return {mantissa, exponent};
}

double ZepExponentValue::Value() const {
    return Rounded(mantissa, 3) * std::pow(10.0, -exponent);
}

// The pages are built from the tables, so the tables have to stay declared before them in the
// class.
CZepReferenceDlg::CZepReferenceDlg(CWnd* parent)
    : CDialog(parent, "参考資料"),
      m_soils{{"礫", "1.0×10-3 以上", "透水性が高い"},
              {"砂", "1.0×10-3 ～ 1.0×10-5", "中位の透水性"},
              {"砂質土", "1.0×10-5 ～ 1.0×10-7", "透水性が低い"},
              {"粘性土", "1.0×10-7 ～ 1.0×10-9", "非常に透水性が低い"},
              {"粘土", "1.0×10-9 以下", "不透水性"}},
      m_materials{{"土質材料: 砂質土", "1.0×10-5", "1.0×10-4"},
                  {"土質材料: 粘性土", "1.0×10-7", "1.0×10-3"},
                  {"砕石", "1.0×10-3", "1.0×10-4"},
                  {"アスファルト", "1.0×10-7", "1.0×10-3"},
                  {"遮水シート", "1.0×10-10", "1.0×10-3"},
                  {"鋼矢板", "1.0×10-9", "1.0×10-3"}},
      m_storage{{"塑性粘土", "2.0×10-2 ～ 2.6×10-3", ""},         {"締まった粘土", "2.6×10-3 ～ 1.3×10-3", ""},
                {"やや硬い粘土", "1.3×10-3 ～ 6.8×10-4", ""},     {"緩い砂", "1.0×10-3 ～ 5.1×10-4", ""},
                {"密な砂", "2.0×10-4 ～ 1.3×10-4", ""},           {"密な砂礫", "1.0×10-4 ～ 5.1×10-5", ""},
                {"割れ目のある岩石", "6.8×10-5 ～ 3.3×10-6", ""}, {"固結した岩石", "3.3×10-6 以下", ""}},
      m_soilTable(MakeTable("代表的な土", "代表的な土", "透水係数 (m/s)", "透水性")),
      m_materialTable(MakeTable("材料", "土質\n材料", "飽和透水係数\nks (m/sec)", "比貯留係数\nSs(1/m)")),
      m_storageTable(MakeTable("土質", "土質", "比貯留係数 (1/m)", nullptr)),
      m_soilPage(ui::Column{m_soilTable}),
      m_materialPage(ui::Column{"浸透流計算に必要な定数", m_materialTable}),
      m_storagePage(ui::Column{m_storageTable}) {
    for (Coefficient& coefficient : m_coefficients) {
        // The items must be in place before OnInitDialog selects one by its exponent.
        coefficient.exponent.SetItems(ExponentItems());
    }
    m_tabs.AddPage(" 資料 1 ", m_soilPage);
    m_tabs.AddPage(" 資料 2 ", m_materialPage);
    m_tabs.AddPage(" 資料 3 ", m_storagePage);
    m_tabs.OnChange([this] { ShowSource(); });
    // The names follow the order of the values array: kx, ky, Ss.
    auto& [kx, ky, ss] = m_coefficients;
    SetLayout(ui::Column{
        m_tabs,
        ui::Group{"出典", m_source},
        ui::Group{"係数の採用値", ui::Grid{ui::Row{"透水係数 kx", kx.mantissa, kx.exponent, "(m/s)"},
                                           ui::Row{"透水係数 ky", ky.mantissa, ky.exponent, "(m/s)"},
                                           ui::Row{"比貯留係数 Ss", ss.mantissa, ss.exponent, "(1/m)"}}},
        ui::Row{ui::Stretch{}, OkButton("代入"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
}

void CZepReferenceDlg::OnInitDialog() {
    m_soilTable.Bind(m_soils);
    m_materialTable.Bind(m_materials);
    m_storageTable.Bind(m_storage);
    for (size_t i = 0; i < m_coefficients.size(); ++i) {
        const ZepExponentValue shown = ZepExponentValue::Split(values[i]);
        m_coefficients[i].mantissa.SetValue(shown.mantissa);
        m_coefficients[i].exponent.SetValue(shown.exponent);
    }
    m_tabs.SetCurSel(0);
    ShowSource();
}

void CZepReferenceDlg::ShowSource() {
    // The lower bound of 0 covers a tab control that reports no selection with a negative index.
    m_source.SetWindowText(kSources.at(static_cast<size_t>(std::max(m_tabs.GetCurSel(), 0))));
}

void CZepReferenceDlg::OnOK() {
    if (!CheckControls()) {
        return;
    }
    // The values are written only here, after the controls have passed their check, so a cancelled
    // dialog leaves the caller's input unchanged. A blank mantissa counts as 0. The result carries
    // three decimals of the mantissa: 1.23456e-5 comes back as 1.235e-5 even without an edit.
    for (size_t i = 0; i < m_coefficients.size(); ++i) {
        const double mantissa = m_coefficients[i].mantissa.GetValue();
        values[i] =
            ZepExponentValue{isvalids(mantissa) ? mantissa : 0.0, m_coefficients[i].exponent.GetValue()}.Value();
    }
    CDialog::OnOK();
}
