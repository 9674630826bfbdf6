#pragma once

#include <functional>

#include "platform/ui/control.h"

class CDC;

namespace ui {

/// Draws a picture into `area`, which is in pixels and starts at (0, 0).
using Painter = std::function<void(CDC& dc, const CRect& area)>;

/// Declares a `Canvas`.
struct CanvasOptions {
    int width = 200;  ///< Pixels; the least size of a growing canvas.
    int height = 150;
    /// A figure takes the spare room of the layout, so that it grows with a resizable dialog. A sample does not.
    bool grows = true;
    bool keepsHeight = false;  ///< A growing canvas only widens, as a legend below a figure.
    bool framed = true;
};

/// A press of a mouse button in a canvas, or a move over it: where, in the pixels of its area, which button is pressed
/// or, on a move, held down, and the keys held.
struct CanvasMouse {
    enum class Button { None, Left, Right };
    CPoint point;
    Button button = Button::None;
    bool shift = false;
    bool control = false;
};

/// A white area that the program paints: an explanatory figure, a graph, a colour sample. `Invalidate` repaints it.
class Canvas : public Control {
public:
    explicit Canvas(CanvasOptions options = {}, Painter painter = {});

    void OnPaint(Painter painter);
    /// Called when a mouse button goes down over the canvas.
    void OnMouseDown(std::function<void(const CanvasMouse&)> handler);
    /// Called as the mouse moves over the canvas, with or without a button held.
    void OnMouseMove(std::function<void(const CanvasMouse&)> handler);
    /// Called when the mouse leaves the canvas.
    void OnMouseLeave(Handler handler);

    /// Paints the picture on any target, for instance on an image for the clipboard.
    void Draw(CDC& dc, const CRect& area) const;

private:
    friend class CanvasWidget;

    Painter m_painter;
    std::function<void(const CanvasMouse&)> m_onMouseDown;
    std::function<void(const CanvasMouse&)> m_onMouseMove;
    Handler m_onMouseLeave;
};

}  // namespace ui
