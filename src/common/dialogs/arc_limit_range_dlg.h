#pragma once

#include "common/controls/arc_limit_sheet.h"
#include "common/dialogs/result_clear_confirmation.h"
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

    ArcLimitSheet m_sheet;
    ui::RadioGroup m_lowHeads{"そのまま計算する", "計算対象から除外"};

    CRepeateKey* m_conditions = nullptr;
    bool m_excludedAtFirst = false;
};

/// Edits the two limits on the circles of a search, which also bound the range in which its results are shown. OK
/// without a change ends with IDCANCEL; a change asks first when the caller has results to lose.
class CCalcSetSliderangeDlg : public ui::CDialog {
public:
    explicit CCalcSetSliderangeDlg(CWnd* parent = nullptr);

    /// The limits are written into `conditions` when the dialog ends with IDOK.
    void SetData(CRepeateKey& conditions) { m_conditions = &conditions; }
    void SetConfirmMessage(bool ask, std::string_view text = ResultClearConfirmation::kText) {
        m_confirmation.Set(ask, text);
    }

private:
    void OnInitDialog() override;
    void OnOK() override;

    ArcLimitSheet m_sheet;
    ResultClearConfirmation m_confirmation;
    CRepeateKey* m_conditions = nullptr;
};
