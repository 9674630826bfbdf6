/*
 * Turns the result records of a seepage run into table rows and shows them in two dialogs, one for
 * nodes and elements, one for the head gradients along element edges. In both, Fill reads the
 * chosen times and number ranges, has the free functions build the rows, and binds them to the
 * grids. Moving through a grid writes the selected node or element into the driver, which the
 * dialogs share with the view, and invalidates the view. Numbers on screen start at 1 while mesh
 * indices start at 0, so conversions between the two run through all of this code.
 */
#include "seepage/results/fem_info.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/input/units/unit_filter.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/drawing/dc.h"
#include "seepage/model/zepse_driver.h"

namespace {

/// What the flow and the velocity are per: the rainfall unit of the run.
CString RateSuffix(int rainUnit) {
    // The closing bracket belongs to the suffix and the caller supplies the opening part: "(m3/"
    // with unit 2 becomes "(m3/hour)". Any value other than 1 to 3 counts as seconds.
    switch (rainUnit) {
        case 1: return "min)";
        case 2: return "hour)";
        case 3: return "day)";
        default: return "s)";
    }
}

// Unlike RateSuffix this returns a complete label, and an empty one for the units that RateSuffix
// treats as seconds.
CString UnitLabel(int rainUnit, bool shortHour) {
    switch (rainUnit) {
        case 1: return "(min)";
        case 2: return shortHour ? "(h)" : "(hour)";
        case 3: return "(day)";
        default: return "";
    }
}

// A result array may be shorter than the mesh, or empty; the value then counts as not set instead
// of being read past the end.
double At(const std::vector<double>& values, size_t index) {
    return index < values.size() ? values[index] : kNotSet;
}

template <class Row>
InputColumn<Row> Number(CString heading, double Row::*member, int decimals) {
    return NumberColumn(std::move(heading), member, AnyNumber(decimals)).LockedWhen([](const Row&) { return true; });
}

template <class Row>
InputColumn<Row> Exponent(CString heading, double Row::*member) {
    return ScientificColumn(std::move(heading), member, 3).LockedWhen([](const Row&) { return true; });
}

// A combo position is also a position in `records`, which both Fill methods rely on to get back to
// the record. A steady run shows "0.00" in a disabled combo, and without records the selection is
// -1.
void FillTimes(ui::ComboBox& combo, const CZepseDriver& driver, const std::vector<int>& records) {
    std::vector<std::string> times;
    for (const int record : records) {
        times.push_back(driver.IsTeijouKeisan() ? CString("0.00")
                                                : Format("%10.2f", driver.results[static_cast<size_t>(record)].time));
    }
    combo.SetItems(times);
    combo.SetValue(records.empty() ? -1 : 0);
    combo.EnableWindow(!driver.IsTeijouKeisan());
}

CString CellText(const CRecordSheet& sheet, int col, int row) {
    return sheet.GetTextStr(col, row);
}

}  // namespace

// Makes an inclusive range, counted from 1, out of whatever was typed. With a count of 10, typed
// values 12.7 and 3 become 10 and 3 and are returned as {3, 10}. For an empty mesh {1, 0} makes
// the loops of the callers run zero times.
NumberRange NumberRange::Of(double typedFirst, double typedLast, int count) {
    if (count <= 0) {
        return {1, 0};
    }
    const auto clamp = [count](double typed) {
        const double whole = isvalids(typed) ? std::trunc(typed) : 1.0;
        // The limits are applied while the value is still a double, because converting one too
        // large for an int would be undefined.
        return static_cast<int>(std::clamp(whole, 1.0, static_cast<double>(count)));
    };
    // An unset first number has become 1 in the lambda; an unset last number means the end of the
    // mesh.
    const int a = clamp(typedFirst), b = clamp(isvalids(typedLast) ? typedLast : count);
    return {std::min(a, b), std::max(a, b)};
}

std::vector<int> FemRecords(const CZepseDriver& driver) {
    std::vector<int> records;
    for (int i = 0; i < static_cast<int>(driver.results.size()); ++i) {
        records.push_back(i);
    }
    return records;
}

