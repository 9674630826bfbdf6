#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "platform/ui/controls.h"
#include "seepage/dialog/zep_tab_page.h"

/// "土質定数": the analysis method, steady or unsteady, and the seepage constants kx, ky and Ss of every stratum of
/// the active topography, beside its weights and strength for reference. The constants belong to the strata's soils.
class CZepDoshitsuPage : public CZepTabPage {
public:
    /// One stratum as the table shows it.
    struct Row {
        CString layer, soil;
        COLORREF color = kWhite;
        double kx = kNotSet, ky = kNotSet, ss = kNotSet;
        double gammaT = kNotSet, gammaSat = kNotSet, phi = kNotSet, cohesion = kNotSet;
        int propIndex = -1;
    };

    CZepDoshitsuPage();

    void ShowPageData() override;
    void SavePageData() override;
    bool IsChangedSinceBackup() override;
    void BackupData() override;
    void RestoreBackup() override;

private:
    struct Constants {
        double kx, ky, ss;
        bool operator==(const Constants&) const = default;
    };

    void OnMethodChange();
    void OnButtonReference();
    /// The seepage constants of the strata's soils, in stratum order.
    std::vector<Constants> SoilConstants() const;

    ui::RadioGroup m_method{"定常流解析", "非定常流解析"};
    std::vector<Row> m_rows;
    InputTable<Row> m_table;
    ui::Button m_reference{"参考値", [this] { OnButtonReference(); }};
    ui::Button m_explain{"解説"};

    int m_backupMode = 2;
    std::vector<Constants> m_backupConstants;
};
