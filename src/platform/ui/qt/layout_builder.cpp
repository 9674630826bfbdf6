#include "platform/ui/qt/layout_builder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "platform/ui/controls/field.h"
#include "platform/ui/controls/tabs.h"
#include "platform/ui/layout.h"
#include "platform/ui/qt/captions.h"
#include "platform/ui/qt/label_widget.h"
#include "platform/ui/qt/widget_info.h"

namespace ui {
namespace {

using Kind = Item::Kind;

constexpr int kSpacing = 6;
constexpr int kBlockSpacing = 8;
constexpr int kGroupMargin = 9;
constexpr int kIndent = 20;

/// A layout that asks for spare room only on behalf of its controls, so that a `Stretch` takes none from a sheet.
template <class Layout>
class Modest : public Layout {
public:
    using Layout::Layout;

    Qt::Orientations expandingDirections() const override {
        Qt::Orientations directions;
        for (int i = 0; i < this->count(); ++i) {
            if (QLayoutItem* item = this->itemAt(i); item->spacerItem() == nullptr) {
                directions |= item->expandingDirections();
            }
        }
        return directions;
    }
};

/// A built item: a widget, a layout or, with neither, a stretch.
struct Piece {
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    Qt::Orientations grows = {};  ///< The directions in which it has a use for more room.
    bool isBlock = false;         ///< It is or holds a frame, whose edges should line up with its neighbours'.

