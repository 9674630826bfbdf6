#pragma once

#include <vector>

#include "common/controls/point_table.h"
#include "common/dialogs/result_clear_confirmation.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/dialog.h"

class CConditionList;

/// Chooses the one strength that every circle of a search takes. OK without a change ends with IDCANCEL, so that the
/// caller clears results only after a real change.
class CRepeateStrengthDlg : public ui::CDialog {
public:
    explicit CRepeateStrengthDlg(CWnd* parent = nullptr);

    /// The specified strengths of the list stand in the captions. A back-calculated type leaves nothing chosen.
    void SetData(StrengthType type, const CConditionList& list);
    void SetConfirmMessage(bool ask, std::string_view text = ResultClearConfirmation::kText) {
        m_confirmation.Set(ask, text);
    }
    /// With residual strength the specified values cannot be chosen, and `note` says so.
    void SetResidual(bool residual, std::string_view note = "※ 残留強度を指定したときは、指定値を選べません。");

    /// The type given, until the dialog ends with IDOK.
    StrengthType GetType() const { return m_type; }
    bool IsChanged() const { return m_changed; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    StrengthType Chosen() const;

    ui::RadioGroup m_choice{"地層値", "地層値 C = 0", "指定値１", "指定値２"};
    ui::Label m_note;
    ResultClearConfirmation m_confirmation;
    StrengthType m_type = StrengthType::Stratum;
    bool m_residual = false;
    bool m_changed = false;
};

/// Edits the crack of a search in place: whether every circle has one at its head, how deep it reaches and how much
/// water stands in it. OK without a change ends with IDCANCEL.
class CRepeateCrackDlg : public ui::CDialog {
public:
    explicit CRepeateCrackDlg(CWnd* parent = nullptr);

    /// Both are written when the dialog ends with IDOK.
    void SetData(CRepStrengthKey& strength, CrackDepthSetting& depth);
    void SetConfirmMessage(bool ask, std::string_view text = ResultClearConfirmation::kText) {
        m_confirmation.Set(ask, text);
    }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void UpdateEnable();
    CrackDepthSetting Shown() const;

    ui::CheckBox m_crack{"亀裂を考慮する"};
    ui::RadioGroup m_kind{"亀裂深さラインを使用", "地表からの深さ", "亀裂設定なし"};
    ui::NumberField m_depth{{.decimals = 3, .min = 0.0, .max = RangeFilter::kLargest}};
    ui::NumberField m_waterDepth{{.decimals = 3, .min = 0.0, .max = RangeFilter::kLargest}};
    std::vector<CDPoint> m_line;
    InputTable<CDPoint> m_lineSheet;
    ResultClearConfirmation m_confirmation;

    CRepStrengthKey* m_strength = nullptr;
    CrackDepthSetting* m_setting = nullptr;
};
