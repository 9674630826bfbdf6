/*
 * Lets the user place geotextile layers on slope ranges through two tables, one of ranges and one
 * of layers, by typing or by mouse clicks. The rows are copies: an edit is written into the
 * design's areas, the geotextile functions recompute the layers there, and ShowRanges and
 * ShowLayers then rebuild the rows from the design. A row's index is also the index of its area or
 * of its entry in m_layers, so ShowLayers must run after layers are added, removed or laid anew.
 * Edits reach the design before OK is pressed; OnOK writes all rows once more, checks the layers
 * against the strata and reports true, while OnCancel reports false. A small second dialog asks
 * for one length for all layers.
 */
#include "geotextile/placement/geotext_haiti_dlg.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "common/dialogs/norimen_range_select_dlg.h"
#include "common/hub_link.h"
#include "geotextile/placement/layer_placement.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/shape_array.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

// A COLORREF holds blue in its high byte, so this is red 255, green 255, blue 192: a pale yellow.
constexpr COLORREF kLockedBack = 0xC0FFFF;
/// A point farther than this from the ground is dropped onto it along a "連続線" range (m).
constexpr double kOffGround = 0.001;

using RangeRow = CGeotextHaitiDlg::RangeRow;
using LayerRow = CGeotextHaitiDlg::LayerRow;

// Passed to LockedWhen for a column that is locked in every row, whatever the row holds.
template <class Row>
bool Always(const Row&) {
    return true;
}

// Three decimals match kOffGround: 0.001 is the smallest step that can be typed into such a cell.
ui::NumberFormat Coordinate() {
    return {.decimals = 3, .min = -99999.999, .max = 99999.999};
}

/// The elevation of the ground at x: its highest crossing with the vertical there; not set beyond it.
double GroundY(const CShape& ground, double x) {
    // The vertical runs from top to bottom and the first crossing is taken, so this relies on the
    // crossings being ordered from the start of the line. Its ends at 1e7 lie far beyond the
    // 99999.999 that a coordinate cell accepts.
    const std::vector<CDPoint> crossings = ground.GetCrossPointList({x, 1e7}, {x, -1e7});
    return crossings.empty() ? kNotSet : crossings.front().y;
}

/// Delete leaves a list or a check box as it is: only the program sets them back.
template <class Row>
InputColumn<Row> KeptWhenEmptied(InputColumn<Row> column) {
    // The old setter is moved into the lambda before the lambda takes its place, so the new setter
    // wraps it. An emptied cell arrives as std::monostate and is swallowed here; any other entry
    // goes through unchanged.
    column.set = [set = std::move(column.set)](Row& row, const ui::CellValue& entry) {
        if (!std::holds_alternative<std::monostate>(entry)) {
            set(row, entry);
        }
    };
    return column;
}

/// The spacing of a layer, "-" for the lowest or highest one, which has none.
InputColumn<LayerRow> SpacingColumn() {
    InputColumn<LayerRow> column =
        NumberColumn("縦間隔\n(m)", &LayerRow::spacing, {.decimals = 2, .min = -99999.99, .max = 99999.99});
    // Only the display is replaced. The setter stays that of NumberColumn, so a number typed over
    // "-" still reaches the row, and OnLayerChange decides whether it counts.
    column.get = [](const LayerRow& row) {
        return isvalids(row.spacing) ? ui::CellValue(row.spacing) : ui::CellValue(std::string("-"));
    };
    return column;
}

/// The number of layers to lay; empty for a range that gives none.
InputColumn<RangeRow> CountColumn() {
    InputColumn<RangeRow> column =
        NumberColumn("ジオテキ\n段数\n(段)", &RangeRow::count, {.decimals = 0, .min = 0, .max = 999});
    column.get = [](const RangeRow& row) { return row.count > 0 ? ui::CellValue(double(row.count)) : ui::CellValue(); };
    // Any entry below 1 becomes -1, the mark for no count, and the test comes before the rounding:
    // 0.6 gives -1 although it would round to 1, while 2.6 gives 3.
    column.set = [](RangeRow& row, const ui::CellValue& entry) {
        const double value = input_table::NumberOf(entry);
        row.count = isvalids(value) && value >= 1.0 ? static_cast<int>(std::lround(value)) : -1;
    };
    return column;
}

/// "範囲 1" to "範囲20", one heading for each range that the table offers.
std::vector<std::string> RangeHeadings() {
    std::vector<std::string> headings;
    for (int i = 1; i <= CAnchorData::kStepCount; ++i) {
        headings.push_back(Format("範囲%2d", i));
    }
    return headings;
}

