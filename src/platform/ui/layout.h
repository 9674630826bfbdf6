#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace ui {

class Control;
class RadioGroup;

/// One node of a layout: a control, a text (shown as a label, with markup), a radio group or one of the types below.
///
///     ui::Column{
///         ui::Row{ui::Group{"条件", ui::Grid{{"法高", m_height, "(m)"}, {"小段幅", m_berm, "(m)"}}}, m_figure},
///         m_sheet,
///         ui::Row{m_calculate, ui::Stretch{}, OkButton("閉じる"), CancelButton()},
///     }
///
/// In a row, the labels before a field are its captions; a label in brackets right after it, and all that follow the
/// last field, are its unit. They are greyed and hidden with the field. Sheets and growing canvases take spare room.
class Item {
public:
    enum class Kind { Text, Control, Sequence, Column, Row, Grid, Group, Indent, Span, Stretch, Separator };

    Item(const char* text) : Item(std::string(text)) {}
    Item(std::string text) : Item(Kind::Text, {}, std::move(text)) {}
    Item(Control& control) : m_kind(Kind::Control), m_control(&control) {}
    /// Stands for all the group's buttons in turn: side by side in a row, one below the other elsewhere.
    Item(RadioGroup& group);

    /// Appends a child, for layouts that are built in a loop or under a condition.
    Item& Add(Item child);

    Kind GetKind() const { return m_kind; }
    const std::string& GetText() const { return m_text; }
    Control* GetControl() const { return m_control; }
    int GetColumnSpan() const { return m_columnSpan; }
    const std::vector<Item>& GetChildren() const { return m_children; }

protected:
    Item(Kind kind, std::vector<Item> children, std::string text = {}, int columnSpan = 1);

private:
    Kind m_kind;
    std::string m_text;
    Control* m_control = nullptr;
    int m_columnSpan = 1;
    std::vector<Item> m_children;
};

/// Its items one below the other.
struct Column : Item {
    Column(std::initializer_list<Item> items) : Item(Kind::Column, items) {}
};

/// Its items in turn, in place of it in the row or column that holds it: a part of a layout that a piece offers to the
/// dialogs that compose it.
struct Sequence : Item {
    Sequence(std::initializer_list<Item> items) : Item(Kind::Sequence, items) {}
};

/// Its items side by side.
struct Row : Item {
    Row(std::initializer_list<Item> items) : Item(Kind::Row, items) {}
};

/// A form: rows whose cells line up in columns. `""` is an empty cell, and a nested `Row` fills one cell.
struct Grid : Item {
    Grid(std::initializer_list<Row> rows) : Item(Kind::Grid, {rows.begin(), rows.end()}) {}
};

/// A cell of a grid that covers several columns.
struct Span : Item {
    Span(int columns, Item item) : Item(Kind::Span, {std::move(item)}, {}, columns) {}
};

/// A titled frame around a column of items. It hides itself while all the controls in it are hidden.
struct Group : Item {
    template <class... Items>
    explicit Group(std::string title, Items&&... items)
        : Item(Kind::Group, {Item(std::forward<Items>(items))...}, std::move(title)) {}
};

/// A column set in by the width of a radio button's mark, for what depends on the choice above it.
struct Indent : Item {
    Indent(std::initializer_list<Item> items) : Item(Kind::Indent, items) {}
};

/// Empty space that takes the spare room of its row or column.
struct Stretch : Item {
    Stretch() : Item(Kind::Stretch, {}) {}
};

/// A thin line across its row or column.
struct Separator : Item {
    Separator() : Item(Kind::Separator, {}) {}
};

}  // namespace ui
