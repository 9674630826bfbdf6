#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <gtest/gtest.h>

#include "host/windows/main_window.h"
#include "support/driver.h"
#include "support/paths.h"
#include "support/sheet_driver.h"

namespace {

/// The window's frame, which a user must be able to reach whole: title bar, buttons and all.
QRect FrameOf(const test::Window& window) {
    return window.Wnd().Widget().frameGeometry();
}

QScreen& ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return *screen;
        }
    }
    throw std::out_of_range("no screen " + name.toStdString());
}

/// The real main window at the right edge of a small screen, from where every countermeasure is opened with every
/// dialog that comes with it, the readings of the gauges loaded.
class DialogPlacement : public testing::TestWithParam<const char*> {
protected:
    DialogPlacement() : screen(ScreenNamed(GetParam())) {
        const QRect available = screen.availableGeometry();
        window.setScreen(&screen);
        window.setGeometry(available.right() - 700, available.top() + 40, 700, 500);
        window.show();
        window.Open(test::ExamplePath("landslide.json"));
        test::Settle();
    }

    void ExpectInside(const test::Window& dialog) {
        const QRect frame = FrameOf(dialog);
        EXPECT_TRUE(screen.availableGeometry().contains(frame))
            << dialog.Title() << " lies at " << frame.x() << ", " << frame.y() << " with size " << frame.width()
            << " x " << frame.height() << " on the screen " << GetParam();
        ++dialogs;
    }

    void LoadReadings(test::Window& dialog) {
        test::ExpectFileDialog(test::ExamplePath("gauges"));
        dialog.Click("フォルダの選択");
        test::ExpectDialog("孔内水位データの取得方法", [](test::Window& mode) { mode.Click("読込開始"); });
        test::ExpectDialog("計器読込情報", [this](test::Window& info) {
            ExpectInside(info);
            test::SheetDriver gauges(info, "観測期間");
            for (int row = 1; row <= gauges.RowCount(); ++row) {
                if (gauges.Text("読込", row) != "1") {
                    gauges.Click("読込", row);
                }
            }
            info.Click("OK");
        });
        const int width = FrameOf(dialog).width();
        dialog.Click("観測値取得");
        EXPECT_TRUE(dialog.Shows("データの読み込みを完了しました。"));
        EXPECT_GT(FrameOf(dialog).width(), width) << "The readings have not widened the dialog.";
        ExpectInside(dialog);
    }

    /// Each dialog is checked when it opens, and the readings dialog again after it has loaded the gauges.
    void Visit(test::Window& dialog) {
        ExpectInside(dialog);
        if (dialog.Title().starts_with("自動計算 - 地下水位計算")) {
            LoadReadings(dialog);
        }
        for (const char* button : {"いいえ", "OK", "読込開始"}) {
            if (dialog.IsOpen() && dialog.IsShown(button) && dialog.IsEnabled(button)) {
                dialog.Click(button);
            }
        }
        if (dialog.IsOpen()) {
            dialog.Close();
        }
    }

    void OpenEveryCountermeasure() {
        QMenu* menu = nullptr;
        for (QMenu* candidate : window.findChildren<QMenu*>()) {
            if (candidate->title().startsWith("対策工")) {
                menu = candidate;
            }
        }
        ASSERT_NE(menu, nullptr);
        test::AnswerUnexpected([this](test::Window& dialog) { Visit(dialog); });
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isEnabled()) {
                action->trigger();
                test::Settle();
            }
        }
        test::AnswerUnexpected({});
    }

    QScreen& screen;
    MainWindow window;
    int dialogs = 0;
};

TEST_P(DialogPlacement, EveryDialogOpensInsideTheScreenAndStaysThere) {
    OpenEveryCountermeasure();
    // A picker and a study for each of the ten, and more for some.
    EXPECT_GE(dialogs, 20);
}

INSTANTIATE_TEST_SUITE_P(SmallScreens, DialogPlacement, testing::Values("1366x768", "1600x1000"));

}  // namespace
