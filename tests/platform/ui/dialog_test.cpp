/*
 * Runs a dialog of two tab pages under a scripted user and checks value exchange, the order of
 * hooks, keys and focus, modality and deletion. The dialog and its pages write to one shared log,
 * which the tests compare with the expected sequence. A modal run needs its script registered
 * before DoModal, which does not return until the dialog ends; other tests open the dialog
 * modeless and act on it step by step. An expected message is likewise announced before the action
 * that raises it.
 */
#include "platform/ui/dialog.h"

#include <QScreen>
#include <QWidget>

#include <gmock/gmock.h>

#include "platform/base/errors.h"
#include "platform/base/not_set.h"
#include "platform/base/scoped.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/prompts.h"
#include "platform/ui/qt/runtime.h"
#include "platform/ui/timer.h"
#include "support/driver.h"

namespace {

using test::Key;
using test::Window;
using testing::ElementsAre;

/// What the dialogs below have been asked to do, in order.
using Log = std::vector<std::string>;

// The values follow the order of the radio buttons "X =" and "Y =", since the choice is exchanged
// by index: X is 0, Y is 1.
enum class Given { X, Y };

class SlopePage : public ui::Page {
public:
    explicit SlopePage(Log& log) : m_log(log) {
        SetLayout(ui::Row{
            ui::Column{
                ui::Group{"法面", ui::Grid{{"法勾配", "1:", m_gradient},
                                           {"法高", "", m_height, "(m)"},
                                           {"湿潤重量", "γ{_t} =", m_weight, "(kN/m{^3})"},
                                           {"基面高変化", "", m_start, "～", m_end, "(m)"}}},
                ui::Group{"法肩の指定", ui::Grid{{m_given[0], m_x, "(m)"}, {m_given[1], m_y, "(m)"}}},
            },
            m_figure,
        });
        // Only the height and the choice are bound to members; the other entries live in their
        // fields alone.
        Bind(m_height, height);
        Bind(m_given, given);
        m_given.OnChange([this] { UpdateEnable(); });
        // Leaving X reads and checks the whole page first. Only if that succeeds is the log
        // written and Y set to half of X, so a refused entry leaves both as they were.
        m_x.OnKillFocus([this] {
            if (UpdateGetData()) {
                m_log.push_back("left X");
                m_y.SetValue(m_x.GetValue() / 2);
            }
        });
    }

    double height = 5.0;
    Given given = Given::X;

private:
    // The change handler answers the user only, so the fields have to be enabled here once for the
    // choice the page opens with.
    void OnInitDialog() override {
        m_log.push_back("page init");
        UpdateEnable();
    }
    void OnDestroy() override { m_log.push_back("page destroy"); }

    void UpdateEnable() {
        m_x.EnableWindow(m_given.GetValue() == 0);
        m_y.EnableWindow(m_given.GetValue() == 1);
    }

    Log& m_log;
    ui::NumberField m_gradient{{3, 0.0, 99.999}};
    ui::NumberField m_height{{3, 0.0, 99.999}};
    ui::NumberField m_weight{{2, 0.0, 99.99}};
    ui::NumberField m_start{{3, -999.999, 9999.999}};
    ui::NumberField m_end{{3, -999.999, 9999.999}};
    ui::RadioGroup m_given{"X =", "Y ="};
    ui::NumberField m_x{{3, -999.999, 9999.999}};
    ui::NumberField m_y{{3, -999.999, 9999.999}};
    ui::Canvas m_figure{{}, [](CDC& dc, const CRect& area) { dc.Ellipse(area.Deflated(20, 20)); }};
};

class NotePage : public ui::Page {
public:
    explicit NotePage(Log& log) : m_log(log) { SetLayout(ui::Column{"備考", m_note}); }

private:
    // Logged at the first display only: a second visit to the tab adds "tab changed" but not this
    // entry.
    void OnFirstDisplay() override { m_log.push_back("note displayed"); }

