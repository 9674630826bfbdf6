#include "host/windows/section_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/report_content.h"
#include "host/document/document.h"
#include "host/drawing/section_drawing.h"
#include "host/output/output_commands.h"
#include "host/windows/detail_window.h"
#include "platform/ui/prompts.h"
#include "platform/ui/qt/painter_dc.h"

namespace {

CPoint PositionOf(const QSinglePointEvent& event) {
    return {event.position().x(), event.position().y()};
}

}  // namespace

SectionView::SectionView() {
    setMinimumSize(320, 200);
    setMouseTracking(true);
}

void SectionView::Show(Document* document, const CCase* analysisCase) {
    const bool otherDocument = document != m_document;
    m_document = document;
    m_case = analysisCase;
    if (otherDocument || (ShownSearch() ? m_case : nullptr) != m_fittedSearch) {
        Fit();
    }
    update();
}

void SectionView::Fit() {
    m_chosenRange.reset();
    m_fittedSearch = ShownSearch() ? m_case : nullptr;
    Arrange();
}

void SectionView::KeepClearOf(const QRect& cover) {
    KeepClearOf(std::vector{cover});
}

void SectionView::KeepClearOf(std::vector<QRect> covers) {
    std::erase_if(covers, &QRect::isEmpty);
    m_covers = std::move(covers);
    Arrange();
}

void SectionView::Arrange() {
    if (m_document) {
        SectionExtent range = m_chosenRange.value_or(WholeSection(m_document->Conditions(), ShownSearch()));
        // What an open dialog draws beyond the section, such as the moment centres above a slope, stays in sight.
        if (!m_chosenRange && m_document->Hub().dialogInUse) {
            range = range.United(m_document->Hub().DrawnExtent().value_or(range));
        }
        std::vector<ViewInf> views;
        // Beside a dialog the room may be far wider or taller than the section, whose own extent is then kept.
        const bool besideDialog = !m_covers.empty();
        for (const QRect& room : FreeRooms()) {
            const CRect picture{CPoint{room.x(), room.y()}, CSize{room.width(), room.height()}};
            views.emplace_back(range, besideDialog ? PlotAreaFor(range, picture) : PlotAreaOf(picture));
        }
        m_view = std::ranges::max(views, {}, &ViewInf::GetScale);
    }
    update();
}

std::vector<QRect> SectionView::FreeRooms() const {
    // Each cover splits every room it overlaps into the sides that it leaves of it.
    std::vector<QRect> sides;
    std::vector<QRect> rooms{rect()};
    for (const QRect& onScreen : m_covers) {
        const QRect cover = onScreen.translated(mapFromGlobal(QPoint()));
        std::vector<QRect> left;
        for (const QRect& room : rooms) {
            const QRect over = cover & room;
            if (over.isEmpty()) {
                left.push_back(room);
                continue;
            }
            left.insert(left.end(), {QRect(room.topLeft(), QPoint(over.left() - 1, room.bottom())),
                                     QRect(room.topLeft(), QPoint(room.right(), over.top() - 1)),
                                     QRect(QPoint(over.right() + 1, room.top()), room.bottomRight()),
                                     QRect(QPoint(room.left(), over.bottom() + 1), room.bottomRight())});
        }
        std::erase_if(left, &QRect::isEmpty);
        rooms = std::move(left);
    }
    if (rooms.size() != 1 || rooms.front() != rect()) {
        sides = std::move(rooms);
    }
    // A dialog as wide as the screen leaves a strip above it; a small section there beats one hidden below the dialog.
    const QSize kLeastRoom(160, 120);
    std::erase_if(sides, [&](const QRect& side) { return side.size().expandedTo(kLeastRoom) != side.size(); });
    std::vector<QRect> roomy = sides;
    std::erase_if(roomy, [this](const QRect& side) { return side.size().expandedTo(minimumSize()) != side.size(); });
    if (!roomy.empty()) {
        return roomy;
    }
    return sides.empty() ? std::vector{rect()} : sides;
}

void SectionView::Zoom(double factor) {
    ZoomAt(factor, m_view.GetArea().CenterPoint());
}

void SectionView::ZoomAt(double factor, CPoint center) {
    // Pixels to the metre: from a whole mountain down to a millimetre.
    constexpr double kLeastScale = 0.01;
    constexpr double kGreatestScale = 20000;
    const double scale = m_view.GetScale();
    m_view.Zoom(std::clamp(scale * factor, kLeastScale, kGreatestScale) / scale, center);
    m_chosenRange = m_view.GetVisibleRange();
    update();
}

void SectionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    CDC dc = ui::MakeDC(painter, rect());
    if (!m_case) {
        dc.DrawText("[ファイル] - [開く] で断面ファイルまたは文書を開いてください。", dc.GetBounds());
        return;
    }
    DrawSection(dc, m_view, *m_document, *m_case);
    if (DialogTakesMouse()) {
        // A dialog draws its rubber band when told of the pointer, and a window can be drawn on only while it paints.
        m_document->Hub().SetMouseMove(dc, m_view, m_view.ToWorld(m_pointer));
    }
}

void SectionView::resizeEvent(QResizeEvent*) {
    Arrange();
}

void SectionView::wheelEvent(QWheelEvent* event) {
    constexpr double kZoomPerNotch = 1.2;
    const double notches = event->angleDelta().y() / static_cast<double>(QWheelEvent::DefaultDeltasPerStep);
    ZoomAt(std::pow(kZoomPerNotch, notches), PositionOf(*event));
}

void SectionView::mousePressEvent(QMouseEvent* event) {
    m_pointer = PositionOf(*event);
    if (event->button() == Qt::LeftButton && DialogTakesMouse()) {
        m_document->Hub().SetShapeMousePoint(m_view.ToWorld(m_pointer));
        return;
    }
    m_panning = true;
    constexpr double kReachPixels = 8;
    CArcCase* search = event->button() == Qt::LeftButton ? ShownSearch() : nullptr;
    if (search && search->SetCurrentSelectPoint(m_view.ToWorld(m_pointer), kReachPixels / m_view.GetScale())) {
        update();
    }
}

void SectionView::mouseMoveEvent(QMouseEvent* event) {
    const CPoint previous = std::exchange(m_pointer, PositionOf(*event));
    if (m_panning) {
        m_view.Pan(m_pointer - previous);
        m_chosenRange = m_view.GetVisibleRange();
    }
    if (m_panning || DialogTakesMouse()) {
        update();
    }
    if (m_case) {
        onPointerMoved(m_view.ToWorld(m_pointer));
    }
}

void SectionView::mouseReleaseEvent(QMouseEvent*) {
    m_panning = false;
}

void SectionView::mouseDoubleClickEvent(QMouseEvent*) {
    if (!DialogTakesMouse()) {
        Fit();
    }
}

void SectionView::OnReport(CCase& workingCase, ui::ReportOutput output) {
    ExportReport(*m_document, workingCase,
                 output == ui::ReportOutput::Word ? ReportFormat::OpenDocument : ReportFormat::Pdf);
}

void SectionView::OnCadOutput(const CadAddition* addition) {
    ExportDrawing(*m_document, addition ? addition->SectionCase() : *m_case, m_view, addition);
}

void SectionView::OnStandardSelection() {
    ui::MessageBox("このプログラムには基準選択の画面がありません。", {.icon = ui::MessageIcon::Information});
}

void SectionView::OnDetails() {
    // Each study that asks offers the details of its chosen row through its open dialog.
    const ReportSource* source = m_document ? m_document->Hub().GetReportSource() : nullptr;
    if (const std::optional<ReportContent> details = source ? source->GetDetailContent() : std::nullopt) {
        DetailWindow(this, *details).DoModal();
    }
}

namespace {

/// The details of the open dialog's chosen row, as the content of a printout of their own.
class DetailReport final : public ReportSource {
public:
    explicit DetailReport(ReportContent content) : m_content(std::move(content)) {}
    ReportContent GetReportContent() const override { return m_content; }

private:
    ReportContent m_content;
};

}  // namespace

void SectionView::OnDetailsPrint() {
    const ReportSource* source = m_document ? m_document->Hub().GetReportSource() : nullptr;
    if (std::optional<ReportContent> details = source ? source->GetDetailContent() : std::nullopt; details && m_case) {
        const DetailReport report(std::move(*details));
        ExportReport(*m_document, *m_case, ReportFormat::Pdf, &report);
    }
}

void SectionView::OnCheckDetailsPrint(int /*checkCode*/, bool /*fromStepDialog*/) {
    // The check that asks offers its content through the open panel, for the result of the mode it calculates.
    if (m_document && m_case) {
        ExportReport(*m_document, *m_case, ReportFormat::Pdf);
    }
}

void SectionView::OnPanelClose(int kindCode) {
    if (m_document->EndPanel(static_cast<CountermeasureKind>(kindCode))) {
        ui::NotifyDataChanged();
    }
}

bool SectionView::DialogTakesMouse() const {
    return m_document && CTaisakukou::IsMouseEnable();
}

CArcCase* SectionView::ShownSearch() const {
    return m_case && !m_document->Hub().dialogInUse ? m_document->Searches().FindShown(*m_case) : nullptr;
}