// Rows are grouped by record, then by node: two records with nodes 3 to 5 give six rows, and the
// fourth is node 3 of the second record. The range must lie within the mesh, as NumberRange::Of
// ensures; otherwise at() throws.
std::vector<FemNodeRow> FemNodeRows(const CZepseDriver& driver, const std::vector<int>& records, NumberRange nodes) {
    std::vector<FemNodeRow> rows;
    for (const int record : records) {
        const CZepseRecord& result = driver.results.at(static_cast<size_t>(record));
        for (int n = nodes.first; n <= nodes.last; ++n) {
            const auto i = static_cast<size_t>(n - 1);
            rows.push_back({.time = result.time,
                            .node = static_cast<double>(n),
                            .x = driver.meshNodes.at(i).x,
                            .y = driver.meshNodes.at(i).y,
                            .head = At(result.totalHead, i),
                            .pressure = At(result.pressureHead, i),
                            .flow = At(result.nodeFlow, i)});
        }
    }
    return rows;
}

std::vector<FemElementRow> FemElementRows(const CZepseDriver& driver, const std::vector<int>& records,
                                          NumberRange elements) {
    std::vector<FemElementRow> rows;
    for (const int record : records) {
        const CZepseRecord& result = driver.results.at(static_cast<size_t>(record));
        for (int e = elements.first; e <= elements.last; ++e) {
            const auto i = static_cast<size_t>(e - 1);
            const std::vector<int>& element = driver.meshElements.at(i);
            FemElementRow row{.time = result.time, .element = static_cast<double>(e)};
            // Entry 0 of an element is not a node; its corners start at entry 1 as indices from 0,
            // hence the + 1.0 for the number shown. Up to four are taken, and a triangle leaves
            // the last place at its default.
            for (size_t k = 1; k < element.size() && k <= 4; ++k) {
                row.nodes[k - 1] = element[k] + 1.0;
            }
            row.vx = At(result.velocityX, i);
            row.vy = At(result.velocityY, i);
            // Speed and direction need both components; if one is not set, both keep the defaults
            // of the row.
            if (isvalids(row.vx) && isvalids(row.vy)) {
                row.speed = std::hypot(row.vx, row.vy);
                double angle = std::atan2(row.vy, row.vx);
                // atan2 gives angles from -180° to 180°, and the table counts counterclockwise
                // from the X axis up to 360°. A velocity of (0, -1) comes out as -90° and is shown
                // as 270°.
                if (angle < 0.0) {
                    angle += 2.0 * std::numbers::pi;
                }
                row.direction = angle * 180.0 / std::numbers::pi;
            }
            rows.push_back(row);
        }
    }
    return rows;
}

// Makes one row for each edge of each element in the range, so an edge shared by two elements
// appears under both. A record out of range, such as the -1 that Fill passes when no time is
// selected, gives no rows.
std::vector<EdgeGradient> LocalGradients(const CZepseDriver& driver, int record, NumberRange elements) {
    std::vector<EdgeGradient> rows;
    if (record < 0 || record >= static_cast<int>(driver.results.size())) {
        return rows;
    }
    const std::vector<double>& heads = driver.results[static_cast<size_t>(record)].totalHead;
    for (int e = elements.first; e <= elements.last; ++e) {
        const std::vector<int>& element = driver.meshElements.at(static_cast<size_t>(e - 1));
        const int n = static_cast<int>(element.size()) - 1;
        for (int k = 0; k < n; ++k) {
            const auto a = static_cast<size_t>(element[static_cast<size_t>(k + 1)]);
            // The modulo closes the outline: with four corners and k = 3, (3 + 1) % 4 + 1 is 1,
            // the entry of the first corner.
            const auto b = static_cast<size_t>(element[static_cast<size_t>((k + 1) % n + 1)]);
            // The heads as the table of nodes shows them, to the millimetre.
            const double difference = RoundValue(At(heads, b), 3) - RoundValue(At(heads, a), 3);
            // The head difference is divided by the edge's extent along each axis, not by its
            // length. Heads of 5.000 and 4.800 over dx = 2 and dy = 0 give 0.100 horizontally and
            // no vertical value. The absolute value drops the direction of the fall.
            const double dx = driver.meshNodes.at(b).x - driver.meshNodes.at(a).x;
            const double dy = driver.meshNodes.at(b).y - driver.meshNodes.at(a).y;
            // The element number is set on the first edge alone, so that the table shows it once
            // per element. Code that needs the element from any row must use elementIndex, which
            // is filled on all of them.
            rows.push_back({.element = k == 0 ? static_cast<double>(e) : kNotSet,
                            .from = static_cast<double>(a + 1),
                            .to = static_cast<double>(b + 1),
                            .horizontal = dx != 0.0 ? std::abs(difference / dx) : kNotSet,
                            .vertical = dy != 0.0 ? std::abs(difference / dy) : kNotSet,
                            .elementIndex = e - 1,
                            .corner = k});
        }
    }
    return rows;
}

