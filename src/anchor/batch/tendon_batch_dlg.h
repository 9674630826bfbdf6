#pragma once

#include <vector>

#include "anchor/tendon/talvex_link.h"
#include "common/controls/input_table.h"
#include "platform/input/anchor/anchor.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

/// "一括入力" of the tendon data: standard, the two switches, λ, Tus, Tys, U, dA, τb and τ in one row, taken from
/// and written back to the design's batch template anchor. The standard can come from the dictionary or from the
/// anchor-design program, and be registered in the dictionary.
class CTendonBatchDlg : public ui::CDialog {
public:
    explicit CTendonBatchDlg(CWnd* parent);

    void SetTemplate(CAnchor* batchTemplate) { m_template = batchTemplate; }

    /// Whether the caller applies the two switches; set by "一括入力".
    bool appliesTys = true;
    bool appliesTaub = true;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    /// Writes the row into the template, as "一括入力" and "規格登録" do.
    void WriteTemplate();
    void TakeStandard(const CAnchorElement& standard, int decimals);
    void OnDictionary();
    void OnRegister();
    void OnTalvex();
    void OnReference(bool bond);

    CAnchor* m_template = nullptr;
    std::vector<CAnchor> m_row;
    InputTable<CAnchor> m_sheet;
    bool m_talking = false;
    ui::Button m_dictionary{"規格代入"};
    ui::Button m_register{"規格登録"};
    ui::Button m_talvex{"Talvexから代入"};
    CTalvexStatus m_status;
    ui::Button m_bondReference{"参照 ..."};
    ui::Button m_frictionReference{"参照 ..."};
};
