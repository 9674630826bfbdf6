#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include "host/windows/main_window.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/controls/tabs.h"
#include "platform/ui/panel.h"
#include "platform/ui/qt/widget_info.h"
#include "support/driver.h"
#include "support/paths.h"
#include "support/sheet_driver.h"

namespace {

/// The window's frame, which a user must be able to reach whole: title bar, buttons and all.
QRect FrameOf(const test::Window& window) {
    return window.Wnd().Widget().frameGeometry();
}

/// What a user reads or works: every shown control and text, without the pages and tabs that hold others.
std::vector<QWidget*> ShownLeaves(QWidget& dialog) {
    std::vector<QWidget*> leaves;
    for (QWidget* widget : ui::Descendants(dialog)) {
        CWnd* window = ui::WindowOf(widget);
        const bool holdsOthers = dynamic_cast<ui::Panel*>(window) != nullptr ||
                                 dynamic_cast<ui::Tabs*>(window) != nullptr ||
                                 dynamic_cast<ui::Stack*>(window) != nullptr;
        const bool isText =
            qobject_cast<QLabel*>(widget) != nullptr && !qobject_cast<QLabel*>(widget)->text().isEmpty();
        if (widget->isVisible() && ((window != nullptr && !holdsOthers) || isText)) {
            leaves.push_back(widget);
        }
    }
    return leaves;
}

/// Names the first two controls that cover one another, and the parts of one that lie outside the dialog.
std::string FindOverlap(QWidget& dialog) {
    const std::vector<QWidget*> leaves = ShownLeaves(dialog);
    const auto place = [&](const QWidget* widget) { return QRect(widget->mapTo(&dialog, QPoint()), widget->size()); };
    const auto name = [](const QWidget* widget) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        return (label != nullptr ? label->text() : QString(widget->metaObject()->className())).toStdString();
    };
    for (size_t i = 0; i < leaves.size(); ++i) {
        if (!dialog.rect().contains(place(leaves[i]))) {
            return name(leaves[i]) + " reaches beyond the dialog";
        }
        const bool isFigure = dynamic_cast<ui::Canvas*>(ui::WindowOf(leaves[i])) != nullptr;
        if (isFigure && leaves[i]->size() != leaves[i]->size().expandedTo(leaves[i]->sizeHint())) {
            return "a figure is squeezed below its least size";
        }
        for (size_t j = i + 1; j < leaves.size(); ++j) {
            const bool nested = leaves[i]->isAncestorOf(leaves[j]) || leaves[j]->isAncestorOf(leaves[i]);
            if (!nested && place(leaves[i]).intersects(place(leaves[j]))) {
                return name(leaves[i]) + " covers " + name(leaves[j]);
            }
        }
    }
    return {};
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

    /// At the size it opens with and after the window system has made it as small as it can, as it may where no
    /// window manager holds a dialog to its least size.
    void ExpectNoOverlap(test::Window& dialog) {
        QWidget& widget = dialog.Wnd().Widget();
        EXPECT_EQ(FindOverlap(widget), "") << dialog.Title();
        const QSize opened = widget.size();
        widget.windowHandle()->resize(40, 30);
        test::Settle();
        EXPECT_EQ(FindOverlap(widget), "") << dialog.Title() << " at its least size";
        dialog.SavePicture(dialog.Title() + "-least");
        widget.resize(opened);
        test::Settle();
    }

    /// Each dialog is checked when it opens, and the readings dialog again after it has loaded the gauges.
    void Visit(test::Window& dialog) {
        ExpectInside(dialog);
        ExpectNoOverlap(dialog);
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

    /// A dialog that stays open beside the view, which is then closed so that the next countermeasure may start.
    void VisitModeless() {
        std::vector<std::string> titles;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget != &window && widget->isVisible() && !widget->windowTitle().isEmpty()) {
                titles.push_back(widget->windowTitle().toStdString());
            }
        }
        for (const std::string& title : titles) {
            if (test::IsWindowOpen(title)) {
                test::Window dialog = test::FindWindow(title);
                ExpectInside(dialog);
                ExpectNoOverlap(dialog);
                dialog.Close();
                test::Settle();
            }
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
                VisitModeless();
            }
        }
        test::AnswerUnexpected({});
    }

    QScreen& screen;
    MainWindow window;
    int dialogs = 0;
};

TEST_P(DialogPlacement, EveryDialogOpensInsideTheScreenStaysThereAndNeverOverlapsItsControls) {
    OpenEveryCountermeasure();
    // A picker and a study for each of the ten, and more for some.
    EXPECT_GE(dialogs, 20);
}

INSTANTIATE_TEST_SUITE_P(SmallScreens, DialogPlacement, testing::Values("1366x768", "1600x1000"));

}  // namespace
