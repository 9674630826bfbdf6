#include "platform/ui/controls/canvas.h"

#include <QPainter>

#include "platform/ui/qt/painter_dc.h"
#include "platform/ui/qt/widgets.h"

namespace ui {
namespace {

/// Paints the white ground, the picture of its `Canvas` and the frame.
class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(CanvasOptions options) : m_options(options) {
        const QSizePolicy::Policy policy = options.grows ? QSizePolicy::MinimumExpanding : QSizePolicy::Fixed;
        setSizePolicy(policy, options.keepsHeight ? QSizePolicy::Fixed : policy);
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

    CanvasOptions m_options;
};

}  // namespace

Canvas::Canvas(CanvasOptions options, Painter painter)
    : Control(std::make_unique<CanvasWidget>(options)), m_painter(std::move(painter)) {}

void Canvas::OnPaint(Painter painter) {
    m_painter = std::move(painter);
    Invalidate();
}

void Canvas::Draw(CDC& dc, const CRect& area) const {
    if (m_painter) {
        m_painter(dc, area);
    }
}

}  // namespace ui