// The order of the columns is part of the logic: SetMousePoint takes fields 0 and 1 as the upper
// end and 2 and 3 as the lower one. The position of a choice is the stored value, so groundLine 1
// is "連続線" and referencePoint 0 is "上端". The height is locked because it is calculated from the
// slope.
std::vector<InputColumn<RangeRow>> RangeColumns() {
    return {
        NumberColumn<RangeRow>("X (m)", [](auto& r) -> auto& { return r.upper.x; }, Coordinate(), {.group = "上端点"}),
        NumberColumn<RangeRow>("Y (m)", [](auto& r) -> auto& { return r.upper.y; }, Coordinate(), {.group = "上端点"}),
        NumberColumn<RangeRow>("X (m)", [](auto& r) -> auto& { return r.lower.x; }, Coordinate(), {.group = "下端点"}),
        NumberColumn<RangeRow>("Y (m)", [](auto& r) -> auto& { return r.lower.y; }, Coordinate(), {.group = "下端点"}),
        NumberColumn("のり高\n(m)", &RangeRow::height, Coordinate(), {.backColor = kLockedBack})
            .LockedWhen(Always<RangeRow>),
        KeptWhenEmptied(ChoiceColumn("地表線\n設定", &RangeRow::groundLine, {"単線", "連続線"})),
        KeptWhenEmptied(ChoiceColumn("基準点\n設定", &RangeRow::referencePoint, {"上端", "下端"})),
        CountColumn(),
        NumberColumn("1段目\n離れ\n(m)", &RangeRow::firstOffset, Coordinate()),
        NumberColumn("標準\n縦間隔\n(m)", &RangeRow::spacing, Coordinate()),
    };
}

// OnLayerChange switches on the position of these columns: 0 is the use box, 3 the offset, 4 the
// spacing, 5 and 6 the coordinates, 7 the length. Inserting or moving a column means changing
// those cases, and also the column that OnAddLayer activates.
std::vector<InputColumn<LayerRow>> LayerColumns() {
    const ui::NumberFormat two{.decimals = 2, .min = -99999.99, .max = 99999.99};
    return {
        CheckColumn("使\n用", &LayerRow::use),
        ShownColumn("のり面\n範囲", &LayerRow::range, {.backColor = kLockedBack}),
        ChoiceColumn("基準点\n設定", &LayerRow::referencePoint, {"上端", "下端"}, {.backColor = kLockedBack})
            .LockedWhen(Always<LayerRow>),
        NumberColumn("離れ\n(m)", &LayerRow::offset, two),
        SpacingColumn(),
        NumberColumn("X (m)", &LayerRow::x, Coordinate(), {.group = "配置座標"}),
        NumberColumn("Y (m)", &LayerRow::y, Coordinate(), {.group = "配置座標"}),
        NumberColumn("敷設長\n(m)", &LayerRow::length, {.decimals = 2, .min = 0.0, .max = 999.99}),
    };
}

}  // namespace

