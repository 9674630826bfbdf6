#include "platform/ui/controls/canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/qt/painter_dc.h"
#include "platform/ui/qt/widgets.h"

namespace ui {

class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(CanvasOptions options) : m_options(options) {
        const QSizePolicy::Policy policy = options.grows ? QSizePolicy::MinimumExpanding : QSizePolicy::Fixed;
        setSizePolicy(policy, policy);
        setMouseTracking(true);
    }

    QSize sizeHint() const override { return {m_options.width, m_options.height}; }

private:
    static CPoint PixelOf(const QMouseEvent& event) { return {event.position().x(), event.position().y()}; }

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

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            Call(Owner().m_onLButtonDown, PixelOf(*event));
        } else if (event->button() == Qt::RightButton) {
            Call(Owner().m_onRButtonDown, PixelOf(*event));
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override { Call(Owner().m_onMouseMove, PixelOf(*event)); }

    CanvasOptions m_options;
};

Canvas::Canvas(CanvasOptions options, Painter painter)
    : Control(std::make_unique<CanvasWidget>(options)), m_painter(std::move(painter)) {}

void Canvas::OnPaint(Painter painter) {
    m_painter = std::move(painter);
    Invalidate();
}

void Canvas::OnLButtonDown(MouseHandler handler) {
    m_onLButtonDown = std::move(handler);
}

void Canvas::OnRButtonDown(MouseHandler handler) {
    m_onRButtonDown = std::move(handler);
}

void Canvas::OnMouseMove(MouseHandler handler) {
    m_onMouseMove = std::move(handler);
}

void Canvas::Draw(CDC& dc, const CRect& area) const {
    if (m_painter) {
        m_painter(dc, area);
    }
}

}  // namespace ui
