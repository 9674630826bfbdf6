#pragma once

#include <vector>

#include "groundwater_dates/editing/same_position.h"
#include "platform/ui/dialog.h"
#include "platform/ui/sheet/spread_sheet.h"

/// Resolves gauges that stand at one X, by correcting an X or by merging two into one, and ends with IDOK as soon as
/// none are left. It changes the study at once: Cancel undoes nothing.
class CPerDateGroundWaterSamePosDlg : public ui::CDialog {
public:
    CPerDateGroundWaterSamePosDlg(CWnd* parent, CPerDateGroundWaterData& study);

    /// Whether an X was updated or gauges were merged.
    bool IsChanged() const { return m_changed; }

private:
    void OnInitDialog() override { ListGauges(); }
    void OnUpdatePositions();
    void OnMerge();

    void ListGauges();
    void FillRow(int row, const SharedPosition& shared);
    /// The gauge of a row, unless it is a target.
    const SharedPosition* MergeableAt(int row) const;
    /// Why the gauge cannot be merged under this name; empty when it can.
    CString MergeRefusal(const SharedPosition& shared, const CString& newName) const;
    CString PairText(const SharedPosition& shared) const;
    void ShowChange();

    CPerDateGroundWaterData& m_study;
    std::vector<SharedPosition> m_listed;
    bool m_changed = false;

    CSpreadSheet7 m_sheet;
    ui::Button m_merge{"カーソル行だけ合成・再表示", [this] { OnMerge(); }};
    ui::Button m_updatePositions{"X 位置の更新・再表示", [this] { OnUpdatePositions(); }};
};
