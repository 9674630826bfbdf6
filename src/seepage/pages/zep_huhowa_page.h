#pragma once

#include <array>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/ui/controls.h"
#include "seepage/dialog/zep_tab_page.h"
#include "seepage/library/huhowa_dlg.h"

/// "不飽和特性": gives every stratum of the active topography an unsaturated characteristic of the library, of the
/// one kind of the whole model, and shows the two curves of the chosen one. The choice belongs to the stratum's soil:
/// its name and kind, and the curves read from the file.
class CZepHuhowaPage : public CZepTabPage {
public:
    /// One stratum as the table shows it.
    struct Row {
        CString layer, soil;
        COLORREF color = kWhite;
        CString chosen;  ///< The name of the characteristic, when the library of the page's kind has it.
        int propIndex = -1;
    };

    CZepHuhowaPage();

    void ShowPageData() override;
    void ApplyPageData() override { StoreChoices(); }
    bool IsChangedSinceBackup() override;
    void BackupData() override;
    void RestoreBackup() override;
    void OnHidePage() override;

private:
    void OnInitDialog() override;

    int PageKind() const { return m_kindButtons.GetValue() == 0 ? 0 : 1; }
    CSeepageProp* SoilOf(int row) const;
    /// The names of the library's entries of the page's kind.
    const CStringArray& Names() const;
    /// Gives the strata their choices of the page's kind, which becomes the model's.
    void StoreChoices();
    /// The choice of one stratum: the entry's name and curves, and the page's kind. A choice that the library cannot
    /// give leaves the soil as it was; `tell` says why and puts the cell back.
    void StoreChoice(int row, bool tell);
    void ShowTabs();
    void ShowCurve(int row);

    void OnKindChange();
    void OnSetting();

    std::vector<Row> m_rows;
    InputTable<Row> m_strata;
    ui::Label m_name{"", {.width = 28, .framed = true, .backColor = RGB(255, 255, 192)}};
    std::array<std::vector<CurvePoint>, 2> m_curveRows;
    std::array<InputTable<CurvePoint>, 2> m_curves;
    std::array<ui::Page, 2> m_curvePages;
    ui::Tabs m_tabs;
    ui::RadioGroup m_kindButtons{"ψ-θ, ψ-Kr", "θ-Kr , θ-ψ"};
    ui::Button m_setting{"不飽和浸透特性の設定"};
    ui::Button m_explain{"解説"};

    int m_backupKind = 0;
    CStringArray m_backupNames;
};
