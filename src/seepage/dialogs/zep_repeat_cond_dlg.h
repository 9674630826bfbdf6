#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "seepage/model/zepse_driver.h"

/// "浸透流計算繰返し条件と出力条件": the convergence of the seepage solver, the rule that makes water levels of its
/// result, the range of its time steps and the output times. OK stores them into the model; the results stay.
class CZepRepeatCondDlg : public ui::CDialog {
public:
    explicit CZepRepeatCondDlg(CZepseDriver& driver, CWnd* parent = nullptr);

    /// An output time as the table holds it.
    struct Row {
        double time = kNotSet;
    };

    /// The output times of the table, sorted, without repeats and without 0 or less.
    static std::vector<CZepseOutputTime> SortedTimes(const std::vector<Row>& rows);
    /// Why the settings cannot be stored, for a message box; empty when they can.
    static CString FindFault(double smallestStep, double largestStep, bool steady, const std::vector<Row>& rows);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void UpdateDistance();

    CZepseDriver& m_driver;
    ui::NumberField m_tolerance{{.decimals = 4, .min = 0.0001, .max = 99.9999}};
    ui::NumberField m_iterations{{.decimals = 0, .min = 1, .max = 9999}};
    ui::NumberField m_suction{{.decimals = 3, .min = -9999.999, .max = 0.0}};
    ui::RadioGroup m_rule{"同一鉛直線上で最も下の水位", "飽和していると見なす距離を考慮"};
    ui::NumberField m_distance{{.decimals = 3, .min = 0.0, .max = 999.999}};
    ui::NumberField m_smallest{{.decimals = 4, .min = -9999.0, .max = 99999.9999}};
    ui::NumberField m_largest{{.decimals = 4, .min = -9999.0, .max = 99999.9999}};
    ui::Label m_stepUnit1, m_stepUnit2, m_timeUnit;
    std::vector<Row> m_rows;
    InputTable<Row> m_times;
    ui::Button m_insert{"挿入"}, m_delete{"削除"}, m_explain{"解説"};
    ui::Label m_timeCaption{"出力時間"};
};
