#pragma once

#include <optional>
#include <vector>

#include "common/controls/input_table.h"
#include "geotextile/flow/geotext_step_dlg.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/controls/label.h"

class CShapeArray;

/// "ジオテキスタイル配置": the slope ranges, given by their two ends, in which layers are laid from a reference end
/// at an offset and a spacing; then the layers themselves, which the user moves, adds, deletes, lengthens and cuts
/// at the strata boundary. It edits the design in place; the panel keeps the backup.
class CGeotextHaitiDlg : public CGeotextStepDlg {
public:
    CGeotextHaitiDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report);

    bool IsChanged(const CGeotextDriver& backup) const override;
    void SetMousePoint(double x, double y) override;

    /// A range as its row shows it.
    struct RangeRow {
        CDPoint upper, lower;
        double height = kNotSet;
        int groundLine = 0;
        int referencePoint = 1;
        int count = -1;
        double firstOffset = kNotSet;
        double spacing = kNotSet;
    };
    /// A layer as its row shows it.
    struct LayerRow {
        bool use = true;
        CString range;
        int referencePoint = 1;
        double offset = kNotSet;
        double spacing = kNotSet;
        double x = kNotSet, y = kNotSet;
        double length = kNotSet;
    };

    /// The tables as the clipboard gets them.
    CString GetRangeClipboardText() const;
    CString GetLayerClipboardText() const;

    /// The range's face from the upper end down: the straight line between the ends, or the ground between them with
    /// both ends dropped onto it when they lie more than 1 mm off.
    static std::vector<CDPoint> BuildSlope(const RangeRow& row, const CShape* ground);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void ShowRanges();
    void ShowLayers();
    /// Writes a range row into its area, with the slope polyline and end points that follow from it.
    void BuildSlopeShape(int row);
    /// Writes every range row into its area, and takes the round-down unit of the laying length.
    void ReadRanges();
    /// Writes a layer row into its layer: its use, laying length and, where their cells hold them, its offset and
    /// point; an emptied position value leaves the layer's own, which the row then shows again.
    void ReadLayerRow(int row);
    void ReadLayers();
    void OnRangeChanged(int row, int field);
    void OnLayerChange(int row, int field);
    void OnLay();
    /// The layer row under the cursor, for adding or deleting beside it; says so when no layer is laid yet.
    std::optional<int> ActiveLayerRow() const;
    void OnAddLayer();
    void OnDeleteLayer();
    void OnDeleteRange();
    void OnBatchLength();
    void AutoCut();
    void OnUnitLeft();
    void OnMouseSwitch(bool ranges);
    /// The drawing marks the area of the active range row and the layer of the active layer row.
    void UpdateSelection();
    /// The first layer whose ends do not lie in one stratum; null when every layer does.
    const CAnchor* FindMultiStratumLayer() const;
    bool RisesToRight() const;
    const CShape* Ground() const;
    const CShapeArray* Strata() const;

    std::vector<RangeRow> m_ranges;
    std::vector<LayerRow> m_layerRows;
    CAnchorArray m_layers;
    InputTable<RangeRow> m_rangeTable;
    InputTable<LayerRow> m_layerTable;
    ui::Button m_lay{"ジオテキスタイル配置↓"};
    ui::Button m_add{"追加"};
    ui::Button m_deleteLayer{"削除"};
    ui::Button m_batch{"一括入力"};
    ui::Button m_deleteRange{"削除"};
    ui::Button m_autoCut{"自動カット"};
    ui::CheckBox m_rangeMouse{"マウス入力"};
    ui::CheckBox m_layerMouse{"マウス入力"};
    ui::NumberField m_unit{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::Label m_mouseNote;
    ui::IconButton m_copyRanges;
    ui::IconButton m_copyLayers;
};

/// "一括入力": one laying length for all layers, and whether the automatic cut follows.
class CGeotextLengthInputDlg : public ui::CDialog {
public:
    explicit CGeotextLengthInputDlg(CWnd* parent, double length);
    double length;
    bool autoCut = true;

private:
    void OnInitDialog() override;
    void OnOK() override;
    /// The entered length, rounded as laying lengths are; not set for an empty field.
    double Rounded() const;
    ui::NumberField m_length{{.decimals = 2, .min = 0.0, .max = 999.99}};
    ui::CheckBox m_autoCut{"自動カットも行う", true};
};
