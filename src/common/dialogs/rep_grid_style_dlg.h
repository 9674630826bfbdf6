#pragma once

#include "platform/calc/search/repeate_key.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/dialog.h"

/// Sets how the mesh of a search is drawn: the coloured centres, the contour with its interval and labels, and the
/// circle of the least value. Only the drawing changes. OK without a change ends with IDCANCEL.
class CRepGridStyleDlg : public ui::CDialog {
public:
    explicit CRepGridStyleDlg(CWnd* parent = nullptr);

    /// Offers the yield seismic coefficient beside Fs as the value drawn (the Newmark page sets it).
    bool m_offerKy = false;
    /// The active set of circles passes through points and has no contour (kind 3).
    bool m_throughPoints = false;

    /// The settings are written into `key` when the dialog ends with IDOK.
    void SetData(CRepeateKey& key) { m_key = &key; }
    /// The drawing settings hold no force, so the unit switch changes no caption; callers pass it as to the filter
    /// dialog.
    void SetSi(bool si) { m_si = si; }
    bool IsChanged() const { return m_changed; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void UpdateEnable();
    RepDrawStyle Shown() const;

    ui::CheckBox m_centres{"メッシュ中心を安全率で色分けする"};
    ui::CheckBox m_contour{"等値線を描く"};
    ui::NumberField m_interval{{.decimals = 3, .min = 0.0, .max = 99.999}};
    ui::CheckBox m_labels{"等値線の値を表示する"};
    ui::CheckBox m_typical{"最小値の円弧と値を描く"};
    ui::RadioGroup m_kind{"安全率 Fs", "降伏震度 Ky"};

    CRepeateKey* m_key = nullptr;
    bool m_si = true;
    bool m_changed = false;
};
