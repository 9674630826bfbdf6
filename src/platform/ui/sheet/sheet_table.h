#pragma once

#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/text_align.h"

namespace ui {

/// What a sheet shows, as plain data for a report. Hidden columns are left out; the row headings, when they are shown,
/// are the first column.
struct SheetTable {
    struct Column {
        std::string heading = {};  ///< Line feeds separate its lines.
        std::string group = {};    ///< Upper heading; empty when there is none.
    };

    struct Cell {
        std::string text = {};  ///< A check box reads "○" or nothing.
        HAlign align = HAlign::Left;
        COLORREF foreColor = kBlack;
        COLORREF backColor = kWhite;
    };

    std::vector<Column> columns;
    std::vector<std::vector<Cell>> rows;
};

}  // namespace ui
