#pragma once

#include <functional>
#include <vector>

#include "common/controls/point_table.h"
#include "common/dialogs/result_clear_confirmation.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/dialog.h"

class CArcCase;
class CSpStratum;

/// Sets the crack in a fill that the circles of a search meet, and the weak stratum that they may follow. It stays
/// open beside the section: a click in the view adds a point to the crack-depth line. When it ends it tells its
/// parent, which then discards it; it never deletes itself.
class CRepeatWeakStratumDlg : public ui::CDialog {
public:
    CRepeatWeakStratumDlg();

    /// The mode of the check that opens it, its kind's code; the dialog works alike in every mode.
    int m_mode = 0;

    /// `parent` is told when the dialog ends; `view` is repainted as the line grows.
    void SetParentDlg(CWnd* parent, CWnd* view, std::function<void(bool ok)> onClosed);
    /// The settings go back to `arcCase` when the dialog ends with OK after a change. The strata name the soils.
    void SetData(CArcCase& arcCase, const std::vector<CSpStratum>& strata);
    void SetConfirmMessage(bool ask, std::string_view text = ResultClearConfirmation::kText) {
        m_confirmation.Set(ask, text);
    }
    /// Opens the dialog beside the view.
    void Show();

    /// A click in the view, in section coordinates: a point of the crack-depth line, kept in the order of x.
    void SetShapeMousePoint(const CDPoint& point);
    bool IsChanged() const { return m_changed; }

private:
    void OnOK() override;
    void OnCancel() override;
    void Finish(bool ok);
    CRepWeakCrackKey Shown() const;

    ui::RadioGroup m_kind{"亀裂深さラインを使用", "地表からの深さ", "亀裂設定なし"};
    ui::NumberField m_depth{{.decimals = 3, .min = 0.0, .max = RangeFilter::kLargest}};
    std::vector<CDPoint> m_line;
    InputTable<CDPoint> m_lineSheet;
    ui::ComboBox m_weakSoil;
    ResultClearConfirmation m_confirmation;

    CWnd* m_parent = nullptr;
    CWnd* m_view = nullptr;
    std::function<void(bool ok)> m_onClosed;
    CArcCase* m_arcCase = nullptr;
    CRepWeakCrackKey m_given;
    std::vector<int> m_soils;  ///< by entry of the combo after "なし": the soil's index
    bool m_changed = false;
};
