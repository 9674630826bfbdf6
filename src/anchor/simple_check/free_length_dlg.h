#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "platform/reinforcement/anchor_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

/// The dialog "自由長設定": the placed anchors with their free lengths, the required free length of each from a margin
/// behind the slip surface and a rounding step, and free lengths typed by the user, none below the required one. It
/// edits the host's working data at once, so the view shows each change; the opener puts the data back from
/// `GetBackup` unless the dialog ends with OK.
class CFreeLengthDlg : public ui::CDialog {
public:
    explicit CFreeLengthDlg(CWnd* parent = nullptr);

    /// Keeps the data and a copy of them as they are now.
    void SetData(CAnchorData* data, CWnd* view);
    const CAnchorData& GetBackup() const { return m_backup; }
    void ClearData();

private:
    /// One anchor of the list as the sheet shows it.
    struct Row {
        int range = 0;
        double x = kNotSet;
        double y = kNotSet;
        double freeLength = kNotSet;
        bool hasFreeLength = false;
    };

    void OnInitDialog() override;
    void OnOK() override;
    void ControlInitialize();
    /// Gives every anchor its required free length.
    void CalcFreeLength();
    /// The other anchor of the calculation list at the same place, with the same free length and range; null if none.
    CAnchor* FindSameAnchor(const CAnchor& anchor, double freeLength, double rangeNumber);
    void OnMargin();
    void OnRounding();
    void OnFreeLengthTyped(int record);
    void OnRowEntered(int record);
    void Repaint() const;

    CAnchorData* m_data = nullptr;
    CWnd* m_view = nullptr;
    CAnchorData m_backup;
    std::vector<CAnchor*> m_anchors;
    std::vector<Row> m_rows;

    InputTable<Row> m_sheet;
    ui::NumberField m_margin{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::NumberField m_rounding{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::Button m_reference{"参考"};
};
