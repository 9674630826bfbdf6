#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "common/figure/time_chart.h"
#include "platform/ui/controls.h"
#include "seepage/dialog/zep_tab_page.h"
#include "seepage/model/zepse_driver.h"

struct DrawZepseSet;

/// "降雨": the rain of an unsteady analysis: a name, a time unit and up to 500 pairs of time and amount (mm per unit
/// from the time before to this one), drawn as bars, read from and written to a rain CSV file.
class CZepKouuPage : public CZepTabPage {
public:
    /// A pair as the table holds it; an emptied cell is not set.
    struct Row {
        double time = kNotSet, amount = kNotSet;
    };

    CZepKouuPage();

    void ShowPageData() override;
    void SavePageData() override;
    bool IsChangedSinceBackup() override;
    void BackupData() override;
    void RestoreBackup() override;
    CString CheckBeforeLeave() override;

    /// The rain as bars over time, on the axes that the graph settings give where they are chosen and usable.
    static TimeChartContent RainChart(const CZepseSettings& set, const DrawZepseSet& draw);

    /// The message for the first pair whose time does not rise or whose amount is negative; empty when all are sound.
    static CString CheckRainTable(const std::vector<CZepseRain>& pairs);

private:
    void OnUnitChange();
    void OnButtonLoad();
    void OnButtonSave();
    void OnGraphSettings();
    void ShowHeadings();
    void ShowGraph();

    ui::TextField m_name{{.width = 30}};
    ui::ComboBox m_unit{"分", "時間", "日"};
    std::vector<Row> m_rows;
    InputTable<Row> m_table;
    ui::Button m_load{"データ読込", [this] { OnButtonLoad(); }};
    ui::Button m_save{"データ登録", [this] { OnButtonSave(); }};
    ui::Button m_graphSettings{"ｸﾞﾗﾌ設定", [this] { OnGraphSettings(); }};
    CTimeChart m_chart{{.width = 420, .height = 300}};

    CString m_backupName;
    int m_backupUnit = 2;
    std::vector<CZepseRain> m_backupPairs;
};
