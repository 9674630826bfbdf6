#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "groundwater_dates/editing/same_position.h"
#include "platform/ui/dialog.h"

/// A gauge as the sheet of gauges at one position lists it.
struct SamePositionRow {
    SharedPosition shared;
    CString name;
    double x = kNotSet;
    CString term;
    CString mergedName;  ///< Proposed, and changed by the user; a note for a target.
};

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
    SamePositionRow MakeRow(const SharedPosition& shared) const;
    /// The active row, unless it is a target.
    const SamePositionRow* Mergeable() const;
    /// Why the gauge cannot be merged under this name; empty when it can.
    CString MergeRefusal(const SharedPosition& shared, const CString& newName) const;
    CString PairText(const SharedPosition& shared) const;
    void ShowChange();

    CPerDateGroundWaterData& m_study;
    std::vector<SamePositionRow> m_listed;
    bool m_changed = false;

    InputTable<SamePositionRow> m_sheet;
    ui::Button m_merge{"カーソル行だけ合成・再表示", [this] { OnMerge(); }};
    ui::Button m_updatePositions{"X 位置の更新・再表示", [this] { OnUpdatePositions(); }};
};
