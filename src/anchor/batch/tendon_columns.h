#pragma once

// The tendon columns that the tendon dialog of the workflow and its batch input share, over rows that reach their
// anchor through `reach`. Forces are held in kN and shown in the unit of the switch; U and dA in mm, stresses in N/mm2.

#include "anchor/batch/batch_columns.h"

namespace tendon_columns {

inline constexpr COLORREF kLockedGrey = 0xD0D0D0;

template <class Row, class Reach>
InputColumn<Row> WhileCounted(InputColumn<Row> column, Reach reach, bool TendonSettings::*off) {
    return std::move(column)
        .LockedWhen([reach, off](const Row& row) { return batch_columns::AnchorOf(reach, row).tendonSettings.*off; })
        .DressedBy([reach, off](const Row& row) {
            return ui::CellDress{.backColor =
                                     batch_columns::AnchorOf(reach, row).tendonSettings.*off ? kLockedGrey : kWhite};
        });
}

template <class Row, class Reach>
InputColumn<Row> Text(const char* heading, Reach reach) {
    return TextColumn<Row>(
        heading, [reach](auto& row) -> auto& {
            return batch_columns::AnchorOf(reach, row).tendonSettings.tendon.standardName;
        });
}

/// "Tys\n考慮" or "τb\n考慮": ticked when the quantity counts.
template <class Row, class Reach>
InputColumn<Row> Considered(const char* heading, Reach reach, bool TendonSettings::*off) {
    return {.field = {input_table::Look(heading, ui::CellType::Check(), {})},
            .get =
                [reach, off](const Row& row) {
                    return ui::CellValue(!(batch_columns::AnchorOf(reach, row).tendonSettings.*off));
                },
            .set =
                [reach, off](Row& row, const ui::CellValue& entry) {
                    const auto* ticked = std::get_if<bool>(&entry);
                    batch_columns::AnchorOf(reach, row).tendonSettings.*off = !(ticked && *ticked);
                }};
}

/// A value of the tendon settings, locked and grey while `off` says that it does not count.
template <class Row, class Reach>
InputColumn<Row> Setting(const char* heading, Reach reach, double TendonSettings::*member, int decimals,
                         bool TendonSettings::*off = nullptr) {
    InputColumn<Row> column = NumberColumn<Row>(
        heading,
        [ reach, member ](auto& row) -> auto& { return batch_columns::AnchorOf(reach, row).tendonSettings.*member; },
        AnyNumber(decimals));
    return off ? WhileCounted(std::move(column), reach, off) : column;
}

/// A value of the tendon standard.
template <class Row, class Reach>
InputColumn<Row> Standard(const char* heading, Reach reach, double CAnchorElement::*member, int decimals,
                          bool TendonSettings::*off = nullptr) {
    InputColumn<Row> column = NumberColumn<Row>(
        heading, [ reach, member ](auto& row) -> auto& {
            return batch_columns::AnchorOf(reach, row).tendonSettings.tendon.*member;
        },
        AnyNumber(decimals));
    return off ? WhileCounted(std::move(column), reach, off) : column;
}

/// A tendon force Tus or Tys, held in kN.
template <class Row, class Reach>
InputColumn<Row> Force(CString heading, Reach reach, double CAnchorElement::*member,
                       bool TendonSettings::*off = nullptr) {
    InputColumn<Row> column = QuantityColumn<Row>(
        heading + "(" + CUnitFilter::ForceUnitText() + ")", [ reach, member ](auto& row) -> auto& {
            return batch_columns::AnchorOf(reach, row).tendonSettings.tendon.*member;
        },
        UnitKind::AnchorForce, AnyNumber(1));
    column.field.look.heading = heading + "(" + CUnitFilter::ForceUnitText() + ")";
    return off ? WhileCounted(std::move(column), reach, off) : column;
}

}  // namespace tendon_columns
