#pragma once

#include <functional>
#include <optional>

#include "common/report_content.h"

/// Offers what a check prints while it asks the host to print. The host answers at once and asks the panel for its
/// report, and the panel hands on the content of the check that is asking, which may be a list opened by another.
class PrintingCheck {
public:
    explicit PrintingCheck(std::function<ReportContent()> content);
    ~PrintingCheck();
    PrintingCheck(const PrintingCheck&) = delete;
    PrintingCheck& operator=(const PrintingCheck&) = delete;

    /// The content of the innermost check that is asking now; none outside a request.
    static std::optional<ReportContent> Content();

private:
    std::function<ReportContent()> m_content;
    PrintingCheck* m_outer;
};

class CAnchorDriver;
class CSpreadSheet7;
struct SlipCircle;

/// One row, from 0, of the table that a sheet shows; no row when it has none such.
ReportTable ChosenRow(CString caption, const CSpreadSheet7& sheet, int row);

/// The printout of a result whose anchors have been worked on its surface already: the chosen row of its list, then
/// the anchors' details and their totals, which count as in force the first `activeNumber`.
ReportContent DetailReport(CAnchorDriver& driver, CString title, ReportTable chosen, long activeNumber);

/// The printout of one result of a check: the chosen row of its list, then the anchors with the Po, β, Ph and Ps they
/// give on the result's circle, or on the case's slip surface without one, and their totals. The first `inForce` of
/// the calculation list act; the details count as in force the first `activeNumber`, as the check's own do.
ReportContent CheckReport(CAnchorDriver& driver, CString title, ReportTable chosen, const SlipCircle* circle,
                          int inForce, long activeNumber);
