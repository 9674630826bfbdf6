#include "support/scripted_user.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <list>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/ui/qt/dialog_widget.h"
#include "platform/ui/qt/runtime.h"
#include "platform/ui/qt/widgets.h"
#include "support/driver.h"

namespace test {
namespace {

/// A handler may post a message that posts another; this many rounds bring every chain of ours to rest.
constexpr int kSettleRounds = 3;

/// What a screen of 1366 x 768 leaves for the inside of a dialog, beside its frame, its title bar and a task bar.
constexpr QSize kLargestDialog{1350, 700};

/// What to do in the window whose title contains this text.
struct TitledScript {
    std::string title;
    Script script;
};

/// What to answer to the box that contains this text.
struct ExpectedMessage {
    std::string text;
    DialogResult answer;
};

bool Contains(std::string_view whole, std::string_view part) {
    return whole.find(part) != std::string_view::npos;
}

/// Removes and returns the earliest entry that matches.
template <class Entry>
std::optional<Entry> Take(std::deque<Entry>& entries, const auto& matches) {
    const auto found = std::ranges::find_if(entries, matches);
    if (found == entries.end()) {
        return std::nullopt;
    }
    std::optional<Entry> entry(std::in_place, std::move(*found));
    entries.erase(found);
    return entry;
}

/// The next answer to a prompt of some kind; when none is expected, a failure and the answer that cancels.
template <class Answer>
Answer TakeAnswer(std::deque<Answer>& answers, const char* prompt) {
    if (answers.empty()) {
        ADD_FAILURE() << "An unexpected " << prompt << " came up.";
        return {};
    }
    return *Take(answers, [](const Answer&) { return true; });
}

const char* CaptionOf(DialogResult answer) {
    switch (answer) {
        case DialogResult::Yes: return "はい";
        case DialogResult::No: return "いいえ";
        case DialogResult::Cancel: return "キャンセル";
        case DialogResult::Ok: break;
    }
    return "OK";
}

/// No exception may leave a script: the toolkit's frames lie above it.
bool Run(const Script& script, CWnd& dialog) {
    Window window(dialog);
    try {
        script(window);
        return true;
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        return false;
    }
}

CWnd* FindOpenDialog(std::string_view title) {
    const auto& open = ui::DialogWidget::OpenOnes();
    const auto found = std::find_if(open.rbegin(), open.rend(), [&](const ui::DialogWidget* dialog) {
        return Contains(dialog->windowTitle().toStdString(), title);
    });
    return found == open.rend() ? nullptr : ui::WindowOf(*found);
}

/// Answers every prompt of one test from what the test has said it expects.
class ScriptedUser : public ui::Automation {
public:
    std::deque<TitledScript> dialogs;
    std::deque<ExpectedMessage> messages;
    std::deque<std::optional<std::string>> paths;
    std::deque<std::optional<COLORREF>> colors;
    std::deque<std::string> menuEntries;
    std::list<TitledScript> watchers;
    Script unexpected;
    std::vector<Message> shownMessages;
    std::vector<MenuEntry> lastMenu;
    int pictureCount = 0;

    void Verify() {
        for (const TitledScript& dialog : std::exchange(dialogs, {})) {
            ADD_FAILURE() << "The dialog \"" << dialog.title << "\" did not come up.";
        }
        for (const ExpectedMessage& message : std::exchange(messages, {})) {
            ADD_FAILURE() << "The message \"" << message.text << "\" did not come up.";
        }
        EXPECT_TRUE(std::exchange(paths, {}).empty()) << "An expected file dialog did not come up.";
        EXPECT_TRUE(std::exchange(colors, {}).empty()) << "An expected colour dialog did not come up.";
        EXPECT_TRUE(std::exchange(menuEntries, {}).empty()) << "An expected menu did not come up.";
    }

private:
    static bool IsMessageBox(const CWnd& dialog) { return dialog.Widget().objectName() == ui::kMessageBoxName; }

    static void ExpectToFitTheScreen(const CWnd& dialog, QSize size) {
        EXPECT_LE(size.width(), kLargestDialog.width()) << dialog.GetWindowText();
        EXPECT_LE(size.height(), kLargestDialog.height()) << dialog.GetWindowText();
    }

    void OnDialogShown(ui::CDialog& dialog, bool modal) override {
        if (modal) {
            Settle();
        }
        SavePicture(dialog, dialog.GetWindowText());
        ExpectToFitTheScreen(dialog, dialog.Widget().size());
        if (!modal) {
            return;
        }
        if (IsMessageBox(dialog)) {
            AnswerMessage(dialog);
        } else {
            WorkDialog(dialog);
        }
        if (Window(dialog).IsOpen()) {
            dialog.EndDialog(IDCANCEL);
        }
    }

    void AnswerMessage(ui::CDialog& box) {
        const std::string text = box.Widget().accessibleDescription().toStdString();
        shownMessages.push_back({text, box.GetWindowText()});
        const auto expected = Take(messages, [&](const ExpectedMessage& m) { return Contains(text, m.text); });
        if (expected) {
            Run([&](Window& window) { window.Click(CaptionOf(expected->answer)); }, box);
        } else if (unexpected) {
            Run(unexpected, box);
        } else {
            ADD_FAILURE() << "An unexpected message came up: " << text;
        }
    }