    bool IsStretch() const { return widget == nullptr && layout == nullptr; }
    bool IsButton() const { return qobject_cast<QPushButton*>(widget) != nullptr; }
    bool HasFixedWidth() const {
        return widget != nullptr && widget->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed;
    }
    bool HasFixedHeight() const {
        return widget != nullptr && widget->sizePolicy().verticalPolicy() == QSizePolicy::Fixed;
    }
    int Width() const { return (widget != nullptr ? widget->sizeHint() : layout->sizeHint()).width(); }
};

using Pieces = std::vector<Piece>;

Piece Enclose(QLayout& layout, const Pieces& pieces) {
    Piece whole{.layout = &layout};
    for (const Piece& piece : pieces) {
        whole.grows |= piece.grows;
        whole.isBlock = whole.isBlock || piece.isBlock;
    }
    layout.setContentsMargins({});
    layout.setSpacing(whole.isBlock ? kBlockSpacing : kSpacing);
    return whole;
}

/// Whether a stretch or a growing control takes the spare room in this direction.
bool UsesSpareRoom(const Pieces& pieces, Qt::Orientation direction) {
    return std::ranges::any_of(pieces, [&](const Piece& p) { return p.IsStretch() || p.grows.testFlag(direction); });
}

void Append(QBoxLayout& box, const Piece& piece, int stretch, Qt::Alignment alignment) {
    if (piece.widget != nullptr) {
        box.addWidget(piece.widget, stretch, alignment);
    } else if (piece.layout != nullptr) {
        box.addLayout(piece.layout, stretch);
    } else {
        box.addStretch(1);
    }
}

/// Spare width that nothing has a use for widens the frames, or else stays free at the right.
Piece JoinRow(const Pieces& pieces) {
    auto& box = *new Modest<QHBoxLayout>;
    const Piece row = Enclose(box, pieces);
    const bool used = UsesSpareRoom(pieces, Qt::Horizontal);
    for (const Piece& piece : pieces) {
        Append(box, piece, !used && piece.isBlock ? piece.Width() : 0,
               piece.HasFixedHeight() ? Qt::AlignVCenter : Qt::Alignment());
    }
    if (!used && !row.isBlock) {
        box.setAlignment(Qt::AlignLeft);
    }
    return row;
}

/// Spare height that nothing has a use for goes to a frame at the bottom, or else stays free there.
Piece JoinColumn(const Pieces& pieces) {
    auto& box = *new Modest<QVBoxLayout>;
    const Piece column = Enclose(box, pieces);
    const bool onlyButtons = std::ranges::all_of(pieces, [](const Piece& p) { return p.IsButton() || p.IsStretch(); });
    for (const Piece& piece : pieces) {
        const bool keepsWidth = piece.HasFixedWidth() || (piece.IsButton() && !onlyButtons);
        Append(box, piece, 0, keepsWidth ? Qt::AlignLeft : Qt::Alignment());
    }
    if (!UsesSpareRoom(pieces, Qt::Vertical)) {
        if (!pieces.empty() && pieces.back().isBlock) {
            box.setStretch(box.count() - 1, 1);
        } else {
            box.setAlignment(Qt::AlignTop);
        }
    }
    return column;
}

/// A piece at its place in a grid.
struct Cell {
    Piece piece;
    int row = 0;
    int column = 0;
    int span = 1;
    bool endsRow = false;
};

void EqualizeNumberFields(const std::vector<Cell>& cells) {
    const auto isNumber = [](const Cell& c) { return dynamic_cast<NumberField*>(WindowOf(c.piece.widget)) != nullptr; };
    for (const Cell& cell : cells) {
        for (const Cell& other : cells) {
            if (cell.column == other.column && isNumber(cell) && isNumber(other)) {
                QWidget& field = *cell.piece.widget;
                field.setMinimumWidth(std::max(field.minimumWidth(), other.piece.Width()));
            }
        }
    }
}

/// The last cell of each row reaches to the right edge, so that a long one widens none of the columns above it.
Piece JoinGrid(const std::vector<Cell>& cells) {
    Pieces pieces;
    int columns = 0;
    for (const Cell& cell : cells) {
        pieces.push_back(cell.piece);
        columns = std::max(columns, cell.column + cell.span);
    }
    auto& grid = *new Modest<QGridLayout>;
    const Piece whole = Enclose(grid, pieces);
    if (!whole.isBlock) {
        grid.setAlignment(Qt::AlignTop);
        grid.setColumnStretch(columns - 1, 1);
    }
    for (const auto& [piece, row, column, span, endsRow] : cells) {
        const int covered = endsRow ? columns - column : span;
        if (piece.layout != nullptr) {
            grid.addLayout(piece.layout, row, column, 1, covered);
        } else {
            const bool keepsWidth = piece.HasFixedWidth() || (piece.IsButton() && endsRow);
            grid.addWidget(piece.widget, row, column, 1, covered, keepsWidth ? Qt::AlignLeft : Qt::Alignment());
        }
    }
    EqualizeNumberFields(cells);
    return whole;
}

/// The children of an item, with each sequence, such as the buttons of a radio group, replaced by its items.
std::vector<const Item*> ChildrenOf(const Item& parent) {
    std::vector<const Item*> children;
    for (const Item& child : parent.GetChildren()) {
        if (child.GetKind() == Kind::Sequence) {
            std::ranges::copy(ChildrenOf(child), std::back_inserter(children));
        } else {
            children.push_back(&child);
        }
    }
    return children;
}

/// Turns items into the widgets and layouts inside one parent widget.
class Builder {
public:
    explicit Builder(QWidget& parent) : m_parent(parent) {}

    Piece BuildColumn(const Item& column) {
        Pieces pieces;
        for (const Item* child : ChildrenOf(column)) {
            const Piece piece = Build(*child, Qt::Vertical);
            AssignRowLabels(std::exchange(m_row, {}));
            AssignHeading(pieces.empty() ? nullptr : pieces.back().widget, piece.widget);
            pieces.push_back(piece);
        }
        return JoinColumn(pieces);
    }

private:
    Piece Build(const Item& item, Qt::Orientation direction) {
        switch (item.GetKind()) {
            case Kind::Text: return Place(*new LabelWidget(item.GetText()));
            case Kind::Control: return BuildControl(*item.GetControl());
            case Kind::Row:
            case Kind::Span: return BuildRow(item);
            case Kind::Separator: return BuildSeparator(direction);
            case Kind::Group: return BuildGroup(item);
            case Kind::Grid: return Inner().BuildGrid(item);
            case Kind::Indent: return Inner().BuildIndent(item);
            case Kind::Sequence:
            case Kind::Column: return Inner().BuildColumn(item);
            case Kind::Stretch: break;
        }
        m_row.push_back(nullptr);
        return {};
    }