CGeotextHaitiDlg::CGeotextHaitiDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report)
    : CGeotextStepDlg(parent, "ジオテキスタイル配置", driver, std::move(report)),
      m_rangeTable(RangeColumns(), {.recordHeadings = RangeHeadings(), .visibleRows = 3}),
      m_layerTable(LayerColumns(), {.visibleRows = 6}),
      m_copyRanges(ui::Icon::Clipboard, "データをクリップボードにコピー",
                   [this] { SetClipboardText(GetRangeClipboardText()); }),
      m_copyLayers(ui::Icon::Clipboard, "データをクリップボードにコピー",
                   [this] { SetClipboardText(GetLayerClipboardText()); }) {
    SetLayout(ui::Column{
        ui::Row{m_rangeMouse, ui::Stretch{}, m_deleteRange},
        m_rangeTable,
        ui::Row{m_lay, ui::Stretch{}, m_copyRanges},
        ui::Row{m_layerMouse, m_add, m_deleteLayer, m_batch, ui::Stretch{},
                ui::Group{"敷設長のカット", ui::Column{ui::Row{m_autoCut, m_unit, "(m)", "切り下げ丸め"},
                                                       "※ 地層からはみ出た部分をカットします"}}},
        m_layerTable,
        ui::Row{m_mouseNote, ui::Stretch{}, m_copyLayers},
        ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_rangeTable.OnRecordChanged([this](int row, int field) { OnRangeChanged(row, field); });
    // Moving between cells changes no data, only what the view marks, so the tables are not
    // refilled here.
    m_rangeTable.OnFieldEntered([this](int, int) {
        UpdateSelection();
        RepaintView();
    });
    m_layerTable.OnRecordChanged([this](int row, int field) { OnLayerChange(row, field); });
    m_layerTable.OnFieldEntered([this](int, int) {
        UpdateSelection();
        RepaintView();
    });
    m_lay.OnClick([this] { OnLay(); });
    m_add.OnClick([this] { OnAddLayer(); });
    m_deleteLayer.OnClick([this] { OnDeleteLayer(); });
    m_deleteRange.OnClick([this] { OnDeleteRange(); });
    m_batch.OnClick([this] { OnBatchLength(); });
    m_autoCut.OnClick([this] {
        AutoCut();
        ShowLayers();
    });
    m_unit.OnKillFocus([this] { OnUnitLeft(); });
    m_rangeMouse.OnChange([this] { OnMouseSwitch(true); });
    m_layerMouse.OnChange([this] { OnMouseSwitch(false); });
}

// Without a case or its data the slope counts as rising to the right, so callers always get a
// direction.
bool CGeotextHaitiDlg::RisesToRight() const {
    const CAnchorData& design = Design();
    return design.GetCase() && design.GetpDATA() ? design.GetCase()->IsRightUpper(*design.GetpDATA()) : true;
}

// Null without a case or its data; BuildSlope then draws a straight line even for a "連続線" range.
const CShape* CGeotextHaitiDlg::Ground() const {
    const CAnchorData& design = Design();
    return design.GetCase() && design.GetpDATA() ? design.GetCase()->GetActiveTopograph(*design.GetpDATA()) : nullptr;
}

// The result points into the active topograph and is not a copy. Null makes AutoCut do nothing and
// FindMultiStratumLayer find nothing.
const CShapeArray* CGeotextHaitiDlg::Strata() const {
    const CAnchorData& design = Design();
    const CSpTopograph* ground =
        design.GetCase() && design.GetpDATA() ? design.GetCase()->GetActiveTopograph(*design.GetpDATA()) : nullptr;
    return ground ? &ground->GetPolyArray() : nullptr;
}

// Works on copies of the two ends, so the row keeps what was typed. The result is empty while an
// end is missing. Otherwise it is the straight line between the ends or, for "連続線", the ground's
// points between their x values, with the higher end first.
std::vector<CDPoint> CGeotextHaitiDlg::BuildSlope(const RangeRow& row, const CShape* ground) {
    CDPoint a = row.upper;
    CDPoint b = row.lower;
    std::vector<CDPoint> slope;
    if (row.groundLine == 1 && ground) {
        for (CDPoint* end : {&a, &b}) {
            if (!end->IsValidPoint()) {
                continue;
            }
            // The drop is vertical: x stays and only y changes. With the ground at 10.0 above x =
            // 5, the point (5, 12.3) becomes (5, 10.0), while a point within 0.001 m of the ground
            // is left alone.
            const auto near = ground->GetOnlineNear(*end);
            if (near && near->distance > kOffGround) {
                end->y = GroundY(*ground, end->x);
            }
        }
        // The ends are tested again because GroundY gives an elevation that is not set where the
        // ground does not reach x.
        if (a.IsValidPoint() && b.IsValidPoint()) {
            slope = ground->GetShapePointRange(a.x, b.x).GetPoints();
        }
    } else if (a.IsValidPoint() && b.IsValidPoint()) {
        slope = {a, b};
    }
    // The user may enter the ends in either order. From (0, 2) to (5, 7) the first point is the
    // lower one, so the list is turned round and starts at (5, 7). BuildSlopeShape relies on this
    // when it takes the front as the upper end. Ends of equal height keep their order.
    if (slope.size() >= 2 && slope.front().y < slope.back().y) {
        std::ranges::reverse(slope);
    }
    return slope;
}

void CGeotextHaitiDlg::OnInitDialog() {
    CAnchorData& design = Design();
    if (design.areas.GetSize() == 0) {
        // The range table has no add button: a new design offers empty ranges.
        design.areas.SetSize(CAnchorData::kStepCount);
    }
    // The tables are bound to the row vectors before ShowRanges and ShowLayers fill these and have
    // them displayed.
    m_rangeTable.Bind(m_ranges);
    m_layerTable.Bind(m_layerRows);
    ShowRanges();
    ShowLayers();
    m_unit.SetValue(design.roundDownUnit);
    const bool empty = std::ranges::none_of(m_ranges, [](const RangeRow& r) {
        return isvalids(r.upper.x) || isvalids(r.upper.y) || isvalids(r.lower.x) || isvalids(r.lower.y);
    });
    // With no coordinate in any range there is nothing to edit yet, so picking ranges with the
    // mouse is switched on at once. A single coordinate anywhere is enough to leave it off.
    if (empty) {
        m_rangeMouse.SetValue(true);
        OnMouseSwitch(true);
    }
    UpdateSelection();
}

// Copies the active rows of both tables into the design, where -1 stands for none. The bounds are
// checked because a table's active row need not match an existing area or layer.
void CGeotextHaitiDlg::UpdateSelection() {
    CAnchorData& design = Design();
    const int range = m_rangeTable.GetActiveRecord();
    design.currentArea = range >= 0 && range < design.areas.GetSize() ? range : -1;
    const int layer = m_layerTable.GetActiveRecord();
    design.SetActiveNum(layer >= 0 && layer < static_cast<int>(m_layers.size()) ? layer : -1);
    design.selectedResult = -1;
}

// Discards the rows and rebuilds them from the areas, so anything still only in a row must be
// written with BuildSlopeShape or ReadRanges first. A height of 0.0001 m or less is shown as
// empty.
void CGeotextHaitiDlg::ShowRanges() {
    m_ranges.clear();
    for (int i = 0; i < Design().areas.GetSize(); ++i) {
        const CAnchorHaitiArea& area = *Design().areas.GetAt(i);
        const double height = area.SlopeHeight();
        m_ranges.push_back({.upper = area.upper,
                            .lower = area.lower,
                            .height = isvalids(height) && height > 0.0001 ? height : kNotSet,
                            .groundLine = area.groundLine,
                            .referencePoint = area.referencePoint,
                            .count = area.count,
                            .firstOffset = area.firstOffset,
                            .spacing = area.spacing});
    }
    m_rangeTable.ShowRecords();
}

// Collects the layers of all ranges into m_layers and makes one row for each in the same order,
// which is why a row index can be used on both. rangeIndex counts from 0, so index 0 is shown as
// "範囲 1".
void CGeotextHaitiDlg::ShowLayers() {
    Design().areas.GetFullAreaAnchor(m_layers);
    m_layerRows.clear();
    for (const CAnchor* layer : m_layers) {
        m_layerRows.push_back({.use = layer->use != 0,
                               .range = Format("範囲%2d", layer->rangeIndex + 1),
                               .referencePoint = layer->referencePoint,
                               .offset = layer->offset,
                               .spacing = layer->spacing,
                               .x = layer->head.x,
                               .y = layer->head.y,
                               .length = layer->lengthFree});
    }
    m_layerTable.ShowRecords();
}

// Writes one range row into its area, rebuilds the slope from it and shows the new height. Layers
// are not touched; they follow when OnLay runs.
void CGeotextHaitiDlg::BuildSlopeShape(int row) {
    CAnchorHaitiArea* area = Design().areas.GetAt(row);
    if (!area || row >= static_cast<int>(m_ranges.size())) {
        return;
    }
    RangeRow& shown = m_ranges[static_cast<std::size_t>(row)];
    area->groundLine = shown.groundLine;
    area->referencePoint = shown.referencePoint;
    // Zero and negative counts are all stored as -1, the same mark that the count column uses.
    area->count = shown.count <= 0 ? -1 : shown.count;
    area->firstOffset = shown.firstOffset;
    area->spacing = shown.spacing;
    area->slope = BuildSlope(shown, Ground());
    // A complete slope supplies the ends, so the area gets them dropped onto the ground and in
    // upper, lower order. Otherwise the typed values are stored as they are, so that a range with
    // only one end entered is not lost.
    if (area->slope.size() >= 2) {
        area->upper = area->slope.front();
        area->lower = area->slope.back();
    } else {
        area->upper = shown.upper;
        area->lower = shown.lower;
    }
    const double height = area->SlopeHeight();
    shown.height = isvalids(height) && height > 0.0001 ? height : kNotSet;
    m_rangeTable.ShowRecord(row);
}

// Also takes in the rounding unit, which is otherwise stored only when its box loses the focus.
void CGeotextHaitiDlg::ReadRanges() {
    for (int r = 0; r < static_cast<int>(m_ranges.size()); ++r) {
        BuildSlopeShape(r);
    }
    OnUnitLeft();
}

void CGeotextHaitiDlg::OnUnitLeft() {
    // An empty unit, or one not above 0, keeps the last valid one.
    const double unit = m_unit.GetValue();
    // After an entry of 0 with 0.5 stored, the design keeps 0.5 and the box shows 0.5 again. A
    // valid entry is rounded first, so the box then shows the value really in use.
    if (isvalids(unit) && unit > 0.0) {
        Design().roundDownUnit = CUnitFilter::RoundUnit(unit, UnitKind::FreeLength);
    }
    m_unit.SetValue(Design().roundDownUnit);
}

void CGeotextHaitiDlg::OnRangeChanged(int row, int /*field*/) {
    BuildSlopeShape(row);
    UpdateSelection();
    RepaintView();
}

// Copies a row into its layer without recomputing anything. Emptied cells differ: offset, x and y
// leave the layer's own value, a spacing that is empty or 0 becomes not set, and the length is
// copied even when not set.
void CGeotextHaitiDlg::ReadLayerRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_layers.size()) || row >= static_cast<int>(m_layerRows.size())) {
        return;
    }
    CAnchor& layer = *m_layers[static_cast<std::size_t>(row)];
    const LayerRow& shown = m_layerRows[static_cast<std::size_t>(row)];
    if (!m_layerTable.GetBlockStart()) {
        layer.use = shown.use ? 1 : 0;
    }
    for (const auto& [value, stored] : {std::pair{shown.offset, &layer.offset}, std::pair{shown.x, &layer.head.x},
                                        std::pair{shown.y, &layer.head.y}}) {
        if (isvalids(value)) {
            *stored = value;
        }
    }
    layer.spacing = isvalids(shown.spacing) && shown.spacing != 0.0 ? shown.spacing : kNotSet;
    layer.lengthFree = shown.length;
}

