#include "anchor/checks/printing_check.h"

#include "anchor/checks/anchor_detail_dlg.h"
#include "anchor/checks/anchors_on_circle.h"
#include "platform/reinforcement/anchor_driver.h"

namespace {

PrintingCheck* g_asking = nullptr;

}  // namespace

PrintingCheck::PrintingCheck(std::function<ReportContent()> content)
    : m_content(std::move(content)), m_outer(std::exchange(g_asking, this)) {}

PrintingCheck::~PrintingCheck() {
    g_asking = m_outer;
}

std::optional<ReportContent> PrintingCheck::Content() {
    if (!g_asking) {
        return std::nullopt;
    }
    return g_asking->m_content();
}

ReportTable ChosenRow(CString caption, const CSpreadSheet7& sheet, int row) {
    ReportTable table = MakeReportTable(std::move(caption), sheet);
    std::vector<std::vector<ReportCell>> chosen;
    if (row >= 0 && row < std::ssize(table.rows)) {
        chosen.push_back(std::move(table.rows[static_cast<size_t>(row)]));
    }
    table.rows = std::move(chosen);
    return table;
}

ReportContent DetailReport(CAnchorDriver& driver, CString title, ReportTable chosen, long activeNumber) {
    // The details count an anchor as in force by the active number.
    const long active = driver.data.GetActiveNum();
    driver.data.SetActiveNum(activeNumber);
    ReportContent content{.title = std::move(title), .tables = {std::move(chosen)}, .reportedCase = driver.GetCase()};
    for (ReportTable& table : CAncOptionDetailDlg::GetPrintedTables(driver)) {
        content.tables.push_back(std::move(table));
    }
    driver.data.SetActiveNum(active);
    return content;
}

ReportContent CheckReport(CAnchorDriver& driver, CString title, ReportTable chosen, const SlipCircle* circle,
                          int inForce, long activeNumber) {
    if (circle) {
        CalculateAnchorsOnCircle(driver, *circle, inForce);
    } else {
        CalculateAnchorsOnSlipSurface(driver, inForce);
    }
    return DetailReport(driver, std::move(title), std::move(chosen), activeNumber);
}
