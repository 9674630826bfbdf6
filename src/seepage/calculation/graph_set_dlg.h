#pragma once

#include <array>

#include "common/controls/color_button.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "seepage/dialog/seepage_kind_data.h"

/// "グラフ描画設定": the axes, the value labels and the colours of the graph of rain and Fs over the rainfall time.
/// The dialog edits its own copy; the caller takes it back after OK.
class CZepGraphSetDlg : public ui::CDialog {
public:
    explicit CZepGraphSetDlg(CWnd* parent = nullptr);

    /// Runs the dialog on the study's graph settings and stores them on OK, telling the host; false on Cancel.
    static bool Edit(CSeepageKindData& data, CWnd* parent);

    void SetData(const DrawZepseSet& settings, int rainUnit);
    const DrawZepseSet& GetData() const { return m_settings; }

    /// The settings as OK stores them: the time and rainfall ends and pitches rounded to 1 decimal within 0 to 100000,
    /// the Fs ends rounded to 3 decimals, swapped when the least is the larger, and each within 0 to 1000, the Fs pitch
    /// likewise; a value that is not set counts as 0, which leaves the axis to the graph.
    static DrawZepseSet Tidied(DrawZepseSet settings);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void UpdateEnabled();

    DrawZepseSet m_settings;
    int m_rainUnit = 2;

    ui::CheckBox m_fill{"折れ線を塗りつぶす"};
    ui::CheckBox m_timeValues{"値を表示する"}, m_rainValues{"値を表示する"}, m_fsValues{"値を表示する"};
    ui::RadioGroup m_timeMode{"自動設定", "最大値とピッチを設定"};
    ui::RadioGroup m_rainMode{"自動設定", "最大値とピッチ設定"};
    ui::RadioGroup m_fsMode{"自動設定", "最大・最小値とピッチ設定"};
    ui::NumberField m_timeMax{{.decimals = 1, .min = 0.0, .max = 999999.9}};
    ui::NumberField m_timePitch{{.decimals = 1, .min = 0.0, .max = 999999.9}};
    ui::NumberField m_rainMax{{.decimals = 1, .min = 0.0, .max = 999999.9}};
    ui::NumberField m_rainPitch{{.decimals = 1, .min = 0.0, .max = 999999.9}};
    ui::NumberField m_fsMin{{.decimals = 3, .min = -9999.999, .max = 9999.999}};
    ui::NumberField m_fsMax{{.decimals = 3, .min = -9999.999, .max = 9999.999}};
    ui::NumberField m_fsPitch{{.decimals = 3, .min = -9999.999, .max = 9999.999}};
    ui::Label m_timeUnit1{"(unit)"}, m_timeUnit2{"(unit)"};
    CColorButton m_rainColor{"Ra"}, m_fsColor{"Fs"};
};
