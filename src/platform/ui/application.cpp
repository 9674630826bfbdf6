#include "platform/ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/base/errors.h"
#include "platform/ui/prompts.h"
#include "platform/ui/qt/dialog_widget.h"
#include "platform/ui/qt/runtime.h"
#include "platform/ui/qt/widget_info.h"

namespace ui {
namespace {

constexpr int kFontPixels = 13;
constexpr char kDialogFontFamily[] = "ＭＳ Ｐゴシック";

CWnd* g_mainWindow = nullptr;
Automation* g_automation = nullptr;
int g_busyDepth = 0;
std::vector<std::unique_ptr<CDialog>> g_pendingDeletions;

bool IsUserInput(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::Close: return true;
        default: return false;
    }
}

bool IsInDisabledWindow(const QObject& receiver) {
    const WidgetInfo* info = receiver.isWidgetType() ? InfoOf(static_cast<const QWidget&>(receiver).window()) : nullptr;
    return info != nullptr && info->inputBlocked;
}

/// A word of the standard dialogs that Qt's own Japanese catalogue leaves in English.
struct Translation {
    const char* context;
    const char* source;
    const char* japanese;
};

constexpr std::array kMissingTranslations{
    Translation{"QAbstractFileIconProvider", "Folder", "フォルダ"},
    Translation{"QAbstractFileIconProvider", "Drive", "ドライブ"},
    Translation{"QAbstractFileIconProvider", "Shortcut", "ショートカット"},
    Translation{"QAbstractFileIconProvider", "Unknown", "不明"},
    Translation{"QAbstractFileIconProvider", "File", "ファイル"},
};

/// Answers for the words in kMissingTranslations, and for nothing else.
class MissingTranslations : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        for (const Translation& entry : kMissingTranslations) {
            if (std::strcmp(context, entry.context) == 0 && std::strcmp(source, entry.source) == 0) {
                return QString::fromUtf8(entry.japanese);
            }
        }
        return {};
    }
};

/// The standard dialogs write dates and sizes as a Japanese desktop does. The toolkit takes them from the environment.
/// The C library's numbers stay as they were: they are the same in that locale, and its own category wins where set.
void UseJapaneseLocale() {
    setenv("LANG", "ja_JP.UTF-8", 1);
    setenv("LC_TIME", "ja_JP.UTF-8", 1);
}

/// Keeps input from disabled windows, and holds back deferred deletions while an event is being handled.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (receiver->thread() != thread()) {
            return QApplication::notify(receiver, event);
        }
        if (IsUserInput(*event) && IsInDisabledWindow(*receiver)) {
            // Accepting keeps a key from the menu shortcuts; a close request is refused by not accepting it.
            event->setAccepted(event->type() != QEvent::Close);
            return true;
        }
        if (receiver == &m_deletionTimer) {
            return QApplication::notify(receiver, event);
        }
        const BusyScope busy;
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            // The handler gave up before it changed anything that it had not already put right; the program goes on.
            MessageBox(kOutOfMemoryText, {.icon = MessageIcon::Stop});
            return true;
        }
    }

    void ScheduleDeletions() { m_deletionTimer.start(); }

    void StartServices() {
        m_deletionTimer.setSingleShot(true);
        m_deletionTimer.callOnTimeout(&DeletePendingDialogs);
        // The catalogue that is installed last is asked first.
        installTranslator(&m_missing);
        if (m_japanese.load("qt_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            installTranslator(&m_japanese);
        }
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    }

private:
    QTimer m_deletionTimer;
    MissingTranslations m_missing;
    QTranslator m_japanese;
};

GuardedApplication* g_application = nullptr;

void ScheduleDeletionsIfIdle() {
    if (g_busyDepth == 0 && !g_pendingDeletions.empty() && g_application != nullptr) {
        g_application->ScheduleDeletions();
    }
}

/// The same light look on every desktop: the sheets and figures have fixed colours.
void ApplyLook() {
    QApplication::setStyle("Fusion");
    QPalette palette = QApplication::style()->standardPalette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(150, 150, 150));
    }
    QApplication::setPalette(palette);
    // Dialogs are laid out for their own face; where it is not installed, a Gothic face of like widths stands in.
    const QString family = QString::fromUtf8(kDialogFontFamily);
    QFont::insertSubstitutions(family, {"IPAexGothic", "Noto Sans CJK JP"});
    QFont font(family);
    font.setPixelSize(kFontPixels);
    QApplication::setFont(font);
}

}  // namespace

struct Application::Native : GuardedApplication {
    Native(int& argc, char** argv) : GuardedApplication((UseJapaneseLocale(), argc), argv) {}
};

Application::Application(int& argc, char** argv, const std::string& name)
    : m_native(std::make_unique<Native>(argc, argv)) {
    g_application = m_native.get();
    m_native->StartServices();
    QApplication::setApplicationName(ToQString(name));
    ApplyLook();
}

Application::~Application() {
    DeletePendingDialogs();
    g_application = nullptr;
}

int Application::Run() {
    return m_native->exec();
}

void SetMainWindow(CWnd* window) {
    g_mainWindow = window;
}

Automation* GetAutomation() {
    return g_automation;
}

void SetAutomation(Automation* automation) {
    g_automation = automation;
}

void DeleteLater(std::unique_ptr<CDialog> dialog) {
    if (dialog != nullptr) {
        dialog->DestroyWindow();
        g_pendingDeletions.push_back(std::move(dialog));
        ScheduleDeletionsIfIdle();
    }
}

void DeletePendingDialogs() {
    while (g_busyDepth == 0 && !g_pendingDeletions.empty()) {
        std::exchange(g_pendingDeletions, {}).clear();
    }
}

BusyScope::BusyScope() {
    ++g_busyDepth;
}

BusyScope::~BusyScope() {
    --g_busyDepth;
    ScheduleDeletionsIfIdle();
}

ModalScope::ModalScope() : m_front(FrontWidget()), m_liftsCursor(QApplication::overrideCursor() != nullptr) {
    std::vector<CWnd*> windows{g_mainWindow};
    for (const DialogWidget* dialog : DialogWidget::OpenOnes()) {
        windows.push_back(WindowOf(dialog));
    }
    for (CWnd* window : windows) {
        if (window != nullptr && window->IsWindowEnabled()) {
            window->EnableWindow(false);
            m_disabled.emplace_back(&window->Widget());
        }
    }
    if (m_liftsCursor) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
}

ModalScope::~ModalScope() {
    if (m_liftsCursor) {
        QApplication::restoreOverrideCursor();
    }
    for (const QWidget* widget : m_disabled) {
        if (CWnd* window = WindowOf(widget)) {
            window->EnableWindow(true);
        }
    }
    if (m_front != nullptr && m_front->isVisible()) {
        m_front->activateWindow();
    }
}

}  // namespace ui

void DoEventsVC() {
    if (ui::g_application == nullptr) {
        return;
    }
    const ui::BusyScope busy;
    QCoreApplication::processEvents();
    if (ui::g_automation != nullptr) {
        ui::g_automation->OnPump();
    }
}

CWnd* AfxGetMainWnd() {
    return ui::g_mainWindow;
}

CWaitCursor::CWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    QApplication::restoreOverrideCursor();
}
