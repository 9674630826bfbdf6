/*
 * Edits which head the contours show and the six contour colours, beside the extremes of the
 * current result, which are for reading only. Opening copies the draw settings into the controls
 * and OK copies them back, so cancelling leaves the model as it was. Colours and value labels lie
 * in flat arrays, total head first and pressure head after it, and the layout, the loading and the
 * storing all rely on that order.
 */
#include "seepage/dialogs/zep_gradation_dlg.h"

#include <algorithm>

#include "seepage/dialog/seepage_kind_data.h"

namespace {

constexpr ui::LabelOptions kValueLook{.width = 10, .align = ui::HAlign::Right, .framed = true};

// A head takes three colours but only two labels, since the middle row shows no value. That is why
// the pressure head starts at colour 3 and at label 2.
ui::Item HeadColumn(const char* title, std::array<CColorButton, 6>& colors, size_t first,
                    std::array<ui::Label, 4>& values, size_t firstValue) {
    return ui::Group{title, ui::Grid{ui::Row{"最大", colors[first], values[firstValue], "(m)"},
                                     ui::Row{"中間", colors[first + 1], "", ""},
                                     ui::Row{"最小", colors[first + 2], values[firstValue + 1], "(m)"}}};
}

}  // namespace

CZepGradationDlg::CZepGradationDlg(CSeepageKindData& data, CWnd* parent)
    : CDialog(parent, "グラデーション設定"),
      m_data(data),
      m_values{ui::Label("", kValueLook), ui::Label("", kValueLook), ui::Label("", kValueLook),
               ui::Label("", kValueLook)} {
    SetLayout(ui::Column{
        ui::Group{"コンター図", ui::Row{m_kind, ui::Stretch{}}},
        ui::Row{HeadColumn("全水頭", m_colors, 0, m_values, 0), HeadColumn("圧力水頭", m_colors, 3, m_values, 2)},
        ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
}

// Entries that are not set are skipped: 3, not set, -1 gives 3 and -1. An empty list, or one with
// nothing set, gives no result.
std::optional<CZepGradationDlg::Extremes> CZepGradationDlg::ExtremesOf(const std::vector<double>& values) {
    std::optional<Extremes> extremes;
    for (const double value : values) {
        if (!isvalids(value)) {
            continue;
        }
        if (!extremes) {
            // The first set value starts both extremes, so no artificial bound can show up in a
            // list of only negative heads.
            extremes = Extremes{value, value};
        }
        extremes->largest = std::max(extremes->largest, value);
        extremes->smallest = std::min(extremes->smallest, value);
    }
    return extremes;
}

void CZepGradationDlg::OnInitDialog() {
    const DrawZepseSet& set = m_data.drawSet;
    // Any stored kind other than 1 is shown as the total head, and OnOK stores it back as 0.
    m_kind.SetValue(set.contourKind == 1 ? 1 : 0);
    for (size_t i = 0; i < m_colors.size(); ++i) {
        m_colors[i].SetColor(set.contourColors[i]);
    }
    const CZepseDriver& driver = m_data.driver;
    const int current = driver.currentResult;
    // Without a result, or with an index outside the records, the value labels stay blank; the
    // kind and the colours are already filled and can still be edited.
    if (!driver.IsResultExist() || current < 0 || current >= static_cast<int>(driver.results.size())) {
        return;
    }
    const CZepseRecord& record = driver.results[static_cast<size_t>(current)];
    const auto show = [this](const std::vector<double>& heads, size_t first) {
        // A head with no set value leaves its pair of labels blank without affecting the other
        // head.
        if (const std::optional<Extremes> extremes = ExtremesOf(heads)) {
            m_values[first].SetWindowText(Format("%.3f", extremes->largest));
            m_values[first + 1].SetWindowText(Format("%.3f", extremes->smallest));
        }
    };
    show(record.totalHead, 0);
    show(record.pressureHead, 2);
}

void CZepGradationDlg::OnOK() {
    DrawZepseSet& set = m_data.drawSet;
    set.contourKind = m_kind.GetValue() == 1 ? 1 : 0;
    for (size_t i = 0; i < m_colors.size(); ++i) {
        set.contourColors[i] = m_colors[i].GetColor();
    }
    CDialog::OnOK();
}
