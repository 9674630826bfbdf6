#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "platform/ui/controls.h"
#include "seepage/dialog/zep_tab_page.h"
#include "seepage/model/zepse_driver.h"

/// "メッシュ": what the mesher is given: the element shape, the base mesh size of each stratum, regions with their own
/// size ("部分メッシュ") and points that must become nodes ("追加点"). Regions and points are typed or clicked in the
/// view; the row that a click fills is marked in the table and in the view.
class CZepMeshPage : public CZepTabPage {
public:
    struct StratumRow {
        CString layer;
        COLORREF color = kWhite;
        double size1 = kNotSet, size2 = kNotSet;
        int propIndex = -1;
    };
    struct RegionRow {
        CDPoint a{kNotSet, kNotSet}, b{kNotSet, kNotSet};
        double size1 = kNotSet, size2 = kNotSet;
    };
    struct PointRow {
        CDPoint p{kNotSet, kNotSet};
    };
    /// Which table the mouse fills.
    enum class Sheet { Strata = 1, Regions = 2, Points = 3 };

    CZepMeshPage();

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
        int meshType = 2;
        std::vector<std::pair<double, double>> sizes;
        std::vector<CZepseMeshRegion> regions;
        std::vector<CDPoint> points;
    };
    Backup Present() const;
    void MarkRow(Sheet sheet);
    void OnMouseCheck(Sheet sheet);
    void InsertRow(Sheet sheet);
    void DeleteRow(Sheet sheet);

    ui::RadioGroup m_type{"三角形＋四角形", "三角形"};
    std::vector<StratumRow> m_strata;
    std::vector<RegionRow> m_regions;
    std::vector<PointRow> m_points;
    InputTable<StratumRow> m_strataTable;
    InputTable<RegionRow> m_regionTable;
    InputTable<PointRow> m_pointTable;
    ui::CheckBox m_regionMouse{"マウス入力"}, m_pointMouse{"マウス入力"};
    ui::Button m_insertRegion{"挿入", [this] { InsertRow(Sheet::Regions); }};
    ui::Button m_deleteRegion{"削除", [this] { DeleteRow(Sheet::Regions); }};
    ui::Button m_insertPoint{"挿入", [this] { InsertRow(Sheet::Points); }};
    ui::Button m_deletePoint{"削除", [this] { DeleteRow(Sheet::Points); }};
    ui::Button m_explain{"解説"};

    Sheet m_sheet = Sheet::Strata;
    int m_markedRegion = 0, m_markedPoint = 0;
    Backup m_backup;
};