void CGeotextHaitiDlg::ReadLayers() {
    for (int r = 0; r < static_cast<int>(m_layerRows.size()); ++r) {
        ReadLayerRow(r);
    }
}

// Applies one edited cell. An offset, X or Y goes through RemakeGeotextHaiti with the kind of
// value that was typed, so the rest of the position is derived from it; a length changes only the
// layer's own build.
void CGeotextHaitiDlg::OnLayerChange(int row, int field) {
    if (row < 0 || row >= static_cast<int>(m_layers.size())) {
        return;
    }
    CAnchor& layer = *m_layers[static_cast<std::size_t>(row)];
    const LayerRow& shown = m_layerRows[static_cast<std::size_t>(row)];
    using geotextile::PositionValue;
    // A position is never computed from an emptied cell: the layer keeps its own, and the row shows it again.
    switch (field) {
        case 0:
            // Delete and paste go over the use boxes: only a click sets them.
            if (!m_layerTable.GetBlockStart()) {
                layer.use = shown.use ? 1 : 0;
            }
            break;
        case 3:
            geotextile::RemakeGeotextHaiti(Design().areas, layer, PositionValue::Offset, shown.offset, RisesToRight());
            break;
        case 4:
            // Only a layer that has a spacing can change it, and its offset moves by the difference.
            if (isvalids(layer.spacing) && isvalids(shown.spacing) && isvalids(layer.offset)) {
                // With an offset of 3.00 and a spacing changed from 1.00 to 1.20, the new offset
                // is 3.00 + 1.20 - 1.00 = 3.20.
                geotextile::RemakeGeotextHaiti(Design().areas, layer, PositionValue::Offset,
                                               layer.offset + shown.spacing - layer.spacing, RisesToRight());
            }
            break;
        case 5: geotextile::RemakeGeotextHaiti(Design().areas, layer, PositionValue::X, shown.x, RisesToRight()); break;
        case 6: geotextile::RemakeGeotextHaiti(Design().areas, layer, PositionValue::Y, shown.y, RisesToRight()); break;
        case 7:
            // The length must be in the layer before RemakeGeotextBuild runs, since that call is
            // given only the layer and the direction.
            ReadLayerRow(row);
            geotextile::RemakeGeotextBuild(layer, RisesToRight());
            break;
        default: break;
    }
    // Both tables are rebuilt from the design, because the row still holds what was typed. This
    // also undoes an entry that was not taken: a spacing typed for a layer that has none turns
    // back into "-".
    ShowRanges();
    ShowLayers();
    RepaintView();
}

