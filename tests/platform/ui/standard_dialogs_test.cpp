#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "platform/base/files.h"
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
    EXPECT_EQ(entry.siblingAtColumn(2).data().toString().toStdString(), "フォルダ");
    const QString modified = entry.siblingAtColumn(3).data().toString();
    EXPECT_TRUE(modified.startsWith(QString::number(QDate::currentDate().year()) + "/")) << modified.toStdString();
    const QModelIndex file = named("断面.json");
    ASSERT_TRUE(file.isValid());
    EXPECT_EQ(file.siblingAtColumn(1).data().toString().toStdString(), "2 バイト");
}

}  // namespace