// The grids start without columns because their headings and number depend on the run;
// OnInitDialog supplies them before the first Fill.
CZepFemInfoDlg::CZepFemInfoDlg(CWnd* parent, CZepseDriver& driver, CWnd* view)
    : CDialog(parent, "FEM情報"),
      m_driver(driver),
      m_view(view),
      m_nodes({}, {.visibleRows = 14, .readOnly = true}),
      m_elements({}, {.visibleRows = 14, .readOnly = true}) {
    m_tabs.AddPage(" 節点情報 ", m_nodePage);
    m_tabs.AddPage(" 要素情報 ", m_elementPage);
    SetLayout(ui::Column{
        ui::Row{"出力時間", m_firstTime, "～", m_lastTime, m_unit, ui::Stretch{}},
        ui::Row{"節点No", m_firstNode, "～", m_lastNode, "要素No", m_firstElement, "～", m_lastElement, m_update,
                ui::Stretch{}, m_copy},
        m_tabs,
        ui::Row{ui::Stretch{}, CancelButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::MovesOn, .escape = ui::EscapeKey::Cancels});
    // After a refill the active row can stand for another node or element, so the selection is
    // taken from the new rows.
    m_update.OnClick([this] {
        Fill();
        SelectNode(m_nodes.GetActiveRecord());
        SelectElement(m_elements.GetActiveRecord());
    });
    m_copy.OnClick([this] { SetClipboardText(CopyText()); });
    // The grid counts rows from 1, the row vectors from 0.
    m_nodes.OnLeaveRow([this](int, int row) { SelectNode(row - 1); });
    m_elements.OnLeaveRow([this](int, int row) { SelectElement(row - 1); });
    SetResizable();
}

// The order matters: Fill reads the time combos and the number fields, so these have to be set
// before it is called.
void CZepFemInfoDlg::OnInitDialog() {
    m_records = FemRecords(m_driver);
    FillTimes(m_firstTime, m_driver, m_records);
    FillTimes(m_lastTime, m_driver, m_records);
    const CString rate = RateSuffix(m_driver.set.rainUnit);
    std::vector<InputColumn<FemNodeRow>> nodes;
    std::vector<InputColumn<FemElementRow>> elements;
    // A steady run has one result and no time to show.
    if (!m_driver.IsTeijouKeisan()) {
        nodes.push_back(Number("出力\n時間", &FemNodeRow::time, 2));
        elements.push_back(Number("出力\n時間", &FemElementRow::time, 2));
    }
    for (auto column :
         {Number("節点\nNo", &FemNodeRow::node, 0), Number("X座標\n(m)", &FemNodeRow::x, 3),
          Number("Y座標\n(m)", &FemNodeRow::y, 3), Number("全水頭\n(m)", &FemNodeRow::head, 3),
          Number("圧力水頭\n(m)", &FemNodeRow::pressure, 3), Exponent("流量\n(m3/" + rate, &FemNodeRow::flow)}) {
        nodes.push_back(std::move(column));
    }
    elements.push_back(Number("要素\nNo", &FemElementRow::element, 0));
    for (size_t k = 0; k < 4; ++k) {
        // A member pointer cannot name one element of an array, so a lambda picks the node. It
        // captures k by value because the column outlives the loop.
        elements.push_back(
            NumberColumn<FemElementRow>(
                Format("節点%d", static_cast<int>(k + 1)), [k](auto& row) -> auto& { return row.nodes[k]; },
                AnyNumber(0))
                .LockedWhen([](const FemElementRow&) { return true; }));
    }
    elements.push_back(Exponent("流速X\n(m/" + rate, &FemElementRow::vx));
    elements.push_back(Exponent("流速Y\n(m/" + rate, &FemElementRow::vy));
    elements.push_back(Exponent("大きさ\n(m/" + rate, &FemElementRow::speed));
    elements.push_back(Number("流速の\n向き(°)", &FemElementRow::direction, 2));
    m_nodes.SetColumns(std::move(nodes));
    m_elements.SetColumns(std::move(elements));
    const int nodeCount = static_cast<int>(m_driver.meshNodes.size());
    const int elementCount = static_cast<int>(m_driver.meshElements.size());
    // The ranges start out covering the whole mesh; an empty mesh leaves the fields unset.
    m_firstNode.SetValue(nodeCount > 0 ? 1.0 : kNotSet);
    m_lastNode.SetValue(nodeCount > 0 ? nodeCount : kNotSet);
    m_firstElement.SetValue(elementCount > 0 ? 1.0 : kNotSet);
    m_lastElement.SetValue(elementCount > 0 ? elementCount : kNotSet);
    m_unit.SetWindowText(UnitLabel(m_driver.set.rainUnit, false));
    m_tabs.SetCurSel(0);
    Fill();
    if (nodeCount > 0 || elementCount > 0) {
        // Both lines choose the first item: selectedNode holds a number counted from 1,
        // selectedElement an index counted from 0.
        m_driver.selectedNode = 1;
        m_driver.selectedElement = 0;
        if (m_view) {
            m_view->Invalidate();
        }
    }
}

// The two times may be chosen in either order. Without records both combos give -1, the loop does
// not run and the tables become empty.
void CZepFemInfoDlg::Fill() {
    int first = m_firstTime.GetValue(), last = m_lastTime.GetValue();
    if (last < first) {
        std::swap(first, last);
    }
    std::vector<int> records;
    for (int i = std::max(first, 0); i <= last && i < static_cast<int>(m_records.size()); ++i) {
        records.push_back(m_records[static_cast<size_t>(i)]);
    }
    m_nodeRows = FemNodeRows(
        m_driver, records,
        NumberRange::Of(m_firstNode.GetValue(), m_lastNode.GetValue(), static_cast<int>(m_driver.meshNodes.size())));
    m_elementRows = FemElementRows(m_driver, records,
                                   NumberRange::Of(m_firstElement.GetValue(), m_lastElement.GetValue(),
                                                   static_cast<int>(m_driver.meshElements.size())));
    m_nodes.Bind(m_nodeRows);
    m_elements.Bind(m_elementRows);
}

// A row out of range, as with an empty table, leaves the earlier selection in place. The view is
// redrawn only when the node really changes, so stepping through the times of one node costs no
// repaint.
void CZepFemInfoDlg::SelectNode(int row) {
    if (row < 0 || row >= static_cast<int>(m_nodeRows.size())) {
        return;
    }
    const int node = static_cast<int>(m_nodeRows[static_cast<size_t>(row)].node);
    if (node != m_driver.selectedNode) {
        m_driver.selectedNode = node;
        if (m_view) {
            m_view->Invalidate();
        }
    }
}

void CZepFemInfoDlg::SelectElement(int row) {
    if (row < 0 || row >= static_cast<int>(m_elementRows.size())) {
        return;
    }
    // The row holds the number shown; the driver expects the index, so element 1 is stored as 0.
    const int element = static_cast<int>(m_elementRows[static_cast<size_t>(row)].element) - 1;
    if (element != m_driver.selectedElement) {
        m_driver.selectedElement = element;
        if (m_view) {
            m_view->Invalidate();
        }
    }
}

// Copies the page that is open, taking the cells as the grid formats them, so the pasted figures
// have the decimals seen on screen. A time text that cannot be parsed is written as 0.00.
CString CZepFemInfoDlg::CopyText() const {
    const CString rate = RateSuffix(m_driver.set.rainUnit);
    const auto time = [](const ui::ComboBox& combo) {
        return ParseDouble(TrimString(combo.GetWindowText())).value_or(0.0);
    };
    CString text =
        Format("出力時間\t %.2f\t～\t%.2f\t", time(m_firstTime), time(m_lastTime)) + m_unit.GetWindowText() + "\r\n";
    // A steady run shows no time column; its lines keep the field empty, under the heading of the time.
    const bool steady = m_driver.IsTeijouKeisan();
    // `columns` counts the time column, which the grid of a steady run lacks. For the 7 node
    // columns a steady run reads 6 cells and puts a tab before each, which again makes 7 fields,
    // the first one empty.
    const auto cells = [steady](const CRecordSheet& sheet, int rows, int columns) {
        CString lines;
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= columns - (steady ? 1 : 0); ++c) {
                lines += (c > 1 || steady ? "\t" : "") + CellText(sheet, c, r);
            }
            lines += "\r\n";
        }
        return lines;
    };
    if (m_tabs.GetCurSel() == 1) {
        text += "\t\t\t\t\t\t流速(m/" + rate + "\t\t\t\r\n";
        text += "出力時間\tFEM要素No.\t構成節点\t\t\t\tX成分\tY成分\t大きさ\t流速の向き(°)\r\n";
        // The 10 columns are the time, the element number, four nodes and four velocity values;
        // the count must follow the columns set in OnInitDialog.
        return text + cells(m_elements, static_cast<int>(m_elementRows.size()), 10);
    }
    text += "\t\tFEM要素の\t節点座標(m)\t水頭値(m)\t\t\r\n";
    text += "出力時間\tFEM要素節点No.\tX座標\tY座標\t全水頭\t圧力水頭\t流量(m3/" + rate + "\r\n";
    return text + cells(m_nodes, static_cast<int>(m_nodeRows.size()), 7);
}

