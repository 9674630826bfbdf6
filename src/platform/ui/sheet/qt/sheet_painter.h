#pragma once

#include <optional>

#include "platform/ui/sheet/cell.h"

class QWidget;

namespace ui {

class SheetLayout;
class SheetModel;

/// How the selection of a sheet is to be shown.
struct SheetMarks {
    std::optional<CellPos> active;    ///< Framed.
    std::optional<CellRange> tinted;  ///< Tinted, along with its headings.
};

/// Paints the visible part of a sheet on its viewport.
void PaintSheet(QWidget& viewport, const SheetModel& model, const SheetLayout& layout, const SheetMarks& marks);

}  // namespace ui