    /// A builder for rows of their own in the midst of the present one.
    Builder Inner() {
        m_row.push_back(nullptr);
        return Builder(m_parent);
    }

    Piece Place(QWidget& widget) {
        widget.setParent(&m_parent);
        m_row.push_back(&widget);
        return {.widget = &widget, .grows = widget.sizePolicy().expandingDirections()};
    }

    Piece BuildControl(Control& control) {
        Piece piece = Place(control.Widget());
        piece.isBlock = dynamic_cast<Panel*>(&control) != nullptr || dynamic_cast<Tabs*>(&control) != nullptr ||
                        dynamic_cast<Stack*>(&control) != nullptr;
        return piece;
    }

    Piece BuildSeparator(Qt::Orientation direction) {
        auto& line = *new QFrame;
        line.setFrameShape(direction == Qt::Vertical ? QFrame::HLine : QFrame::VLine);
        line.setFrameShadow(QFrame::Sunken);
        return Place(line);
    }

    Piece BuildGroup(const Item& item) {
        auto& group = *new QGroupBox(ToLiteralCaption(item.GetText()));
        Piece piece = Place(group);
        const Piece content = Builder(group).BuildColumn(item);
        content.layout->setContentsMargins(kGroupMargin, kGroupMargin, kGroupMargin, kGroupMargin);
        group.setLayout(content.layout);
        HideIfEmpty(group);
        piece.grows = content.grows;
        piece.isBlock = true;
        return piece;
    }

    Piece BuildIndent(const Item& item) {
        const Piece piece = BuildColumn(item);
        piece.layout->setContentsMargins(kIndent, 0, 0, 0);
        return piece;
    }

    Piece BuildRow(const Item& row) {
        Pieces pieces;
        for (const Item* child : ChildrenOf(row)) {
            pieces.push_back(Build(*child, Qt::Horizontal));
        }
        return JoinRow(pieces);
    }

    Piece BuildGrid(const Item& grid) {
        std::vector<Cell> cells;
        int row = 0;
        for (const Item* line : ChildrenOf(grid)) {
            BuildCells(line->GetKind() == Kind::Row ? ChildrenOf(*line) : std::vector{line}, row++, cells);
            AssignRowLabels(std::exchange(m_row, {}));
        }
        return cells.empty() ? JoinColumn({}) : JoinGrid(cells);
    }

    void BuildCells(const std::vector<const Item*>& items, int row, std::vector<Cell>& cells) {
        int column = 0;
        for (const Item* item : items) {
            const bool isEmpty =
                item->GetKind() == Kind::Stretch || (item->GetKind() == Kind::Text && item->GetText().empty());
            if (!isEmpty) {
                cells.push_back({Build(*item, Qt::Vertical), row, column, item->GetColumnSpan(), item == items.back()});
            }
            column += item->GetColumnSpan();
        }
    }

    QWidget& m_parent;
    std::vector<QWidget*> m_row;  ///< The widgets of the row being built, those of rows nested in it included.
};

}  // namespace

void BuildLayout(QWidget& panel, const Item& root) {
    const Piece content = Builder(panel).BuildColumn(root.GetKind() == Kind::Column ? root : Column{root});
    content.layout->setSpacing(kBlockSpacing);
    panel.setLayout(content.layout);
    LetGrow(panel, content.grows);
}

void LetGrow(QWidget& widget, Qt::Orientations directions) {
    QSizePolicy policy = widget.sizePolicy();
    if (directions.testFlag(Qt::Horizontal)) {
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
    }
    if (directions.testFlag(Qt::Vertical)) {
        policy.setVerticalPolicy(QSizePolicy::Expanding);
    }
    widget.setSizePolicy(policy);
}

void HideIfEmpty(QGroupBox& group) {
    const std::vector<Control*> controls = WindowsIn<Control>(group);
    const bool empty = !controls.empty() && std::ranges::all_of(controls, [&](const Control* control) {
        return !control->Widget().isVisibleTo(&group);
    });
    if (empty != IsHiddenOnPurpose(group)) {
        group.setHidden(empty);
    }
}

}  // namespace ui
