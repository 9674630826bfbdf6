#pragma once

// The anchor columns of the workflow's force tables, over rows that reach their anchor through `reach`.

#include <functional>

#include "anchor/batch/batch_columns.h"
#include "common/value_format.h"

namespace anchor_table_columns {

inline constexpr COLORREF kShownYellow = 0xC0FFFF;

template <class Row>
InputColumn<Row> InGroup(InputColumn<Row> column, const char* group) {
    column.field.look.group = group;
    return column;
}

/// A value that the table only shows, in light yellow.
template <class Row, class Reach>
InputColumn<Row> Shown(const char* heading, Reach reach, std::function<CString(const CAnchor&)> text,
                       const char* group = "") {
    return ShownColumn<Row>(heading,
                            [reach, text](const Row& row) { return text(batch_columns::AnchorOf(reach, row)); },
                            {.backColor = kShownYellow, .group = group});
}

/// A switch of the anchor that the table only shows, as a check mark on light yellow.
template <class Row, class Reach>
InputColumn<Row> ShownSwitch(const char* heading, Reach reach, int CAnchor::*member, const char* group = "") {
    return {.field = {input_table::Look(heading, ui::CellType::Check(),
                                        {.locked = true, .backColor = kShownYellow, .group = group})},
            .get = [reach, member](const Row& row) {
                return ui::CellValue(batch_columns::AnchorOf(reach, row).*member != 0);
            }};
}

inline CString Fixed(double value, int decimals) {
    return isvalids(value) ? FormatFixed(value, decimals) : CString();
}

inline CString RangeName(const CAnchor& anchor) {
    return Format("範囲%2d", anchor.rangeIndex + 1);
}

/// Columns 1 to 12 of the force tables: the placement as it stands, none of it editable.
template <class Row, class Reach>
std::vector<InputColumn<Row>> PlacementShownColumns(Reach reach) {
    constexpr const char* kPlace = "アンカー配置設定";
    constexpr const char* kAngle = "水平角";
    return {
        ShownSwitch<Row>("使\n用", reach, &CAnchor::use),
        Shown<Row>("のり面\n範囲", reach, RangeName, kPlace),
        Shown<Row>(
            "基準点\n設定", reach, [](const CAnchor& a) { return CString(a.referencePoint == 0 ? "上端" : "下端"); },
            kPlace),
        Shown<Row>(
            "離れ\n(m)", reach, [](const CAnchor& a) { return Fixed(a.offset, 2); }, kPlace),
        Shown<Row>(
            "縦間隔\n(m)", reach,
            [](const CAnchor& a) { return isvalids(a.spacing) ? Fixed(a.spacing, 2) : CString("-"); }, kPlace),
        Shown<Row>(
            "X (m)", reach, [](const CAnchor& a) { return Fixed(a.head.x, 3); }, "配置座標"),
        Shown<Row>(
            "Y (m)", reach, [](const CAnchor& a) { return Fixed(a.head.y, 3); }, "配置座標"),
        Shown<Row>("アンカー\n長\nL (m)", reach, [](const CAnchor& a) { return Fixed(a.GetL(), 2); }),
        Shown<Row>("水平\n間隔\na (m)", reach, [](const CAnchor& a) { return Fixed(a.a, 2); }),
        Shown<Row>("打設\n角度\nθ(°)", reach, [](const CAnchor& a) { return Fixed(a.theta, 2); }),
        ShownSwitch<Row>("指\n定", reach, &CAnchor::alphaHOn, kAngle),
        Shown<Row>(
            "αH\n(°)", reach, [](const CAnchor& a) { return Fixed(a.alphaH, 2); }, kAngle),
    };
}

/// "T (kN/本)": the force that applies. Typed only for a directly entered force; for the allowable force it is locked
/// and shown in light yellow, and its text too is yellow while the allowable force is not set up at all.
template <class Row, class Reach>
InputColumn<Row> AppliedForceColumn(Reach reach, std::function<bool()> allowableOn) {
    return InputColumn<Row>{
        .field = {input_table::Look(CString("T\n(") + CUnitFilter::ForceUnitText() + "/本)",
                                    input_table::NumberType(AnyNumber(2)), {})},
        .get =
            [reach](const Row& row) {
                return input_table::FromNumber(
                    CUnitFilter::ToShown(batch_columns::AnchorOf(reach, row).GetTd(), UnitKind::AnchorForce));
            },
        .set =
            [reach](Row& row, const ui::CellValue& entry) {
                CAnchor& anchor = batch_columns::AnchorOf(reach, row);
                if (anchor.forceMode == 0) {
                    anchor.tDirect = CUnitFilter::FromShown(input_table::NumberOf(entry), UnitKind::AnchorForce);
                }
            },
        .lockedWhen = [reach](const Row& row) { return batch_columns::AnchorOf(reach, row).forceMode == 1; },
        .dressOf =
            [reach, allowableOn](const Row& row) {
                if (batch_columns::AnchorOf(reach, row).forceMode != 1) {
                    return ui::CellDress{.foreColor = kBlack, .backColor = kWhite};
                }
                return ui::CellDress{.foreColor = allowableOn() ? kBlack : kShownYellow, .backColor = kShownYellow};
            }};
}

/// "打設\n順番": the installation order, empty for none. `enter` takes a typed number, or an emptied cell of a
/// block as -1 when `emptyingBlock` says that the cell was emptied with others.
template <class Row, class Reach>
InputColumn<Row> OrderColumn(Reach reach, std::function<void(CAnchor&, int, bool)> enter,
                             std::function<bool()> emptyingBlock) {
    return InputColumn<Row>{.field = {input_table::Look("打設\n順番", ui::CellType::Number(0), {})},
                            .get =
                                [reach](const Row& row) {
                                    const int order = batch_columns::AnchorOf(reach, row).order;
                                    return order == -1 ? ui::CellValue() : ui::CellValue(static_cast<double>(order));
                                },
                            .set =
                                [reach, enter, emptyingBlock](Row& row, const ui::CellValue& entry) {
                                    const double value = input_table::NumberOf(entry);
                                    const bool emptied = !isvalids(value);
                                    enter(batch_columns::AnchorOf(reach, row),
                                          emptied ? -1 : static_cast<int>(std::lround(value)),
                                          emptied && emptyingBlock());
                                }};
}

/// The heading of the placement part of the force tables' clipboard text.
inline CString PlacementClipboardHeading() {
    return CString("No. \t 使用 \t のり面範囲 \t 基準点設定 \t 離れ(m) \t 縦間隔(m)") +
           "\t 配置座標X(m) \t 配置座標Y(m) \t アンカー長L(m) \t 水平間隔a(m) \t 打設角度θ(°)" +
           "\t 水平角指定 \t 水平角αH(°) ";
}

/// The placement part of anchor n's line, up to and including the tab after αH.
inline CString PlacementClipboardLine(int n, const CAnchor& a) {
    const auto value = [](double v) { return GetValidValueStr(v, UnitKind::ExportedCoordinate); };
    CString line = Format("%d", n) + "\t" + (a.use ? "○\t" : "\t") + RangeName(a) + "\t" +
                   (a.referencePoint == 0 ? "上端\t" : "下端\t") + value(a.offset) + "\t" +
                   (isvalids(a.spacing) ? value(a.spacing) : CString("-")) + "\t" +
                   GetValidValueStr(a.head.x, UnitKind::X) + "\t" + GetValidValueStr(a.head.y, UnitKind::Elevation) +
                   "\t" + value(a.GetL()) + "\t" + value(a.a) + "\t" + value(a.theta) + "\t" +
                   (a.alphaHOn ? "○\t" : "\t") + value(a.alphaH) + "\t";
    return line;
}

}  // namespace anchor_table_columns