    Log& m_log;
    ui::TextField m_note;
};

class StudyDialog : public ui::CDialog {
public:
    StudyDialog() : CDialog(nullptr, "排土工") {
        // The blanks around the caption are not part of the name by which the driver finds the
        // tab.
        tabs.AddPage(" 法高変化 ", slope);
        tabs.AddPage("備考", m_notes);
        SetLayout(ui::Column{tabs, ui::Row{calculate, m_copy, ui::Stretch{}, OkButton("閉じる"), CancelButton()}});
        tabs.OnChange([this] { log.push_back("tab changed"); });
    }

    using CDialog::SetKeyRules;

    // Declared ahead of the pages, which keep a reference to it, so that it is destroyed after
    // them.
    Log log;
    SlopePage slope{log};
    ui::Tabs tabs;
    ui::Button calculate{"計算", [this] { log.push_back("calculate"); }};

private:
    void OnInitDialog() override { log.push_back("init"); }
    void OnDestroy() override { log.push_back("destroy"); }
    // The dialog has no bound values of its own and passes the request on to the slope page; a
    // failure there is its own failure.
    bool UpdateGetData() override { return slope.UpdateGetData(); }

    NotePage m_notes{log};
    ui::IconButton m_copy{ui::Icon::Clipboard, "コピー"};
};

class Dialog : public testing::Test {
protected:
    /// Opens the dialog modeless, with an empty log.
    Window Open() {
        // Clearing after Create drops the two init entries, so that the log holds only what the
        // test itself causes.
        dialog.Create();
        dialog.log.clear();
        return test::FindWindow("排土工");
    }

