#pragma once

#include <array>

#include "newmark/model/newmark_settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

/// "波形描画設定": whether the axes of the waveform graph show values, their automatic or given end and step, the
/// unit of the acceleration axis and the three colours. The caller takes the settings on IDOK.
class CNewmarkWaveDrawSetDlg : public ui::CDialog {
public:
    CNewmarkWaveDrawSetDlg(CWnd* parent, const DrawNewmarkSet& settings);

    const DrawNewmarkSet& GetSettings() const { return m_settings; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void UpdateEnable();
    /// Shows the given acceleration axis in the chosen unit, converting what the other unit's fields hold.
    void OnUnitChange();
    void OnColor(int which);

    DrawNewmarkSet m_settings;
    std::array<COLORREF, 3> m_colors{};
    bool m_showsGal = true;  ///< the unit that the acceleration fields show now

    ui::CheckBox m_xValues{"値を表示する"};
    ui::RadioGroup m_xMode{"自動設定", "最大値とピッチを設定"};
    ui::NumberField m_xMaximum{{.decimals = 1, .min = 0.0, .max = 99999.9}};
    ui::NumberField m_xPitch{{.decimals = 1, .min = 0.0, .max = 99999.9}};
    ui::CheckBox m_yValues{"値を表示する"};
    ui::RadioGroup m_unit{"gal", "K )"};
    ui::RadioGroup m_yMode{"自動設定", "最大値とピッチ設定"};
    ui::NumberField m_yMaximumGal{{.decimals = 0, .min = 0.0, .max = 99999.0}};
    ui::NumberField m_yPitchGal{{.decimals = 0, .min = 0.0, .max = 99999.0}};
    ui::NumberField m_yMaximumK{{.decimals = 3, .min = 0.0, .max = 99.999}};
    ui::NumberField m_yPitchK{{.decimals = 3, .min = 0.0, .max = 99.999}};
    std::array<ui::Canvas, 3> m_swatches{ui::Canvas{{.width = 64, .height = 20, .grows = false}},
                                         ui::Canvas{{.width = 64, .height = 20, .grows = false}},
                                         ui::Canvas{{.width = 64, .height = 20, .grows = false}}};
    std::array<ui::Button, 3> m_colorButtons{ui::Button{"変更..."}, ui::Button{"変更..."}, ui::Button{"変更..."}};
};
