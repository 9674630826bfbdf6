/*
 * Declares the dialog for filling gaps and ending water lines; its state lives in the controls and
 * in two point lists that the tables edit directly.
 */
#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "groundwater_dates/model/per_date_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

/// Asks how missing readings are filled and how the water lines are ended.
class CPerDateGroundWaterEditDlg : public ui::CDialog {
public:
    CPerDateGroundWaterEditDlg(CWnd* parent, const CompletionSettings& settings);

    CompletionSettings GetSettings() const;

private:
    void OnOK() override;
    void OnChangeMethod();
    InputTable<CDPoint> EndTable(const char* side);

    // The button's index is the enum value, so the buttons of `m_method` must keep the order of
    // LineExtension.
    LineExtension Method() const { return static_cast<LineExtension>(m_method.GetValue()); }

    ui::RadioGroup m_method{"観測日ごとに水位をそのまま延長する", "初期観測日で延長した水位を平行移動する",
                            "端点を指定し、観測日ごとに水位と連結する",
                            "端点を指定し、初期観測日の位置関係を維持して平行移動する"};
    ui::Canvas m_methodFigure{{.width = 320, .height = 200}};
    // Declared before the tables, which are bound to these lists and write into them.
    std::vector<CDPoint> m_leftPoints;  ///< The end and the extension point.
    std::vector<CDPoint> m_rightPoints;
    InputTable<CDPoint> m_left;
    InputTable<CDPoint> m_right;
    ui::CheckBox m_interpolate{"欠測データを補間する"};
    ui::Canvas m_interpolationFigure{{.width = 320, .height = 200}};
};
