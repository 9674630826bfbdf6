#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/coordinates.h"
#include "platform/base/text.h"

class CCase;
class CDC;
class CGrpSave;
class CSpreadSheet7;
struct SectionExtent;

enum class ReportFormat { Pdf, OpenDocument };

/// The width between the margins of an A4 page, in pixels of 1/96 inch.
inline constexpr double kReportPageWidth = 640;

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

/// A drawing that a dialog adds to its printout, after the section.
struct ReportDrawing {
    CString caption;
    CSize size;  ///< Pixels of 1/96 inch; no wider than kReportPageWidth.
    std::function<void(CDC&, ReportFormat)> draw;
};

/// What a dialog contributes to a printout. The host adds the case and the drawing of the section.
struct ReportContent {
    CString title;
    std::vector<ReportTable> tables;
    /// The row of the last table, from 0, whose trial the section shows.
    std::optional<int> drawnRow = std::nullopt;
    /// They draw from the open dialog, so the report is rendered while it is open.
    std::vector<ReportDrawing> drawings = {};
    /// The case that the report is of, when it is not the one that the host was asked to print; it must stay alive
    /// while the report is rendered.
    const CCase* reportedCase = nullptr;
    /// The seismic coefficients that the calculation used, by name, shown with the case's conditions in place of
    /// its one Kh; empty for the case's own.
    std::vector<std::pair<CString, double>> seismicCoefficients = {};
    /// The host's tables of the case with its calculation conditions, and of its soils and strengths; a study whose
    /// print settings choose its items may leave either out.
    bool caseConditions = true;
    bool caseSoils = true;
};

/// The table that a sheet shows: its visible columns, down to the last row that holds anything.
ReportTable MakeReportTable(CString caption, const CSpreadSheet7& sheet);
/// Fills a sheet with the table: a column for each heading, and the rows with their colours.
void ShowReportTable(CSpreadSheet7& sheet, const ReportTable& table);

/// A dialog that prints. While it is open the hub offers it to the host, which asks for the content on a print request.
class ReportSource {
public:
    virtual ReportContent GetReportContent() const = 0;
    /// The detail information of the row chosen in the dialog; none without one.
    virtual std::optional<ReportContent> GetDetailContent() const { return std::nullopt; }

protected:
    ~ReportSource() = default;
};

/// What a dialog adds to the DXF drawing of the section, below it.
class CadAddition {
public:
    /// The case whose section the drawing shows.
    virtual const CCase& SectionCase() const = 0;
    /// False when any of it could not be written.
    virtual bool WriteCad(CGrpSave& cad, const SectionExtent& section) const = 0;

protected:
    ~CadAddition() = default;
};
