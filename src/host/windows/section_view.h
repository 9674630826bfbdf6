#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/input/view/view_inf.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/qt/widgets.h"

class CArcCase;
class Document;

/// Shows a case, or the trial of an open countermeasure. The wheel zooms, dragging pans and a double click fits.
/// A click on a centre of a search shows its circle.
class SectionView : public ui::WidgetWindow<QWidget, ui::HostView> {
public:
    SectionView();

    /// Both may be null; they must stay alive until others are shown.
    void Show(Document* document, const CCase* analysisCase);

    void Fit();
    /// Enlarges about the middle of the view.
    void Zoom(double factor);

    /// Draws beside these rectangles of the screen, where there is room. Empty ones give the whole view back.
    void KeepClearOf(const QRect& cover);
    void KeepClearOf(std::vector<QRect> covers);

    ViewInf& ViewInfo() { return m_view; }

    /// Told where in the section the mouse is.
    std::function<void(const CDPoint&)> onPointerMoved = [](const CDPoint&) {};

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    void OnReport(CCase& workingCase, ui::ReportOutput output) override;
    void OnCadOutput(const CadAddition* addition) override;
    /// The program has no window of design standards to choose from, and says so.
    void OnStandardSelection() override;
    /// Shows what the open dialog gives of its chosen row; nothing without one.
    void OnDetails() override;
    void OnDetailsPrint() override;
    void OnCheckDetailsPrint(int checkCode, bool fromStepDialog) override;
    void OnPanelClose(int kindCode) override;

private:
    bool DialogTakesMouse() const;
    /// Null when no search is drawn.
    CArcCase* ShownSearch() const;
    void ZoomAt(double factor, CPoint center);
    /// Shows the chosen part of the section as large as the free room allows.
    void Arrange();
    /// The rooms that the covers leave and that are large enough to read; without any, the whole view.
    std::vector<QRect> FreeRooms() const;

    Document* m_document = nullptr;
    const CCase* m_case = nullptr;
    ViewInf m_view;
    std::optional<SectionExtent> m_chosenRange;  ///< What the user has zoomed or panned to; none for the whole section.
    std::vector<QRect> m_covers;                 ///< In screen coordinates; none that are empty.
    CPoint m_pointer;
    bool m_panning = false;
    const CCase* m_fittedSearch = nullptr;  ///< The case whose centres the view was last fitted to; only compared.
};
