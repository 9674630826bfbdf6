/*
 * Checks the Japanese texts of Qt's standard dialogs, first by asking the translators and a file
 * system model directly, then by opening the toolkit's own file dialog and measuring its list.
 * Both tests fill a temporary folder with known names and sizes, so the expected cells are known.
 * The second test blocks in the dialog's event loop, where a timer callback inspects the list,
 * arms itself again until the columns have settled, and then closes the dialog.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/base/scoped.h"
#include "platform/ui/prompts.h"
#include "platform/ui/qt/runtime.h"
#include "support/paths.h"

namespace {

TEST(StandardDialogs, SpeakJapaneseAndWriteJapaneseDates) {
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), "Look in:");

    // What the list of a file dialog shows for a folder.
    const test::TempFolder folder;
    ASSERT_TRUE(QDir(QString::fromStdString(folder.Path())).mkdir("測点"));
    ReplaceFile(folder.Path("断面.json"), "{}");
    QFileSystemModel model;
    // The model reads the folder in the background, so rows exist only after this signal. The spy
    // is connected before the root is set, so that the signal cannot be missed.
    QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
    const QModelIndex root = model.setRootPath(QString::fromStdString(folder.Path()));
    ASSERT_TRUE(loaded.wait(5000));
    const auto named = [&](const char* name) {
        for (int row = 0; row < model.rowCount(root); ++row) {
            if (model.index(row, 0, root).data().toString() == QString::fromUtf8(name)) {
                return model.index(row, 0, root);
            }
        }
        return QModelIndex();
    };
    const QModelIndex entry = named("測点");
    ASSERT_TRUE(entry.isValid());
    // The model's columns are name, size, type and date, numbered from 0.
    EXPECT_EQ(entry.siblingAtColumn(2).data().toString().toStdString(), "フォルダ");
    const QString modified = entry.siblingAtColumn(3).data().toString();
    EXPECT_TRUE(modified.startsWith(QString::number(QDate::currentDate().year()) + "/")) << modified.toStdString();
    const QModelIndex file = named("断面.json");
    ASSERT_TRUE(file.isValid());
    EXPECT_EQ(file.siblingAtColumn(1).data().toString().toStdString(), "2 バイト");
}

// Without the scripted user, so that the toolkit's own dialog opens.
TEST(StandardDialogs, AFileDialogShowsTheWholeSizeTypeAndDateOfAFile) {
    ui::Automation* user = ui::GetAutomation();
    ui::SetAutomation(nullptr);
    // The automation is held outside this test, so the scope puts it back for the tests that
    // follow.
    const ScopeExit restore([user] { ui::SetAutomation(user); });
    const test::TempFolder folder;
    ReplaceFile(folder.Path("断面.json"), std::string(577, ' '));

    // The model fills in a file's size, type and date after its name, and the header fits its columns on a later
    // turn of the event loop; so the dialog is looked at until it has settled or two seconds have passed.
    bool seen = false;
    QElapsedTimer clock;
    clock.start();
    // The callback captures itself by reference to arm the timer again; it stays alive because the
    // call that opens the dialog blocks this scope.
    const std::function<void()> look = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* view = dialog != nullptr ? dialog->findChild<QTreeView*>("treeView") : nullptr;
        if (view == nullptr || view->model()->rowCount(view->rootIndex()) == 0) {
            QTimer::singleShot(20, look);
            return;
        }
        const QModelIndex file = view->model()->index(0, 0, view->rootIndex());
        const auto fits = [&](int column) {
            const QString text = file.siblingAtColumn(column).data().toString();
            return !text.isEmpty() &&
                   view->header()->sectionSize(column) >= view->fontMetrics().horizontalAdvance(text);
        };
        // An empty cell does not fit, so a value still to be filled in counts as unsettled.
        const bool settled = fits(1) && fits(2) && fits(3) && !view->horizontalScrollBar()->isVisible();
        if (!settled && clock.elapsed() < 2000) {
            QTimer::singleShot(20, look);
            return;
        }
        // Checked again one by one, so that after a timeout the failure names the column.
        for (const int column : {1, 2, 3}) {
            const QString text = file.siblingAtColumn(column).data().toString();
            EXPECT_FALSE(text.isEmpty()) << column;
            EXPECT_GE(view->header()->sectionSize(column), view->fontMetrics().horizontalAdvance(text))
                << text.toStdString();
        }
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        seen = true;
        // Ends the dialog's event loop; the blocked call then returns no file.
        dialog->reject();
    };
    // Queued beforehand, to fire once the dialog's loop runs.
    QTimer::singleShot(0, look);
    EXPECT_EQ(ui::ChooseFileToOpen({.filter = "断面 (*.json)|*.json||", .initialPath = folder.Path()}), std::nullopt);
    EXPECT_TRUE(seen);
}

}  // namespace