    void WorkDialog(ui::CDialog& dialog) {
        const std::string title = dialog.GetWindowText();
        const auto expected = Take(dialogs, [&](const TitledScript& d) { return Contains(title, d.title); });
        const Script& script = expected ? expected->script : unexpected;
        if (!script) {
            ADD_FAILURE() << "An unexpected dialog came up: " << title;
        } else if (Run(script, dialog) && Window(dialog).IsOpen() && !testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "The dialog \"" << title << "\" is still open at the end of its script.";
        }
    }

    void OnDialogClosing(ui::CDialog& dialog) override {
        // Its contents may have made it grow. Its present size may be one that the test has dragged it to.
        ExpectToFitTheScreen(dialog, dialog.Widget().minimumSizeHint());
        if (!IsMessageBox(dialog)) {
            SavePicture(dialog, dialog.GetWindowText() + "-closing");
        }
    }

    void OnPump() override {
        for (const TitledScript& watcher : watchers) {
            if (CWnd* dialog = FindOpenDialog(watcher.title)) {
                Run(watcher.script, *dialog);
            }
        }
    }

    std::optional<QString> ChoosePath(const QString& defaultSuffix) override {
        const std::optional<std::string> typed = TakeAnswer(paths, "file dialog");
        if (!typed) {
            return std::nullopt;
        }
        const QString path = ui::ToQString(*typed);
        return defaultSuffix.isEmpty() || QFileInfo(path).fileName().contains('.') ? path : path + '.' + defaultSuffix;
    }

    std::optional<COLORREF> ChooseColor() override { return TakeAnswer(colors, "colour dialog"); }

    const ui::MenuItem* ChooseMenuItem(const std::vector<ui::MenuItem>& items) override {
        lastMenu.clear();
        for (const ui::MenuItem& item : items) {
            lastMenu.push_back({item.text, item.enabled});
        }
        const std::string entry = TakeAnswer(menuEntries, "menu");
        if (entry.empty()) {
            return nullptr;
        }
        const auto item = std::ranges::find_if(items, [&](const ui::MenuItem& i) { return Contains(i.text, entry); });
        if (item == items.end() || !item->enabled) {
            ADD_FAILURE() << "The menu has no enabled entry \"" << entry << "\".";
            return nullptr;
        }
        return &*item;
    }
};

std::optional<ScriptedUser> g_user;

}  // namespace

void BeginScript() {
    ui::SetAutomation(&g_user.emplace());
    QGuiApplication::clipboard()->clear();
}

void EndScript() {
    Settle();
    VerifyExpectations();
    ui::SetAutomation(nullptr);
    g_user.reset();
}

void Abort(const std::string& reason) {
    throw std::runtime_error(reason);
}

void ExpectDialog(std::string title, Script script) {
    g_user->dialogs.push_back({std::move(title), std::move(script)});
}

void ExpectMessage(std::string text, DialogResult answer) {
    g_user->messages.push_back({std::move(text), answer});
}

void ExpectFileDialog(std::optional<std::string> path) {
    g_user->paths.push_back(std::move(path));
}

void ExpectColorDialog(std::optional<COLORREF> color) {
    g_user->colors.push_back(color);
}

void ExpectMenu(std::string entry) {
    g_user->menuEntries.push_back(std::move(entry));
}

void AnswerUnexpected(Script script) {
    g_user->unexpected = std::move(script);
}

void VerifyExpectations() {
    g_user->Verify();
}

void WhileOpen(std::string title, Script script) {
    g_user->watchers.push_back({std::move(title), std::move(script)});
}

Window FindWindow(std::string_view title) {
    Settle();
    CWnd* dialog = FindOpenDialog(title);
    if (dialog == nullptr) {
        Abort("No dialog \"" + std::string(title) + "\" is open.");
    }
    return Window(*dialog);
}

bool IsWindowOpen(std::string_view title) {
    return FindOpenDialog(title) != nullptr;
}

const std::vector<Message>& Messages() {
    return g_user->shownMessages;
}

const std::vector<MenuEntry>& LastMenu() {
    return g_user->lastMenu;
}

void Settle() {
    for (int round = 0; round < kSettleRounds; ++round) {
        QCoreApplication::processEvents();
    }
    ui::DeletePendingDialogs();
}

void Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    Settle();
}

void SaveWidgetPicture(QWidget& widget, std::string_view name) {
    const QString folder = qEnvironmentVariable("QUILLON_PICTURES");
    if (folder.isEmpty()) {
        return;
    }
    const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
    QString file = QString("%1.%2-%3-%4.png")
                       .arg(info.test_suite_name(), info.name())
                       .arg(++g_user->pictureCount, 2, 10, QChar('0'))
                       .arg(ui::ToQString(name).trimmed());
    file.replace(QRegularExpression(R"([/\s])"), "_");
    EXPECT_TRUE(QDir().mkpath(folder) && widget.grab().save(QDir(folder).filePath(file)))
        << "Cannot save a picture in " << folder.toStdString();
}

void SavePicture(CWnd& window, std::string_view name) {
    SaveWidgetPicture(window.Widget(), name);
}

}  // namespace test
