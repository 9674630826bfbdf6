#include "anchor/checks/check_cells.h"

ResultCell ShownCell(CString text, ui::HAlign align) {
    return {.text = std::move(text), .align = align, .background = kShownOnlyBack};
}