// The range rows are written first because the layers are created from the areas, not from the
// table.
void CGeotextHaitiDlg::OnLay() {
    ReadRanges();
    geotextile::CreateGeotextData(Design().areas, Design().model, RisesToRight());
    for (int r = 0; r < Design().areas.GetSize(); ++r) {
        const int laid = static_cast<int>(Design().areas.GetAt(r)->anchors.size());
        // The count becomes the number really laid: if 10 were asked for and 8 were laid, the
        // table shows 8. A range that got no layer keeps its count, so the request is not lost.
        if (laid > 0) {
            Design().areas.GetAt(r)->count = laid;
        }
    }
    ShowRanges();
    ShowLayers();
    UpdateSelection();
    ui::NotifyDataChanged();
    RepaintView();
}

// Shared check for adding and deleting. The message appears only when there are no layers at all;
// a table without an active layer row just gives nullopt.
std::optional<int> CGeotextHaitiDlg::ActiveLayerRow() const {
    if (m_layers.empty()) {
        ui::MessageBox("この操作は、あらかじめジオテキスタイルが配置されている必要があります。");
        return std::nullopt;
    }
    const int row = m_layerTable.GetActiveRecord();
    if (row < 0 || row >= static_cast<int>(m_layers.size())) {
        return std::nullopt;
    }
    return row;
}