CZepGradientDlg::CZepGradientDlg(CWnd* parent, CZepseDriver& driver, CWnd* view)
    : CDialog(parent, "局所動水勾配"),
      m_driver(driver),
      m_view(view),
      m_table({ShownColumn<EdgeGradient>("FEM\n要素No",
                                         [](const EdgeGradient& row) { return FormatFixed(row.element, 0); }),
               ShownColumn<EdgeGradient>("節点", [](const EdgeGradient& row) { return FormatFixed(row.from, 0); }),
               ShownColumn<EdgeGradient>("", [](const EdgeGradient&) { return CString("-"); }),
               ShownColumn<EdgeGradient>("節点", [](const EdgeGradient& row) { return FormatFixed(row.to, 0); }),
               ShownColumn<EdgeGradient>("水平方向",
                                         [](const EdgeGradient& row) {
                                             // Dashes mark an edge without extent in this
                                             // direction, a vertical one here, as opposed to a
                                             // gradient of 0.000.
                                             return isvalids(row.horizontal) ? FormatFixed(row.horizontal, 3)
                                                                             : CString("---");
                                         }),
               ShownColumn<EdgeGradient>("鉛直方向",
                                         [](const EdgeGradient& row) {
                                             return isvalids(row.vertical) ? FormatFixed(row.vertical, 3)
                                                                           : CString("---");
                                         })},
              {.visibleRows = 14, .readOnly = true}) {
    SetLayout(ui::Column{
        ui::Row{"出力時間", m_time, m_unit, ui::Stretch{}},
        ui::Row{"要素No", m_firstElement, "～", m_lastElement, m_update, ui::Stretch{}, m_copy},
        ui::Row{m_table, m_drawing},
        ui::Row{ui::Stretch{}, CancelButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::MovesOn, .escape = ui::EscapeKey::Cancels});
    m_update.OnClick([this] {
        Fill();
        Select(m_table.GetActiveRecord());
    });
    m_copy.OnClick([this] { SetClipboardText(CopyText()); });
    m_table.OnLeaveRow([this](int, int row) { Select(row - 1); });
    m_drawing.OnPaint([this](CDC& dc, const CRect& area) { DrawElement(dc, area); });
    SetResizable();
}

void CZepGradientDlg::OnInitDialog() {
    m_records = FemRecords(m_driver);
    FillTimes(m_time, m_driver, m_records);
    const int count = static_cast<int>(m_driver.meshElements.size());
    m_firstElement.SetValue(count > 0 ? 1.0 : kNotSet);
    m_lastElement.SetValue(count > 0 ? count : kNotSet);
    m_unit.SetWindowText(UnitLabel(m_driver.set.rainUnit, true));
    Fill();
    if (count > 0) {
        // Index 0 is the first element. The selected node is left alone, as this dialog works with
        // elements.
        m_driver.selectedElement = 0;
        if (m_view) {
            m_view->Invalidate();
        }
    }
}

// An invalid combo position becomes record -1, for which LocalGradients returns an empty list. The
// drawing is repainted too, since it is made from the rows just replaced.
void CZepGradientDlg::Fill() {
    const int index = m_time.GetValue();
    const int record =
        index >= 0 && index < static_cast<int>(m_records.size()) ? m_records[static_cast<size_t>(index)] : -1;
    m_rows = LocalGradients(m_driver, record,
                            NumberRange::Of(m_firstElement.GetValue(), m_lastElement.GetValue(),
                                            static_cast<int>(m_driver.meshElements.size())));
    m_table.Bind(m_rows);
    m_drawing.Invalidate();
}

void CZepGradientDlg::Select(int row) {
    // This comes before the checks because the drawing depends on the edge, not just the element:
    // another edge of the same element changes the node it describes, and a row out of range has
    // to blank it.
    m_drawing.Invalidate();
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return;
    }
    const int element = m_rows[static_cast<size_t>(row)].elementIndex;
    if (element != m_driver.selectedElement) {
        m_driver.selectedElement = element;
        if (m_view) {
            m_view->Invalidate();
        }
    }
}

