#pragma once

#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/text.h"

class CSpreadSheet7;

/// One printed text and its colour.
struct ReportCell {
    CString text;
    COLORREF color = kBlack;

    bool operator==(const ReportCell&) const = default;
};

/// A captioned table of text. Every row has one cell per heading; a heading may hold line breaks.
struct ReportTable {
    CString caption;
    CStringArray headings;
    std::vector<std::vector<ReportCell>> rows;

    bool operator==(const ReportTable&) const = default;
};

/// What a dialog contributes to a printout. The host adds the case and the drawing of the section.
struct ReportContent {
    CString title;
    std::vector<ReportTable> tables;
    /// The row of the last table, from 0, whose trial the section shows.
    std::optional<int> drawnRow = std::nullopt;
};

/// The table that a sheet shows: its visible columns, down to the last row that holds anything.
ReportTable MakeReportTable(CString caption, const CSpreadSheet7& sheet);

/// A dialog that prints. While it is open the hub offers it to the host, which asks for the content on a print request.
class ReportSource {
public:
    virtual ReportContent GetReportContent() const = 0;

protected:
    ~ReportSource() = default;
};