// Adds a layer at the active row. Its range is that of the layer now in this row, unless the row
// above belongs to another range, in which case the user chooses between the two.
void CGeotextHaitiDlg::OnAddLayer() {
    const std::optional<int> active = ActiveLayerRow();
    if (!active) {
        return;
    }
    const int row = *active;
    int range = m_layers[static_cast<std::size_t>(row)]->rangeIndex;
    // Between the last layer of one range and the first of the next, the user says where the new one belongs.
    if (row > 0) {
        const int previous = m_layers[static_cast<std::size_t>(row) - 1]->rangeIndex;
        if (previous != range) {
            CNorimenRangeSelectDlg choice(this, previous, range, "ジオテキスタイル");
            choice.DoModal();
            range = choice.GetChosenRange();
        }
    }
    // Turns the table row into a position within the range, counted from the range's first row. If
    // range 0 fills rows 0 to 3 and the active row is 4, choosing range 1 gives 4 - 4 = 0, its
    // start, and choosing range 0 gives 4 - 0 = 4, just after its last layer.
    const int position = row - m_layers.GetAnchorRange(range);
    geotextile::AddGeotext(Design().areas, range, position, Design().model, RisesToRight());
    ShowRanges();
    ShowLayers();
    // Done after ShowLayers, when the new row exists. Column 3 is the offset.
    m_layerTable.SetActiveRecord(row, 3);
    UpdateSelection();
    RepaintView();
}

void CGeotextHaitiDlg::OnDeleteLayer() {
    const std::optional<int> active = ActiveLayerRow();
    if (!active) {
        return;
    }
    const int row = *active;
    // From here until ShowLayers collects the layers again, m_layers still holds the pointer to
    // the deleted one and must not be read.
    geotextile::DeleteGeotext(Design().areas, m_layers[static_cast<std::size_t>(row)]);
    ShowRanges();
    ShowLayers();
    UpdateSelection();
    RepaintView();
}

void CGeotextHaitiDlg::OnDeleteRange() {
    const int row = m_rangeTable.GetActiveRecord();
    CAnchorHaitiArea* area = Design().areas.GetAt(row);
    if (!area) {
        return;
    }
    // The range is reset in place and not removed, so the ranges after it keep their numbers.
    area->Init();
    ShowRanges();
    ShowLayers();
    UpdateSelection();
    RepaintView();
}

// Sets one length for all layers. It goes through the rows and ReadLayers into the layers, so this
// must happen before ShowLayers, which would overwrite the rows with the old lengths.
void CGeotextHaitiDlg::OnBatchLength() {
    CGeotextLengthInputDlg batch(this, Design().model.lengthFree);
    if (batch.DoModal() != IDOK) {
        return;
    }
    Design().model.lengthFree = batch.length;
    // An empty length leaves every layer's own.
    if (isvalids(batch.length)) {
        for (LayerRow& row : m_layerRows) {
            row.length = batch.length;
        }
    }
    ReadLayers();
    for (CAnchor* layer : m_layers) {
        geotextile::RemakeGeotextBuild(*layer, RisesToRight());
    }
    // Cutting comes after the new length has been applied, so it starts from that length and not
    // from the earlier one.
    if (batch.autoCut) {
        AutoCut();
    }
    ShowLayers();
    UpdateSelection();
    RepaintView();
}

