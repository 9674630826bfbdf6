#pragma once

#include <array>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CZepseDriver;

/// A range of numbers from 1, as the user types it: clamped to 1 to `count` and put in order. Empty for no count.
struct NumberRange {
    int first = 1;
    int last = 0;

    static NumberRange Of(double typedFirst, double typedLast, int count);
    int Size() const { return last >= first ? last - first + 1 : 0; }
};

/// A node of the mesh at an output time: its number from 1, place (m), total and pressure head (m) and flow.
struct FemNodeRow {
    double time = kNotSet;
    double node = kNotSet;
    double x = kNotSet, y = kNotSet, head = kNotSet, pressure = kNotSet, flow = kNotSet;
};

/// An element of the mesh at an output time: its number and nodes from 1 (not set for a corner it lacks) and Darcy's
/// velocity, its size and its direction anticlockwise from the x axis, 0 to 360°.
struct FemElementRow {
    double time = kNotSet;
    double element = kNotSet;
    std::array<double, 4> nodes{kNotSet, kNotSet, kNotSet, kNotSet};
    double vx = kNotSet, vy = kNotSet, speed = kNotSet, direction = kNotSet;
};

/// The rows of the records `records` (times outermost) for the nodes or the elements of a range.
std::vector<FemNodeRow> FemNodeRows(const CZepseDriver& driver, const std::vector<int>& records, NumberRange nodes);
std::vector<FemElementRow> FemElementRows(const CZepseDriver& driver, const std::vector<int>& records,
                                          NumberRange elements);

/// The local hydraulic gradient along one edge of an element, from its k-th node to the next: the difference of the
/// two total heads, each rounded to mm, over the edge's horizontal and vertical extent, as magnitudes; not set where
/// the edge has no such extent. The element's number stands on its first edge only.
struct EdgeGradient {
    double element = kNotSet;
    double from = kNotSet, to = kNotSet;
    double horizontal = kNotSet, vertical = kNotSet;
    int elementIndex = -1;  ///< from 0
    int corner = 0;         ///< k
};
std::vector<EdgeGradient> LocalGradients(const CZepseDriver& driver, int record, NumberRange elements);

/// The records that the FEM dialogs list: those of the run, by their own times; a steady run has one.
std::vector<int> FemRecords(const CZepseDriver& driver);

/// "FEM情報": heads and flows at the nodes and velocities of the elements over a range of output times.
class CZepFemInfoDlg : public ui::CDialog {
public:
    CZepFemInfoDlg(CWnd* parent, CZepseDriver& driver, CWnd* view);

private:
    void OnInitDialog() override;
    void Fill();
    void SelectNode(int row);
    void SelectElement(int row);
    CString CopyText() const;

    CZepseDriver& m_driver;
    CWnd* m_view;
    std::vector<int> m_records;
    std::vector<FemNodeRow> m_nodeRows;
    std::vector<FemElementRow> m_elementRows;

    ui::ComboBox m_firstTime, m_lastTime;
    ui::Label m_unit;
    ui::NumberField m_firstNode{{.decimals = 0, .min = 0, .max = 9999999}};
    ui::NumberField m_lastNode{{.decimals = 0, .min = 0, .max = 9999999}};
    ui::NumberField m_firstElement{{.decimals = 0, .min = 0, .max = 9999999}};
    ui::NumberField m_lastElement{{.decimals = 0, .min = 0, .max = 9999999}};
    ui::Button m_update{"更新"};
    ui::Button m_copy{"クリップボードにコピー"};
    InputTable<FemNodeRow> m_nodes;
    InputTable<FemElementRow> m_elements;
    ui::Page m_nodePage{ui::Column{m_nodes}};
    ui::Page m_elementPage{ui::Column{m_elements}};
    ui::Tabs m_tabs;
};

/// "局所動水勾配": the local hydraulic gradient along every edge of a range of elements at one output time, and the
/// element of the selected edge drawn with its node numbers.
class CZepGradientDlg : public ui::CDialog {
public:
    CZepGradientDlg(CWnd* parent, CZepseDriver& driver, CWnd* view);

private:
    void OnInitDialog() override;
    void Fill();
    void Select(int row);
    void DrawElement(CDC& dc, const CRect& area) const;
    CString CopyText() const;

    CZepseDriver& m_driver;
    CWnd* m_view;
    std::vector<int> m_records;
    std::vector<EdgeGradient> m_rows;

    ui::ComboBox m_time;
    ui::Label m_unit;
    ui::NumberField m_firstElement{{.decimals = 0, .min = 0, .max = 9999999}};
    ui::NumberField m_lastElement{{.decimals = 0, .min = 0, .max = 9999999}};
    ui::Button m_update{"更新"};
    ui::Button m_copy{"ｺﾋﾟｰ"};
    InputTable<EdgeGradient> m_table;
    ui::Canvas m_drawing{{.width = 340, .height = 240}};
};