// Draws the element of the active row. The background is filled first, so that returning early
// leaves a blank area and not the previous element.
void CZepGradientDlg::DrawElement(CDC& dc, const CRect& area) const {
    dc.FillSolidRect(area, kWhite);
    const int row = m_table.GetActiveRecord();
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return;
    }
    const EdgeGradient& edge = m_rows[static_cast<size_t>(row)];
    const std::vector<int>& element = m_driver.meshElements.at(static_cast<size_t>(edge.elementIndex));
    std::vector<CDPoint> corners;
    for (size_t k = 1; k < element.size(); ++k) {
        corners.push_back(m_driver.meshNodes.at(static_cast<size_t>(element[k])));
    }
    if (corners.empty()) {
        return;
    }
    // The corners were collected in the element's own order, so edge.corner picks the node where
    // the edge starts, the one whose number is printed as edge.from.
    const CDPoint& chosen = corners.at(static_cast<size_t>(edge.corner));
    const auto scope = dc.Select(CPen::Solid(kRed), CFont{.height = 12.0});
    dc.SetTextColor(kRed);
    dc.TextOut({area.left + 5.0, area.top + 5.0},
               Format("< 要素形状 >  No.%4d (X,Y) = (%8.3f,%8.3f )", static_cast<int>(edge.from), chosen.x, chosen.y));
    const CRect box(area.left + 28.0, area.top + 28.0, area.right - 28.0, area.bottom - 20.0);
    double xmin = corners[0].x, xmax = xmin, ymin = corners[0].y, ymax = ymin;
    for (const CDPoint& p : corners) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x), ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    const double w = xmax - xmin, h = ymax - ymin;
    // The larger ratio wins so that the element fits both ways without distortion: 2 m by 1 m in a
    // box of 200 by 200 pixels gives 0.01 m per pixel and a drawing of 200 by 100. The tiny
    // minimum avoids dividing by zero when all corners coincide.
    const double scale = std::max({h / box.Height(), w / box.Width(), 1e-12});  // m per pixel
    const CPoint centre = box.CenterPoint();
    const auto pixel = [&](const CDPoint& p) {
        // Half the drawn size is taken off the centre to keep the element in the middle. Y is
        // subtracted because pixels count downwards while the model's Y points up.
        return CPoint{centre.x - w / 2 / scale + (p.x - xmin) / scale, centre.y + h / 2 / scale - (p.y - ymin) / scale};
    };
    for (size_t k = 0; k < corners.size(); ++k) {
        const CPoint from = pixel(corners[k]);
        dc.Line(from, pixel(corners[(k + 1) % corners.size()]));
        dc.TextOut(from + CSize{3.0, 1.0}, Format("%d", element[k + 1] + 1));
    }
}

// The six columns include the one with the dash between the two nodes, which is why the heading
// has empty fields after the node title. Grid rows and columns are counted from 1.
CString CZepGradientDlg::CopyText() const {
    CString text = Format("出力時間\t %.2f\t", ParseDouble(TrimString(m_time.GetWindowText())).value_or(0.0)) +
                   m_unit.GetWindowText() + "\r\n" + "FEM要素No.\t節点No.\t\t\t水平方向\t鉛直方向\r\n";
    for (int r = 1; r <= static_cast<int>(m_rows.size()); ++r) {
        for (int c = 1; c <= 6; ++c) {
            text += (c > 1 ? "\t" : "") + CellText(m_table, c, r);
        }
        text += "\r\n";
    }
    return text;
}
