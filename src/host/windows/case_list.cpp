#include "host/windows/case_list.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <algorithm>

#include "common/report_content.h"
#include "platform/ui/qt/painter_dc.h"
#include "platform/ui/qt/widgets.h"

namespace {

/// The name and the method; numbers follow.
constexpr int kTextColumns = 2;

Qt::Alignment AlignmentOf(int column) {
    return (column < kTextColumns ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

/// Tints the current row and keeps its text colours, which tell whether a safety factor is met.
class TintedSelection : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

private:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->state & QStyle::State_Selected) {
            option->backgroundBrush = QColor(200, 222, 245);
        }
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }
};

}  // namespace

CaseList::CaseList() {
    setItemDelegate(new TintedSelection(this));
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setUniformRowHeights(true);
    setStyleSheet("QTreeView::item { padding: 3px 10px; } QHeaderView::section { padding: 4px 10px; }");
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void CaseList::Fill(const ReportTable& cases) {
    const QSignalBlocker quiet(this);
    const int current = std::max(CurrentRow(), 0);
    clear();

    const int columns = static_cast<int>(cases.headings.size());
    setColumnCount(columns);
    for (int column = 0; column < columns; ++column) {
        headerItem()->setText(column, ui::ToQString(cases.headings[column]));
        headerItem()->setTextAlignment(column, AlignmentOf(column));
    }
    for (const std::vector<ReportCell>& row : cases.rows) {
        auto* item = new QTreeWidgetItem(this);
        for (int column = 0; column < columns; ++column) {
            item->setText(column, ui::ToQString(row[column].text));
            item->setForeground(column, ui::ToQColor(row[column].color));
            item->setTextAlignment(column, AlignmentOf(column));
        }
    }
    SetCurrentRow(std::min(current, topLevelItemCount() - 1));
}
