#pragma once

// Columns of the anchor tables that several anchor dialogs share. Each reaches the anchor of a row through `reach`,
// so that the same column serves a table of anchors and a table of pointers to them.

#include <functional>
#include <string>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/input/anchor/anchor.h"

namespace batch_columns {

inline const std::vector<std::string> kForceModes{"直接入力", "許容アンカー力"};

/// The anchor of a row, for reading and for writing.
template <class Row, class Reach>
decltype(auto) AnchorOf(const Reach& reach, Row& row) {
    return std::invoke(reach, row);
}

/// A number member of the anchor, shown with these decimals; an emptied cell is not set.
template <class Row, class Reach>
InputColumn<Row> Number(CString heading, Reach reach, double CAnchor::*member, ui::NumberFormat format,
                        ui::SheetColumn look = {}) {
    return NumberColumn<Row>(
        std::move(heading), [ reach, member ](auto& row) -> auto& { return AnchorOf(reach, row).*member; }, format,
        std::move(look));
}

/// A switch of the anchor held as 0 or 1, shown as a check box; empty is 0.
template <class Row, class Reach>
InputColumn<Row> Switch(CString heading, Reach reach, int CAnchor::*member, ui::SheetColumn look = {}) {
    return {.field = {input_table::Look(std::move(heading), ui::CellType::Check(), std::move(look))},
            .get = [reach, member](const Row& row) { return ui::CellValue(AnchorOf(reach, row).*member != 0); },
            .set =
                [reach, member](Row& row, const ui::CellValue& entry) {
                    const auto* ticked = std::get_if<bool>(&entry);
                    AnchorOf(reach, row).*member = ticked && *ticked ? 1 : 0;
                }};
}

/// "アンカー力\n設定方法": 0 "直接入力", 1 "許容アンカー力"; empty is -1, none chosen.
template <class Row, class Reach>
InputColumn<Row> ForceModeColumn(Reach reach, CString heading = "アンカー力\n設定方法") {
    return {.field = {input_table::Look(std::move(heading), ui::CellType::List(kForceModes), {})},
            .get =
                [reach](const Row& row) {
                    const int mode = AnchorOf(reach, row).forceMode;
                    return mode == 0 || mode == 1 ? ui::CellValue(kForceModes[static_cast<std::size_t>(mode)])
                                                  : ui::CellValue();
                },
            .set =
                [reach](Row& row, const ui::CellValue& entry) {
                    const auto* text = std::get_if<std::string>(&entry);
                    int& mode = AnchorOf(reach, row).forceMode;
                    mode = !text ? -1 : *text == kForceModes[1] ? 1 : *text == kForceModes[0] ? 0 : -1;
                }};
}

/// The heading of an anchor force per anchor, in the unit of the switch: "T (kN/本)" or "T (tf/本)".
inline CString ForcePerAnchorHeading(const CString& name) {
    return name + " (" + CUnitFilter::ForceUnitText() + "/本)";
}

/// The entered force T, held in kN; an emptied cell is not set.
template <class Row, class Reach>
InputColumn<Row> ForceColumn(Reach reach, CString heading = ForcePerAnchorHeading("アンカー力\nT")) {
    return {.field = {input_table::Look(std::move(heading), input_table::NumberType(AnyNumber(2)), {})},
            .get =
                [reach](const Row& row) {
                    return input_table::FromNumber(
                        CUnitFilter::ToShown(AnchorOf(reach, row).tDirect, UnitKind::AnchorForce));
                },
            .set =
                [reach](Row& row, const ui::CellValue& entry) {
                    AnchorOf(reach, row).tDirect =
                        CUnitFilter::FromShown(input_table::NumberOf(entry), UnitKind::AnchorForce);
                }};
}

}  // namespace batch_columns
