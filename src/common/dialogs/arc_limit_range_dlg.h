#pragma once

#include "platform/ui/controls/choice.h"
#include "platform/ui/dialog.h"
#include "platform/ui/sheet/spread_sheet.h"

struct ArcLimit;
struct CRepeateKey;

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
    void RenewLocks();
    ArcLimit ReadRow(int row) const;
    bool IsChanged() const;

    CSpreadSheet7 m_sheet;
    ui::RadioGroup m_lowHeads{"そのまま計算する", "計算対象から除外"};

    CRepeateKey* m_conditions = nullptr;
    bool m_excludedAtFirst = false;
};
