#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/report_content.h"
#include "platform/base/not_set.h"
#include "platform/base/text.h"
#include "platform/base/whole_number.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/sheet/record_sheet.h"

/// One column of an input table: how its cells look and what they accept, and the member of a row that they show.
/// The functions below make the usual ones.
template <class Row>
struct InputColumn {
    ui::RecordField field;
    std::function<ui::CellValue(const Row&)> get;
    std::function<void(Row&, const ui::CellValue&)> set = {};  ///< None for a column that only shows.
    std::function<bool(const Row&)> lockedWhen = {};
    std::function<bool(const Row&)> appliesWhen = {};  ///< None: always.
    std::function<ui::CellDress(const Row&)> dressOf = {};

    /// The cells of a row are locked while `rule` holds for it.
    InputColumn LockedWhen(std::function<bool(const Row&)> rule) && {
        lockedWhen = std::move(rule);
        return std::move(*this);
    }
    /// The cells of a row do not apply while `rule` fails for it: they are locked and grey. The rule is read when the
    /// rows are shown.
    InputColumn AppliesWhen(std::function<bool(const Row&)> rule) && {
        appliesWhen = std::move(rule);
        return std::move(*this);
    }
    /// The cell of a row looks as `dress` says, besides the look of the column.
    InputColumn DressedBy(std::function<ui::CellDress(const Row&)> dress) && {
        dressOf = std::move(dress);
        return std::move(*this);
    }
    /// An emptied cell sets the member as if `value` had been entered, and shows it.
    InputColumn EmptyAs(double value) && {
        set = [set = std::move(set), value](Row& row, const ui::CellValue& entry) {
            set(row, std::holds_alternative<std::monostate>(entry) ? ui::CellValue(value) : entry);
        };
        return std::move(*this);
    }
    /// The cells keep so many decimals of a value that the program gives them, though they show fewer.
    InputColumn Keeping(int decimals) && {
        field.keptDecimals = decimals;
        return std::move(*this);
    }
};

namespace input_table {

inline ui::SheetColumn Look(CString heading, ui::CellType type, ui::SheetColumn look) {
    look.heading = std::move(heading);
    look.type = std::move(type);
    return look;
}

inline double NumberOf(const ui::CellValue& entry) {
    const auto* number = std::get_if<double>(&entry);
    return number ? *number : kNotSet;
}

inline ui::CellValue FromNumber(double value) {
    return isvalids(value) ? ui::CellValue(value) : ui::CellValue();
}

inline ui::CellType NumberType(const ui::NumberFormat& format) {
    return ui::CellType::Number(format.decimals, format.min, format.max);
}

}  // namespace input_table

/// A value as a cell that keeps these decimals holds it, for a dialog that reads back what its sheet shows.
inline double AsKept(double value, int decimals) {
    return isvalids(value) ? ParseDouble(FormatFixed(value, decimals)).value_or(value) : value;
}

/// Any number that a cell can hold, with these decimals.
inline ui::NumberFormat AnyNumber(int decimals) {
    return {.decimals = decimals, .min = -ui::CellType::kLargest, .max = ui::CellType::kLargest};
}

// A column shows a member of its row: a pointer to a data member, or a function that gives a reference to the member
// of a row and of a constant row alike, as `[](auto& row) -> auto& { return row.cut.height; }` does. With such a
// function the row type is given: `NumberColumn<Tier>(...)`.

/// The type of the member that `member` reaches in a `Row`.
template <class Row, class Member>
using MemberType = std::remove_cvref_t<std::invoke_result_t<const Member&, Row&>>;

/// A length, coordinate, ratio or count, as it is held. An emptied cell is not set, or 0 for a count.
template <class Row, class Member>
InputColumn<Row> NumberColumn(CString heading, Member member, const ui::NumberFormat& format,
                              ui::SheetColumn look = {}) {
    using namespace input_table;
    using Value = MemberType<Row, Member>;
    static_assert(std::same_as<Value, double> || std::same_as<Value, int>);
    return {.field = {Look(std::move(heading), NumberType(format), std::move(look))},
            .get = [member](const Row& row) { return FromNumber(static_cast<double>(std::invoke(member, row))); },
            .set =
                [member](Row& row, const ui::CellValue& entry) {
                    const double value = NumberOf(entry);
                    if constexpr (std::same_as<Value, int>) {
                        std::invoke(member, row) = isvalids(value) ? RoundedTo<int>(value).value_or(0) : 0;
                    } else {
                        std::invoke(member, row) = value;
                    }
                }};
}
template <class Row, class Value>
InputColumn<Row> NumberColumn(CString heading, Value Row::*member, const ui::NumberFormat& format,
                              ui::SheetColumn look = {}) {
    return NumberColumn<Row, Value Row::*>(std::move(heading), member, format, std::move(look));
}

