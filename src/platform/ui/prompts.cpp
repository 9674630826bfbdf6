#include "platform/ui/prompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QTreeView>

#include "platform/ui/control.h"
#include "platform/ui/qt/painter_dc.h"
#include "platform/ui/qt/runtime.h"
#include "platform/ui/qt/widgets.h"

namespace ui {
namespace {

/// "CSV (*.csv)|*.csv;*.txt||" becomes "CSV (*.csv *.txt)".
QStringList ToNameFilters(const std::string& filter) {
    const QStringList parts = ToQString(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts[i].left(parts[i].lastIndexOf("(*")).trimmed();
        const QString patterns = QString(parts[i + 1]).replace("*.*", "*").replace(';', ' ');
        filters << name + " (" + patterns + ")";
    }
    return filters;
}

/// The columns of size, type and date are as wide as their texts, which in Japanese outgrow the toolkit's widths, and
/// the names take the rest. The model fills in a file's size, type and date after its row, on a slow disk long after;
/// the header fits its columns again each time.
void FitDetailColumns(QFileDialog& dialog) {
    if (auto* view = dialog.findChild<QTreeView*>("treeView")) {
        QHeaderView* header = view->header();
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        QObject::connect(view->model(), &QAbstractItemModel::dataChanged, header,
                         [header] { QMetaObject::invokeMethod(header, "resizeSections", Qt::QueuedConnection); });
    }
}

std::optional<std::string> ChoosePath(const FileOptions& options, QFileDialog::FileMode mode) {
    const ModalScope modal;
    const QString suffix = ToQString(options.defaultExtension).section('.', -1);
    std::optional<QString> path;
    if (Automation* automation = GetAutomation()) {
        path = automation->ChoosePath(suffix);
    } else {
        QFileDialog dialog(FrontWidget(), ToQString(options.title), ToQString(options.initialPath),
                           ToNameFilters(options.filter).join(";;"));
        dialog.setFileMode(mode);
        dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setOption(QFileDialog::ShowDirsOnly, mode == QFileDialog::Directory);
        dialog.setDefaultSuffix(suffix);
        FitDetailColumns(dialog);
        if (dialog.exec() == QDialog::Accepted) {
            path = dialog.selectedFiles().value(0);
        }
    }
    return path ? std::optional(QDir::cleanPath(*path).toStdString()) : std::nullopt;
}

const MenuItem* AskForMenuItem(const std::vector<MenuItem>& items) {
    QMenu menu(FrontWidget());
    for (const MenuItem& item : items) {
        QAction* action = item.text.empty() ? menu.addSeparator() : menu.addAction(ToQString(item.text).trimmed());
        action->setEnabled(item.enabled);
        if (!item.prompt.empty()) {
            const QStringList lines = ToQString(item.prompt).split('\n');
            action->setStatusTip(lines.front());
            action->setToolTip(lines.back());
        }
    }
    menu.setToolTipsVisible(true);
    const qsizetype chosen = menu.actions().indexOf(menu.exec(QCursor::pos()));
    return chosen < 0 ? nullptr : &items[static_cast<size_t>(chosen)];
}

}  // namespace

std::optional<std::string> ChooseFileToOpen(const FileOptions& options) {
    return ChoosePath(options, QFileDialog::ExistingFile);
}

std::optional<std::string> ChooseFileToSave(const FileOptions& options) {
    return ChoosePath(options, QFileDialog::AnyFile);
}

std::optional<std::string> ChooseFolder(std::string_view title, std::string_view initialFolder) {
    return ChoosePath({.initialPath = std::string(initialFolder), .title = std::string(title)}, QFileDialog::Directory);
}

std::optional<COLORREF> ChooseColor(COLORREF initial) {
    const ModalScope modal;
    if (Automation* automation = GetAutomation()) {
        return automation->ChooseColor();
    }
    const QColor color = QColorDialog::getColor(ToQColor(initial), FrontWidget());
    return color.isValid() ? std::optional(ToColorRef(color)) : std::nullopt;
}

void TrackPopupMenu(const std::vector<MenuItem>& items) {
    const BusyScope busy;
    Automation* automation = GetAutomation();
    if (const MenuItem* chosen = automation != nullptr ? automation->ChooseMenuItem(items) : AskForMenuItem(items)) {
        Call(chosen->action);
    }
}

}  // namespace ui
