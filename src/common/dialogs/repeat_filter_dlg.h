#pragma once

#include <array>
#include <memory>

#include "common/controls/quantity_field.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/dialog.h"

/// The filters of `key` that are on, as the result lists name them, joined by ", ".
CString RepeatFilterText(const CRepeateKey& key);

/// Sets which circles of a search its result list and contour show: a range of Fs, of Fs after reinforcement (in the
/// reinforcement checks), of Pr, T and depth, two exclusions and the circles kept per centre. Nothing is calculated
/// again. OK without a change ends with IDCANCEL.
class CCalcRepeatFilter3Dlg : public ui::CDialog {
public:
    explicit CCalcRepeatFilter3Dlg(CWnd* parent = nullptr);
    ~CCalcRepeatFilter3Dlg() override;

    /// The mode of the check that opens the dialog: 19 to 24 show the filter on Fs after reinforcement.
    int m_mode = 0;

    /// The filters are written into `key` when the dialog ends with IDOK.
    void SetData(CRepeateKey& key) { m_key = &key; }
    /// Whether the force captions read kN; the values follow the program's unit switch.
    void SetSi(bool si) { m_si = si; }

    /// The filters as the controls show them, bounds rounded, clamped and in order.
    RepeatFilters Shown() const;

private:
    struct FilterRow;

    void OnInitDialog() override;
    void OnOK() override;

    std::unique_ptr<FilterRow> m_fs, m_ancFs, m_pr, m_t, m_depth;
    ui::CheckBox m_excludeOverhang{"オーバーハングする円弧を除外"};
    ui::CheckBox m_excludeAbnormal{"異常値(Fs≦0, T≦0 など)を除外"};
    ui::RadioGroup m_perCentre{"全て表示", "最小安全率のみ表示", "最大抑止力のみ表示", "最小安全率と最大抑止力を表示"};

    CRepeateKey* m_key = nullptr;
    bool m_si = true;
};
