#pragma once

#include <array>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/dialog.h"

class CDC;

/// A row of the anchorage tables: its texts, its colour and what it stands for (the layer's place in the table's
/// order, the slice and the stratum part, -1 where it is none).
struct AnchorageRow {
    std::array<CString, 10> cells;
    COLORREF back = RGB(255, 255, 192);
    int layer = -1;
    int slice = -1;
    int part = -1;
};

/// "定着部鉛直力 σvi 集計表": how σvi = W / Le of each layer comes about, slice by slice and stratum part by part of
/// the soil column over its anchorage part. While it is open the view outlines the column of the row's layer and marks
/// its slice and part.
class CGeotextSigmaVDlg : public ui::CDialog {
public:
    /// `seismic` shows the seismic surcharges, W and σvi.
    CGeotextSigmaVDlg(CWnd* parent, CGeotextDriver& driver, bool seismic, CWnd* view = nullptr);

    /// The rows of the table, and the columns that the view draws, one for each layer in the table's order.
    static std::vector<AnchorageRow> Rows(const CAnchorDriver& driver, bool seismic,
                                          std::vector<GeotextSigmaVDisplay::Column>* columns = nullptr);
    CString GetClipboardText() const;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnRowEntered(int row);
    void RepaintView() const;

    CGeotextDriver& m_driver;
    bool m_seismic;
    CWnd* m_view;
    std::vector<AnchorageRow> m_rows;
    InputTable<AnchorageRow> m_table;
    ui::Label m_waterWeight;
    ui::Label m_unit;
    ui::Button m_overLoad{"上載荷重集計表"};
    ui::Button m_note{"解説"};
    ui::IconButton m_copy;
};

/// "解説 ： 鉛直力の求め方について": how the slices of the anchorage column are numbered on either kind of slope.
class CGeotextSigmaVNoteDlg : public ui::CDialog {
public:
    explicit CGeotextSigmaVNoteDlg(CWnd* parent);

    /// Draws the column of a slope that rises to the right, or to the left.
    static void DrawColumnSketch(CDC& dc, const CRect& area, bool risesToRight);

private:
    ui::Canvas m_leftUpper{{.width = 300, .height = 190, .grows = false},
                           [](CDC& dc, const CRect& area) { DrawColumnSketch(dc, area, false); }};
    ui::Canvas m_rightUpper{{.width = 300, .height = 190, .grows = false},
                            [](CDC& dc, const CRect& area) { DrawColumnSketch(dc, area, true); }};
};

/// "定着部鉛直力 σv 算出時の上載荷重集計表": the surcharges on each slice of the soil column over the anchorage part
/// of every used layer, with their vertical components in both conditions, which the σvi table adds to the weights.
class CGeotextOverLoadDlg : public ui::CDialog {
public:
    CGeotextOverLoadDlg(CWnd* parent, const CAnchorDriver& driver);

    static std::vector<AnchorageRow> Rows(const CAnchorDriver& driver);
    CString GetClipboardText() const;

private:
    void OnInitDialog() override;

    const CAnchorDriver& m_driver;
    std::vector<AnchorageRow> m_rows;
    InputTable<AnchorageRow> m_table;
    ui::IconButton m_copy;
};
