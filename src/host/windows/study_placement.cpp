#include "host/windows/study_placement.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

#include "host/windows/section_view.h"
#include "hub/taisakukou.h"
#include "platform/ui/qt/dialog_widget.h"

StudyPlacement::StudyPlacement(SectionView& view, const CTaisakukou& hub) : m_view(view), m_hub(&hub) {
    qApp->installEventFilter(this);
}

StudyPlacement::StudyPlacement(SectionView& view) : m_view(view) {
    qApp->installEventFilter(this);
}

StudyPlacement::~StudyPlacement() {
    m_view.KeepClearOf(QRect());
}

bool StudyPlacement::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The result picker and the settings come before the hub is in use. A message may come before the dialog itself.
    if (type == QEvent::Show && !m_dialog && (m_hub == nullptr || m_hub->dialogInUse)) {
        const std::vector<ui::DialogWidget*>& open = ui::DialogWidget::OpenOnes();
        if (!open.empty() && open.front() == watched) {
            m_dialog = open.front();
            MoveAside(*m_dialog);
        }
    }
    // A step of a workflow panel opens over the view, which the user clicks into; the view keeps clear of the step
    // while it is open, and of the panel again after it.
    if (type == QEvent::Show && m_dialog && watched != m_dialog && !m_step) {
        const std::vector<ui::DialogWidget*>& open = ui::DialogWidget::OpenOnes();
        const auto step = std::ranges::find(open, watched);
        if (step != open.end() && (*step)->GetState() == ui::DialogWidget::State::Modeless) {
            m_step = *step;
        }
    }
    // The panel stays open beside its step, and the view keeps clear of both.
    if ((watched == m_step || watched == m_dialog) &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        KeepClear();
    }
    if (watched == m_step && type == QEvent::Hide) {
        m_step = nullptr;
        KeepClear();
    }
    // A dialog that stays open beside the view hides while it calculates and when it closes.
    if (watched == m_dialog && type == QEvent::Hide) {
        m_view.KeepClearOf(QRect());
    }
    return false;
}

void StudyPlacement::KeepClear() const {
    std::vector<QRect> covers;
    for (const QWidget* open : {m_dialog.data(), m_step.data()}) {
        if (open && open->isVisible()) {
            covers.push_back(open->frameGeometry());
        }
    }
    m_view.KeepClearOf(std::move(covers));
}

/// To the right of the main window as far as the screen allows, and down to its bottom.
void StudyPlacement::MoveAside(QWidget& dialog) const {
    const QWidget& main = *m_view.window();
    const QRect room = main.screen()->availableGeometry();
    // The dialog has no frame before it is shown; it will get one like the main window's.
    const QSize size = dialog.size() + (main.frameSize() - main.size());
    const int left = std::min(main.frameGeometry().right() + 1, room.right() + 1 - size.width());
    const int top = std::min(main.frameGeometry().bottom(), room.bottom()) + 1 - size.height();
    dialog.move(std::max(left, room.left()), std::max(top, room.top()));
}
