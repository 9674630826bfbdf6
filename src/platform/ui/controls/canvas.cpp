#include "platform/ui/controls/canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/qt/painter_dc.h"
#include "platform/ui/qt/widgets.h"

namespace ui {

/// Paints the white ground, the picture of its `Canvas` and the frame, and passes on the mouse.
class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(CanvasOptions options) : m_options(options) {
        const QSizePolicy::Policy policy = options.grows ? QSizePolicy::MinimumExpanding : QSizePolicy::Fixed;
        setSizePolicy(policy, options.keepsHeight ? QSizePolicy::Fixed : policy);
        setMouseTracking(true);
    }

    QSize sizeHint() const override { return {m_options.width, m_options.height}; }

private:
    Canvas& Owner() const { return *Enclosing<Canvas>(this); }

    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        {
            CDC dc = MakeDC(painter, rect());
            Owner().Draw(dc, Owner().GetClientRect());
        }
        if (m_options.framed) {
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

    static CanvasMouse MouseOf(const QMouseEvent& event) {
        // A move reports the button held down, so that a drag can be followed.
        const Qt::MouseButtons held = event.buttons();
        const Qt::MouseButton pressed = event.button() != Qt::NoButton   ? event.button()
                                        : held.testFlag(Qt::LeftButton)  ? Qt::LeftButton
                                        : held.testFlag(Qt::RightButton) ? Qt::RightButton
                                                                         : Qt::NoButton;
        return {.point = {event.position().x(), event.position().y()},
                .button = pressed == Qt::LeftButton    ? CanvasMouse::Button::Left
                          : pressed == Qt::RightButton ? CanvasMouse::Button::Right
                                                       : CanvasMouse::Button::None,
                .shift = event.modifiers().testFlag(Qt::ShiftModifier),
                .control = event.modifiers().testFlag(Qt::ControlModifier)};
    }

    void mousePressEvent(QMouseEvent* event) override {
        Call<const CanvasMouse&>(Owner().m_onMouseDown, MouseOf(*event));
        QWidget::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        Call<const CanvasMouse&>(Owner().m_onMouseMove, MouseOf(*event));
        QWidget::mouseMoveEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        Call(Owner().m_onMouseLeave);
        QWidget::leaveEvent(event);
    }

    CanvasOptions m_options;
};

Canvas::Canvas(CanvasOptions options, Painter painter)
    : Control(std::make_unique<CanvasWidget>(options)), m_painter(std::move(painter)) {}

void Canvas::OnPaint(Painter painter) {
    m_painter = std::move(painter);
    Invalidate();
}

void Canvas::OnMouseDown(std::function<void(const CanvasMouse&)> handler) {
    m_onMouseDown = std::move(handler);
}

void Canvas::OnMouseMove(std::function<void(const CanvasMouse&)> handler) {
    m_onMouseMove = std::move(handler);
}

void Canvas::OnMouseLeave(Handler handler) {
    m_onMouseLeave = std::move(handler);
}

void Canvas::Draw(CDC& dc, const CRect& area) const {
    if (m_painter) {
        m_painter(dc, area);
    }
}

}  // namespace ui
