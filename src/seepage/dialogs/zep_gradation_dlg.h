#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/controls/color_button.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

struct CSeepageKindData;

/// "グラデーション設定": which head the contours show, and the colours of the largest, middle and smallest value of
/// each head, beside the largest and smallest value of the result that the view shows.
class CZepGradationDlg : public ui::CDialog {
public:
    explicit CZepGradationDlg(CSeepageKindData& data, CWnd* parent = nullptr);

    /// The largest and smallest of the values that are set; nothing when none is.
    struct Extremes {
        double largest, smallest;
    };
    static std::optional<Extremes> ExtremesOf(const std::vector<double>& values);

private:
    void OnInitDialog() override;
    void OnOK() override;

    CSeepageKindData& m_data;
    ui::RadioGroup m_kind{"全水頭", "圧力水頭"};
    /// The largest, middle and smallest colour of the total head, then of the pressure head, as the model keeps them.
    std::array<CColorButton, 6> m_colors;
    /// The largest and smallest total head, then pressure head (m).
    std::array<ui::Label, 4> m_values;
};
