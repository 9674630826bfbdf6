#pragma once

#include <optional>
#include <vector>

#include "anchor/tendon/talvex_link.h"
#include "anchor/workflow/anc_option_step_dlg.h"
#include "common/controls/input_table.h"
#include "platform/ui/controls.h"

/// The step "テンドン・アンカー体": the tendon standard and the anchor-body values of every anchor, from which its
/// allowable force Ta follows, and for the design whether the allowable force is used, the anchor rank and the factors
/// × Tus, × Tys and Fs. It edits the check after installation; the panel hands the settings to the others.
class CAncOptionTendonDlg : public CAncOptionStepDlg {
public:
    CAncOptionTendonDlg(CWnd* parent, CAnchorDriver& driver);

    void Fill() override {
        LoadFromDriver();
        HighlightActiveAnchor();
    }
    void LoadFromDriver();
    void HighlightActiveAnchor();

    /// Hands the design's allowable-force settings and the anchors' tendon values to another check.
    void CopyTendonSettingsTo(CAnchorDriver& other) const;
    /// Whether the edit makes the results of `check` stale: the input differs from the backup (the allowable-force
    /// flag included) and `check`'s own anchors take the allowable force, or the flag itself changed. Tells the host
    /// when the input differs.
    bool IsResultClearNeeded(const CAnchorDriver& backup, const CAnchorDriver& check) const;

    CString ClipboardText() const;

private:
    void OnOK() override;
    void OnCancel() override;
    void ApplyFactorsToAnchors();
    void FillAllRows();
    void FillRow(int record);
    /// Shows again the cells of Tys, U and τb of a record, which are locked and grey while their tick is off.
    void UpdateRowLocks(int record);
    /// The progress of the conversation with the anchor-design program, on the label beside its button.
    void SetLinkProgress(long n);
    void UpdateEnableState();
    void OnRank();
    /// The records of the selected rows; every record for a selection of whole columns.
    std::vector<int> SelectedRecords() const;
    /// The anchor of a record takes what the cells of its row return.
    void ReadRow(int record);
    void ReadAllRows();
    void TakeStandard(const CAnchorElement& standard, bool fromProgram);
    void OnDictionary();
    void OnRegister();
    void OnTalvex();
    void OnReference(int which);
    void OnBatch();
    void OnDetails();
    std::vector<InputColumn<CAnchor*>> Columns();

    std::vector<CAnchor*> m_anchors;
    InputTable<CAnchor*> m_sheet;
    ui::CheckBox m_useAllowable{"許容アンカー力を設定する"};
    ui::Label m_rankCaption{"(アンカータイプの選択)"};
    ui::RadioGroup m_rank{"ランクA (常時)", "ランクB"};
    ui::Label m_tusCaption{"引張荷重から算出した許容アンカー力"};
    ui::NumberField m_kTus{{.decimals = 2, .min = 0.0, .max = 9.99}};
    ui::Label m_tusUnit{"× Tus"};
    ui::Label m_tysCaption{"降伏荷重から算出した許容アンカー力"};
    ui::NumberField m_kTys{{.decimals = 2, .min = 0.0, .max = 9.99}};
    ui::Label m_tysUnit{"× Tys"};
    ui::Label m_fsCaption{"引き抜きに対する安全率"};
    ui::Label m_fsName{"Fs ="};
    ui::NumberField m_fs{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::Button m_fsReference{"参照 ..."};
    ui::Button m_batch{"一括入力"};
    ui::Button m_dictionary{"規格代入"};
    ui::Button m_register{"規格登録"};
    ui::Button m_talvex{"Talvexから代入"};
    /// Shows how far the conversation with the program has come; a click on it stops the conversation.
    CTalvexStatus m_linkProgress;
    ui::Button m_bondReference{"参照 ..."};
    ui::Button m_frictionReference{"参照 ..."};
    ui::Button m_details{"結果詳細"};
    ui::IconButton m_copy;
    ui::Button m_aboutFactor{"許容係数について"};
    bool m_talking = false;
    std::optional<CRect> m_detailRect;
};