/// A force, stress or unit weight: held in kN, shown and typed in the program's unit, to which `format`'s range
/// applies. The heading is followed by the unit, as "(kN/m)" or "(tf/m)".
template <class Row, class Member>
InputColumn<Row> QuantityColumn(CString heading, Member member, UnitKind unit, const ui::NumberFormat& format,
                                ui::SheetColumn look = {}) {
    using namespace input_table;
    const CString caption = CUnitFilter::UnitText(unit).empty() ? "" : "\n" + CUnitFilter::UnitCaption(unit);
    return {.field = {Look(heading + caption, NumberType(format), std::move(look))},
            .get = [member,
                    unit](const Row& row) { return FromNumber(CUnitFilter::ToShown(std::invoke(member, row), unit)); },
            .set =
                [member, unit](Row& row, const ui::CellValue& entry) {
                    std::invoke(member, row) = CUnitFilter::FromShown(NumberOf(entry), unit);
                }};
}
template <class Row>
InputColumn<Row> QuantityColumn(CString heading, double Row::*member, UnitKind unit, const ui::NumberFormat& format,
                                ui::SheetColumn look = {}) {
    return QuantityColumn<Row, double Row::*>(std::move(heading), member, unit, format, std::move(look));
}

/// A value in exponent form, like a permeability of 1.000e-05, with so many decimals of its mantissa. An emptied
/// cell, and a text that is no finite number, leave the member not set.
template <class Row, class Member>
InputColumn<Row> ScientificColumn(CString heading, Member member, int decimals, ui::SheetColumn look = {}) {
    using namespace input_table;
    look.align = look.align.value_or(ui::HAlign::Right);
    return {.field = {Look(std::move(heading), ui::CellType::Text(), std::move(look))},
            .get =
                [member, decimals](const Row& row) {
                    const double value = std::invoke(member, row);
                    return isvalids(value) ? ui::CellValue(Format("%.*e", decimals, value)) : ui::CellValue();
                },
            .set =
                [member](Row& row, const ui::CellValue& entry) {
                    const auto* text = std::get_if<std::string>(&entry);
                    const std::optional<double> value = text ? ParseDouble(TrimString(*text)) : std::nullopt;
                    std::invoke(member, row) = value && std::isfinite(*value) ? *value : kNotSet;
                }};
}
template <class Row>
InputColumn<Row> ScientificColumn(CString heading, double Row::*member, int decimals, ui::SheetColumn look = {}) {
    return ScientificColumn<Row, double Row::*>(std::move(heading), member, decimals, std::move(look));
}

/// A name or a note. The cells refuse what the files of the program cannot hold.
template <class Row, class Member>
InputColumn<Row> TextColumn(CString heading, Member member, ui::SheetColumn look = {}) {
    using namespace input_table;
    return {.field = {Look(std::move(heading), ui::CellType::Text(), std::move(look))},
            .get = [member](const Row& row) { return ui::CellValue(CString(std::invoke(member, row))); },
            .set =
                [member](Row& row, const ui::CellValue& entry) {
                    const auto* text = std::get_if<std::string>(&entry);
                    std::invoke(member, row) = text ? *text : CString();
                }};
}
template <class Row>
InputColumn<Row> TextColumn(CString heading, CString Row::*member, ui::SheetColumn look = {}) {
    return TextColumn<Row, CString Row::*>(std::move(heading), member, std::move(look));
}

/// One of `items`, held as its index: an enum whose values count from 0. An emptied cell takes the first.
template <class Row, class Member>
InputColumn<Row> ChoiceColumn(CString heading, Member member, std::vector<std::string> items,
                              ui::SheetColumn look = {}) {
    using namespace input_table;
    using Code = MemberType<Row, Member>;
    auto type = ui::CellType::List(items);
    return {.field = {Look(std::move(heading), std::move(type), std::move(look))},
            .get =
                [member, items](const Row& row) {
                    const auto index = static_cast<size_t>(std::invoke(member, row));
                    return index < items.size() ? ui::CellValue(items[index]) : ui::CellValue();
                },
            .set =
                [member, items](Row& row, const ui::CellValue& entry) {
                    const auto* text = std::get_if<std::string>(&entry);
                    const auto found = text ? std::ranges::find(items, *text) : items.end();
                    std::invoke(member, row) = static_cast<Code>(found == items.end() ? 0 : found - items.begin());
                }};
}
template <class Row, class Code>
InputColumn<Row> ChoiceColumn(CString heading, Code Row::*member, std::vector<std::string> items,
                              ui::SheetColumn look = {}) {
    return ChoiceColumn<Row, Code Row::*>(std::move(heading), member, std::move(items), std::move(look));
}

/// A switch, ticked or not.
template <class Row>
InputColumn<Row> CheckColumn(CString heading, bool Row::*member, ui::SheetColumn look = {}) {
    using namespace input_table;
    return {.field = {Look(std::move(heading), ui::CellType::Check(), std::move(look))},
            .get = [member](const Row& row) { return ui::CellValue(row.*member); },
            .set =
                [member](Row& row, const ui::CellValue& entry) {
                    const auto* ticked = std::get_if<bool>(&entry);
                    row.*member = ticked && *ticked;
                }};
}

