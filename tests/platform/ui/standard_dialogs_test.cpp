#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "support/paths.h"

namespace {

TEST(StandardDialogs, SpeakJapaneseAndWriteJapaneseDates) {
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), "Look in:");

    // What the list of a file dialog shows for a folder.
    const test::TempFolder folder;
    ASSERT_TRUE(QDir(QString::fromStdString(folder.Path())).mkdir("測点"));
    QFileSystemModel model;
    QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
    const QModelIndex root = model.setRootPath(QString::fromStdString(folder.Path()));
    ASSERT_TRUE(loaded.wait(5000));
    const QModelIndex entry = model.index(0, 0, root);
    ASSERT_EQ(entry.data().toString().toStdString(), "測点");
    EXPECT_EQ(entry.siblingAtColumn(2).data().toString().toStdString(), "フォルダ");
    const QString modified = entry.siblingAtColumn(3).data().toString();
    EXPECT_TRUE(modified.startsWith(QString::number(QDate::currentDate().year()) + "/")) << modified.toStdString();
}

}  // namespace
