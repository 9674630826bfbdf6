#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "platform/ui/controls.h"
#include "seepage/dialog/zep_tab_page.h"
#include "seepage/model/zepse_driver.h"

/// "浸透･浸出面": where rain enters and water leaves the ground: the whole surface, or the surface but for ranges where
/// water does not seep in and ranges where it does not seep out; and whether each end of the section holds the water
/// level. A click in the view lands on the ground nearest to it.
class CZepShintouPage : public CZepTabPage {
public:
    struct Row {
        CDPoint a{kNotSet, kNotSet}, b{kNotSet, kNotSet};
        CString text;
    };
    enum class Sheet { NoInfiltration = 1, NoExudation = 2 };

    CZepShintouPage();

    void ShowPageData() override;
    void SavePageData() override;
    void OnViewClick(double x, double y) override;
    bool IsChangedSinceBackup() override;
    void BackupData() override;
    void RestoreBackup() override;
    void OnShowPage() override;
    void OnHidePage() override;

private:
    struct Backup {
        int faceMode = 0, leftFixed = 0, rightFixed = 0;
        std::vector<CZepseRange> noInfiltration, noExudation;
    };
    void EnableRanges();
    void MarkRow(Sheet sheet);
    void OnMouseCheck(Sheet sheet);
    InputTable<Row>& TableOf(Sheet sheet) { return sheet == Sheet::NoInfiltration ? m_inTable : m_outTable; }
    std::vector<Row>& RowsOf(Sheet sheet) { return sheet == Sheet::NoInfiltration ? m_in : m_out; }
    void InsertRow(Sheet sheet);
    void DeleteRow(Sheet sheet);

    ui::RadioGroup m_mode{"地表面全域を浸透面・浸出面とする", "浸透・浸出しない領域を設定する"};
    ui::CheckBox m_left{"左端を固定"}, m_right{"右端を固定"};
    std::vector<Row> m_in, m_out;
    int m_markedIn = 0, m_markedOut = 0;
    InputTable<Row> m_inTable, m_outTable;
    ui::CheckBox m_inMouse{"マウス入力"}, m_outMouse{"マウス入力"};
    ui::Button m_insertIn{"挿入", [this] { InsertRow(Sheet::NoInfiltration); }};
    ui::Button m_deleteIn{"削除", [this] { DeleteRow(Sheet::NoInfiltration); }};
    ui::Button m_insertOut{"挿入", [this] { InsertRow(Sheet::NoExudation); }};
    ui::Button m_deleteOut{"削除", [this] { DeleteRow(Sheet::NoExudation); }};

    Sheet m_sheet = Sheet::NoInfiltration;
    Backup m_backup;
};