    // The test framework builds a new fixture for each test, so the height starts at 5.0 and the
    // choice at X every time.
    StudyDialog dialog;
};

TEST_F(Dialog, ExchangesBoundValuesAndRunsItsHooksInOrder) {
    test::ExpectDialog("排土工", [](Window& window) {
        EXPECT_EQ(window.Text("法高"), "5.000");
        window.Type("法高", 7.25);
        window.Click("Y =");
        window.SelectTab("備考");
        window.SelectTab("法高変化");
        window.SelectTab("備考");
        window.Click("閉じる");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.slope.height, 7.25);
    EXPECT_EQ(dialog.slope.given, Given::Y);
    // The page is initialised before the dialog but destroyed after it. Three tab selections give
    // three changes, and the first display of the notes follows the change that causes it.
    EXPECT_THAT(dialog.log, ElementsAre("page init", "init", "tab changed", "note displayed", "tab changed",
                                        "tab changed", "destroy", "page destroy"));

    // The same object can be run again after it was closed, and closing its window counts as
    // cancelling.
    test::ExpectDialog("排土工", [](Window& window) { window.Close(); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(Dialog, CenterWindowPutsItInTheMiddleOfTheScreenWhereverItWas) {
    Open();
    const CRect before = dialog.GetWindowRect();
    // Moved to the corner first, so that a dialog already centred by Create cannot pass by itself.
    dialog.MoveWindow(CRect({0, 0}, before.Size()));
    dialog.CenterWindow();
    const CRect after = dialog.GetWindowRect();
    const QRect room = dialog.Widget().screen()->availableGeometry();
    EXPECT_EQ(after.Size(), before.Size());
    // One pixel of tolerance covers integer halves: QRect puts the centre of a width of 1920 from
    // 0 at 959, while half the width is 960.
    EXPECT_NEAR(after.left + after.Width() / 2, room.center().x(), 1);
    EXPECT_NEAR(after.top + after.Height() / 2, room.center().y(), 1);
    dialog.DestroyWindow();
}

TEST_F(Dialog, EnterWalksTheLayoutAndClosesOnlyFromTheOkButton) {
    Window window = Open();
    window.Focus("法勾配");
    for (const char* next : {"法高", "湿潤重量", "基面高変化", "～", "X ="}) {
        window.Press(Key::Enter);
        EXPECT_TRUE(window.HasFocus(next)) << next;
    }
    // The radio button and the number field share the caption "X =". The loop ended on the button,
    // so this Enter moves on to the field, which has to be asked for through Field.
    window.Press(Key::Enter);
    EXPECT_TRUE(window.Field("X =").HasFocus());
    window.Press(Key::Enter);
    EXPECT_TRUE(window.HasFocus("計算")) << "the other radio button and its disabled field are no stops";
    window.Press(Key::BackTab);
    EXPECT_TRUE(window.Field("X =").HasFocus());

    // By default Escape does nothing, neither in a field nor on the OK button.
    window.Press(Key::Escape);
    window.Focus("閉じる");
    window.Press(Key::Escape);
    EXPECT_TRUE(window.IsOpen());
    window.Press(Key::Enter);
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(Dialog, KeyRulesOfTheDialogDoNotReachIntoItsPages) {
    dialog.SetKeyRules({ui::EnterKey::PressesFocusedOk, ui::EscapeKey::Cancels});
    Window window = Open();
    window.Focus("計算");
    // Under this rule Enter presses the OK button only; on another button it moves the focus on,
    // hence the empty log.
    window.Press(Key::Enter);
    EXPECT_THAT(dialog.log, ElementsAre());
    EXPECT_TRUE(window.HasFocus("コピー"));

    // A field on a page keeps the page's own rules, so Escape is ignored there but cancels from a
    // button of the dialog itself.
    window.Focus("法高");
    window.Press(Key::Escape);
    EXPECT_TRUE(window.IsOpen());
    window.Focus("計算");
    window.Press(Key::Escape);
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(Dialog, AFieldIsLeftBeforeTheClickedButtonActs) {
    Window window = Open();
    // Typing leaves the focus in the field, so the click first takes it away: the entry is
    // formatted to 12.000 and Y becomes 12 / 2 = 6 before the button's handler runs.
    window.Type("X =", "12");
    window.Click("計算");
    EXPECT_THAT(dialog.log, ElementsAre("left X", "calculate"));
    EXPECT_EQ(window.Text("X ="), "12.000");
    EXPECT_EQ(window.Number("Y ="), 6.0);
}

TEST_F(Dialog, ARefusedEntryVoidsAClickWithOneMessageButNeverTrapsTheUser) {
    Window window = Open();
    // 10000 lies just over the upper bound of 9999.999. The check on leaving the field cancels the
    // click and returns the focus.
    window.Type("X =", "10000");
    test::ExpectMessage("-999.999 から 9999.999 まで");
    window.Click("計算");
    EXPECT_THAT(dialog.log, ElementsAre());
    EXPECT_TRUE(window.Field("X =").HasFocus());

    // The bad entry is still in the field, yet Cancel closes without another message.
    window.Click("ｷｬﾝｾﾙ");
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(Dialog, APageWithABadEntryCannotBeLeft) {
    Window window = Open();
    // One field is bound to a member and the other is not; both must hold the page back.
    for (const char* field : {"法高", "X ="}) {
        window.Type(field, "abc");
        test::ExpectMessage("数値を入力してください");
        window.SelectTab("備考");
        EXPECT_EQ(window.CurrentTab(), "法高変化");
        // The focus stays on the tabs after the refusal, so the Right key is a second attempt to
        // leave, which needs its own expected message.
        EXPECT_TRUE(dialog.tabs.HasFocus());
        test::ExpectMessage("数値を入力してください");
        window.Press(Key::Right);
        EXPECT_EQ(window.CurrentTab(), "法高変化");
        // A blank is a valid entry, so this clears the way for the next field and for leaving the
        // page at the end.
        window.Type(field, "");
    }
    window.SelectTab("備考");
    EXPECT_EQ(window.CurrentTab(), "備考");
    // Leaving the page stores its bound values: the blank replaces the initial 5.0.
    EXPECT_EQ(dialog.slope.height, kNotSet);
}

TEST_F(Dialog, DoesNotKeepTheApplicationFromQuitting) {
    Open();
    // QWidget::close returns false when the widget refuses to close. It must be true for an open
    // dialog, which runs its destroy hooks, and also for one already destroyed.
    EXPECT_TRUE(dialog.Widget().close());
    EXPECT_THAT(dialog.log, ElementsAre("destroy", "page destroy"));
    EXPECT_TRUE(Open().IsShown());
    dialog.DestroyWindow();
    EXPECT_TRUE(dialog.Widget().close());
}

TEST_F(Dialog, ADataErrorInAHandlerIsReportedAndTheDialogGoesOn) {
    dialog.calculate.OnClick([] { throw FileError("書き込めません"); });
    Window window = Open();
    test::ExpectMessage("書き込めません");
    window.Click("計算");
    EXPECT_TRUE(window.IsOpen());
}

// Without the scripted user, so that the dialog's own loop runs.
TEST_F(Dialog, StaysModalWhileItHidesItself) {
    ui::Automation* user = ui::GetAutomation();
    ui::SetAutomation(nullptr);
    // Puts the scripted user back however the test ends, since it is shared with the tests that
    // follow.
    const ScopeExit restore([user] { ui::SetAutomation(user); });
    CWnd mainWindow;
    ui::SetMainWindow(&mainWindow);

    int ticks = 0;
    ui::Timer timer;
    // Tick 0 sees the dialog visible and hides it, tick 1 sees it hidden and shows it, tick 2 ends
    // it. Had hiding ended the modal run, DoModal would return before the count reached 3.
    timer.Start(1, [&] {
        EXPECT_FALSE(mainWindow.IsWindowEnabled());
        EXPECT_EQ(dialog.IsWindowVisible(), ticks != 1);
        switch (ticks++) {
            case 0: dialog.ShowWindow(false); break;
            case 1: dialog.ShowWindow(); break;
            default: timer.Stop(); dialog.EndDialog(IDOK);
        }
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(mainWindow.IsWindowEnabled());
}

class ProgressWindow : public ui::CDialog {
public:
    ProgressWindow() : CDialog(nullptr, "進捗") { SetLayout(ui::Column{bar, CancelButton()}); }

    ui::ProgressBar bar;
    bool canceled = false;

private:
    // Cancel only raises the flag and leaves the window open; the loop that feeds the bar reads
    // the flag and stops.
    void OnCancel() override { canceled = true; }
};

TEST_F(Dialog, AWindowOpenedUnderAHiddenModalDialogTakesInput) {
    int steps = 0;
    dialog.calculate.OnClick([&] {
        dialog.ShowWindow(false);
        ProgressWindow progress;
        progress.Create(&dialog);
        // The handler pumps events itself, and the driver clicks Cancel when the bar shows 3, so
        // the loop stops at 3 steps. The limit of 10 ends it if the click never gets through.
        while (steps < 10 && !progress.canceled) {
            progress.bar.SetPos(++steps);
            DoEventsVC();
        }
        dialog.ShowWindow();
    });
    test::WhileOpen("進捗", [](Window& window) {
        if (window.Progress() == 3) {
            window.Click("ｷｬﾝｾﾙ");
        }
    });
    test::ExpectDialog("排土工", [](Window& window) {
        window.Click("計算");
        EXPECT_FALSE(test::IsWindowOpen("進捗"));
        window.Click("閉じる");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(steps, 3);
}

TEST(DeleteLater, WaitsUntilNoHandlerPumpOrBoxIsRunning) {
    auto owned = std::make_unique<StudyDialog>();
    StudyDialog& dialog = *owned;
    const auto token = std::make_shared<int>();
    // The handler's copy of the token lives as long as the dialog, so a count of 2 means the
    // dialog still exists and 1 that it is gone.
    dialog.tabs.OnChange([token] {});
    dialog.calculate.OnClick([&] {
        // The running handler belongs to the dialog being deleted, so the object must survive both
        // the event pump and the message box, although its window is already destroyed. It is
        // deleted by the time the click returns.
        ui::DeleteLater(std::move(owned));
        DoEventsVC();
        ui::MessageBox("閉じました");
        EXPECT_EQ(token.use_count(), 2);
        EXPECT_THAT(dialog.log, testing::Contains("destroy"));
    });
    dialog.Create();
    test::ExpectMessage("閉じました");
    test::FindWindow("排土工").Click("計算");
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
