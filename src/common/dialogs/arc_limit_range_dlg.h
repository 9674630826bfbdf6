#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/dialog.h"

/// Edits the limits on the circles of a search. OK without a change ends with IDCANCEL, so that the caller searches
/// again only when it must.
class CArcLimitRangeDlg : public ui::CDialog {
public:
    explicit CArcLimitRangeDlg(CWnd* parent = nullptr);

    /// The limits are written into `conditions` when the dialog ends with IDOK.
    void SetData(CRepeateKey& conditions, bool excludeLowHeads);

    /// Whether circles whose head lies at or below the excavation level are left out.
    bool GetExcludeLowHeads() const { return m_lowHeads.GetValue() == 1; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    bool IsChanged() const;

    std::vector<ArcLimit> m_limits;  ///< The toe end and the head end, as the sheet shows them.
    InputTable<ArcLimit> m_sheet;
    ui::RadioGroup m_lowHeads{"そのまま計算する", "計算対象から除外"};

    CRepeateKey* m_conditions = nullptr;
    bool m_excludedAtFirst = false;
};