/// What the program says about a row, which the user cannot change.
template <class Row>
InputColumn<Row> ShownColumn(CString heading, std::function<CString(const Row&)> text, ui::SheetColumn look = {}) {
    using namespace input_table;
    look.locked = true;
    return {.field = {Look(std::move(heading), ui::CellType::Text(), std::move(look))},
            .get = [text = std::move(text)](const Row& row) { return ui::CellValue(text(row)); }};
}

/// A text member that the user cannot change.
template <class Row>
InputColumn<Row> ShownColumn(CString heading, CString Row::*member, ui::SheetColumn look = {}) {
    return ShownColumn<Row>(
        std::move(heading), [member](const Row& row) { return row.*member; }, std::move(look));
}

/// A sheet of rows of one type, each shown by the same columns, the input twin of `ResultTable`.
///
///     InputTable<ArcLimit> m_limits{{CheckColumn("考慮", &ArcLimit::enabled),
///                                    NumberColumn("開始", &ArcLimit::lower, {.decimals = 4})},
///                                   {.recordHeadings = {"末端のX座標 (m)", "頭部のX座標 (m)"}}};
///     m_limits.Bind(m_rows);
///
/// Bound to a vector, the table shows its rows and writes every change that the user makes straight into them:
/// a typed, ticked, pasted or emptied cell, and, with row editing, inserted and deleted rows. A cell that refuses an
/// entry says why, as a number field does. The columns are fixed when the table is made, so a unit caption follows the
/// unit switch of that moment.
template <class Row>
class InputTable : public CRecordSheet, private ui::RecordList {
public:
    explicit InputTable(std::vector<InputColumn<Row>> columns, ui::RecordSheetSetup layout = {})
        : CRecordSheet(WithFields(columns, std::move(layout))), m_columns(std::move(columns)) {}

    /// Shows the rows, which must outlive the binding, and edits them from now on.
    void Bind(std::vector<Row>& rows) {
        m_rows = &rows;
        CRecordSheet::Bind(*this);
    }

    /// Replaces the columns, for a table whose columns follow what it shows, and shows the rows by them.
    void SetColumns(std::vector<InputColumn<Row>> columns) {
        m_columns = std::move(columns);
        SetFields(WithFields(m_columns, {}).fields);
    }

    /// The row of the active cell; null on a spare row.
    const Row* GetActiveRow() const {
        const int record = GetActiveRecord();
        return record >= 0 && record < Count() ? &(*m_rows)[static_cast<size_t>(record)] : nullptr;
    }

    /// The conditions as they are printed: the visible columns, down to the last row that holds anything.
    ReportTable GetPrintedTable(CString caption) const { return MakeReportTable(std::move(caption), *this); }

private:
    static ui::RecordSheetSetup WithFields(const std::vector<InputColumn<Row>>& columns, ui::RecordSheetSetup layout) {
        layout.fields.clear();
        for (const InputColumn<Row>& column : columns) {
            layout.fields.push_back(column.field);
        }
        return layout;
    }

    const InputColumn<Row>& Column(int field) const { return m_columns[static_cast<size_t>(field)]; }
    Row& RowAt(int record) const { return (*m_rows)[static_cast<size_t>(record)]; }

    int Count() const override { return m_rows ? static_cast<int>(m_rows->size()) : 0; }
    ui::CellValue Read(int record, int field) const override { return Column(field).get(RowAt(record)); }
    void Write(int record, int field, const ui::CellValue& value) override {
        if (Column(field).set) {
            Column(field).set(RowAt(record), value);
        }
    }
    bool IsLocked(int record, int field) const override {
        const InputColumn<Row>& column = Column(field);
        return !column.set || (column.lockedWhen && column.lockedWhen(RowAt(record)));
    }
    bool Applies(int record, int field) const override {
        const InputColumn<Row>& column = Column(field);
        return !column.appliesWhen || column.appliesWhen(RowAt(record));
    }
    ui::CellDress Dress(int record, int field) const override {
        const InputColumn<Row>& column = Column(field);
        return column.dressOf ? column.dressOf(RowAt(record)) : ui::CellDress{};
    }
    void Insert(int record, int count) override { m_rows->insert(m_rows->begin() + record, count, Row{}); }
    void Erase(int record, int count) override {
        m_rows->erase(m_rows->begin() + record, m_rows->begin() + record + count);
    }

    std::vector<InputColumn<Row>> m_columns;
    std::vector<Row>* m_rows = nullptr;
};

/// The printed conditions of rows that no dialog shows at the moment, as a table of these columns would show them.
template <class Row>
ReportTable PrintedTable(CString caption, std::vector<InputColumn<Row>> columns, ui::RecordSheetSetup layout,
                         std::vector<Row> rows) {
    InputTable<Row> table(std::move(columns), std::move(layout));
    table.Bind(rows);
    return table.GetPrintedTable(std::move(caption));
}