// Cuts the layers in the design only; the caller must call ShowLayers to see the result. A layer
// is rebuilt only when AutoCutLength returns true for it, and without strata all lengths stay.
void CGeotextHaitiDlg::AutoCut() {
    const CShapeArray* strata = Strata();
    if (!strata) {
        return;
    }
    for (CAnchor* layer : m_layers) {
        if (geotextile::AutoCutLength(*layer, *strata, Design().roundDownUnit)) {
            geotextile::RemakeGeotextBuild(*layer, RisesToRight());
        }
    }
}

// At most one of the two mouse switches is on: turning one on turns the other off, and both may be
// off. The host sends mouse input while either is on, and the note follows the active mode.
void CGeotextHaitiDlg::OnMouseSwitch(bool ranges) {
    if (ranges && m_rangeMouse.GetValue()) {
        m_layerMouse.SetValue(false);
    } else if (!ranges && m_layerMouse.GetValue()) {
        m_rangeMouse.SetValue(false);
    }
    HubLink::SetMouseEnable(m_rangeMouse.GetValue() || m_layerMouse.GetValue());
    m_mouseNote.SetWindowText(m_layerMouse.GetValue()
                                  ? "(※)マウス入力時 配置座標 … 配置範囲内のX座標で更新"
                                  : "(※)マウス入力時 配置のり面 … [+Shift]節点選択 [+Ctrl]線上選択");
}

void CGeotextHaitiDlg::SetMousePoint(double x, double y) {
    if (m_rangeMouse.GetValue()) {
        const int row = m_rangeTable.GetActiveRecord();
        if (row < 0 || row >= static_cast<int>(m_ranges.size())) {
            return;
        }
        // The cursor's column counts the heading, so 1 is subtracted to get the field: column 3 is
        // field 2, the X of the lower end.
        RangeRow& shown = m_ranges[static_cast<std::size_t>(row)];
        // The point goes to the end whose cell is active, and the other end is next: two clicks give a range.
        const int field = m_rangeTable.GetActiveLocation().col - 1;
        if (field == 0 || field == 1) {
            shown.upper = {x, y};
            m_rangeTable.SetActiveRecord(row, 2);
        } else if (field == 2 || field == 3) {
            shown.lower = {x, y};
            m_rangeTable.SetActiveRecord(row, 0);
        }
        // Runs for any active column. With the cursor on the height, for example, the point is not
        // taken and the slope is simply rebuilt from the same ends.
        BuildSlopeShape(row);
        Design().currentArea = row;
    } else if (m_layerMouse.GetValue()) {
        const int row = m_layerTable.GetActiveRecord();
        if (row < 0 || row >= static_cast<int>(m_layers.size())) {
            return;
        }
        // Only the x of the click is used; the layer's elevation comes from the recomputation, not
        // from the mouse.
        geotextile::RemakeGeotextHaiti(Design().areas, *m_layers[static_cast<std::size_t>(row)],
                                       geotextile::PositionValue::X, x, RisesToRight());
        ShowRanges();
        ShowLayers();
    }
    RepaintView();
}

// Gives the first layer, in table order, that does not lie in one stratum. Null means that there
// is none or that there are no strata to compare with.
const CAnchor* CGeotextHaitiDlg::FindMultiStratumLayer() const {
    const CShapeArray* strata = Strata();
    if (!strata) {
        return nullptr;
    }
    const auto across = std::ranges::find_if(
        m_layers, [strata](const CAnchor* layer) { return !geotextile::LiesInOneStratum(*layer, *strata); });
    return across == m_layers.end() ? nullptr : *across;
}

void CGeotextHaitiDlg::OnOK() {
    // The rows must be in the design before the check, because FindMultiStratumLayer looks at the
    // layers and not at the table. If the user then declines, the dialog stays open and the
    // written values remain.
    ReadRanges();
    ReadLayers();
    if (FindMultiStratumLayer() &&
        ui::MessageBox("ジオテキスタイルが複数層に及ぶ配置になっていますが、\nこのまま計算を続けますか？",
                       {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question, .caption = "配置"}) !=
            IDOK) {
        return;
    }
    // Runs only once the placement is accepted, so the fill strength is taken for the final
    // layers.
    if (const CShapeArray* strata = Strata()) {
        Design().StoreFillStrength(*strata);
    }
    // The mouse mode and the marked range and layer live outside the dialog, so both ways of
    // closing clear them before reporting.
    HubLink::SetMouseEnable(false);
    Design().currentArea = -1;
    Design().SetActiveNum(-1);
    Report(true);
}

// Nothing is restored here: edits made so far are still in the design when false is reported.
void CGeotextHaitiDlg::OnCancel() {
    HubLink::SetMouseEnable(false);
    Design().currentArea = -1;
    Design().SetActiveNum(-1);
    Report(false);
}

// Built from the rows as shown, not from the areas. Cells are separated by tabs and each range
// ends with a line break.
CString CGeotextHaitiDlg::GetRangeClipboardText() const {
    CString text =
        "No. \t 上端点X(m) \t 上端点Y(m) \t 下端点X(m) \t 下端点Y(m) \t のり高(m) \t 地表線設定"
        "\t 基準点設定 \t ジオテキスタイル段数(段) \t 1段目離れ(m) \t 標準縦間隔(m) \n";
    // A value that is not set gives an empty text, but its tab is still written, so the later
    // values stay under their headings.
    const auto fixed = [](double value, int decimals) {
        return isvalids(value) ? FormatFixed(value, decimals) : CString();
    };
    for (std::size_t i = 0; i < m_ranges.size(); ++i) {
        const RangeRow& r = m_ranges[i];
        text += Format("範囲%d", static_cast<int>(i) + 1);
        for (const double value : {r.upper.x, r.upper.y, r.lower.x, r.lower.y, r.height}) {
            text += "\t" + fixed(value, 3);
        }
        text +=
            CString("\t") + (r.groundLine == 1 ? "連続線" : "単線") + "\t" + (r.referencePoint == 0 ? "上端" : "下端");
        text += "\t" + (r.count > 0 ? Format("%d", r.count) : CString());
        text += "\t" + fixed(r.firstOffset, 3) + "\t" + fixed(r.spacing, 3) + "\n";
    }
    return text;
}

// Follows the layer table: two decimals for offset, spacing and length, three for the coordinates,
// and "-" for a layer without a spacing.
CString CGeotextHaitiDlg::GetLayerClipboardText() const {
    CString text =
        "No. \t 使用 \t のり面範囲 \t 基準点設定 \t 離れ(m) \t 縦間隔(m) "
        "\t 配置座標X(m) \t 配置座標Y(m) \t 敷設長(m) \n";
    const auto fixed = [](double value, int decimals) {
        return isvalids(value) ? FormatFixed(value, decimals) : CString();
    };
    for (std::size_t i = 0; i < m_layerRows.size(); ++i) {
        const LayerRow& r = m_layerRows[i];
        text += Format("%d", static_cast<int>(i) + 1) + "\t" + (r.use ? "○" : "") + "\t" + r.range + "\t" +
                (r.referencePoint == 0 ? "上端" : "下端") + "\t" + fixed(r.offset, 2) + "\t" +
                (isvalids(r.spacing) ? FormatFixed(r.spacing, 2) : CString("-")) + "\t" + fixed(r.x, 3) + "\t" +
                fixed(r.y, 3) + "\t" + fixed(r.length, 2) + "\n";
    }
    return text;
}

// Compares the areas by value, together with the friction switch. A new rounding unit or batch
// length does not count as a change unless it has altered the areas.
bool CGeotextHaitiDlg::IsChanged(const CGeotextDriver& backup) const {
    const bool changed =
        Design().frictionFromSlip != backup.data.frictionFromSlip || !(Design().areas == backup.data.areas);
    return changed;
}

// The caller reads length and autoCut after DoModal returns IDOK; until then length holds the
// initial value.
CGeotextLengthInputDlg::CGeotextLengthInputDlg(CWnd* parent, double initial)
    : CDialog(parent, "一括入力"), length(initial) {
    SetLayout(ui::Column{
        ui::Row{"敷設長", m_length, "(m)"},
        m_autoCut,
        ui::Row{ui::Stretch{}, OkButton("一括入力"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_length.OnKillFocus([this] { m_length.SetValue(Rounded()); });
}

// An empty box gives kNotSet and not 0, which lets OnBatchLength tell "leave the lengths alone"
// from a real length.
double CGeotextLengthInputDlg::Rounded() const {
    const double value = m_length.GetValue();
    return isvalids(value) ? CUnitFilter::RoundUnit(value, UnitKind::FreeLength) : kNotSet;
}

void CGeotextLengthInputDlg::OnInitDialog() {
    m_length.SetValue(length);
    // The cut is preselected each time the dialog opens, whatever was chosen before.
    m_autoCut.SetValue(true);
}

void CGeotextLengthInputDlg::OnOK() {
    // Rounds here as well, so the result does not depend on the box having lost the focus first.
    // An empty length is accepted and still closes with IDOK, so the cut can be run without
    // changing any length.
    length = Rounded();
    m_length.SetValue(length);
    autoCut = m_autoCut.GetValue();
    EndDialog(IDOK);
}
