#pragma once

#include <memory>
#include <vector>

#include "common/report_content.h"
#include "platform/ui/dialog.h"
#include "platform/ui/sheet/spread_sheet.h"

/// The detail information of the row chosen in a dialog: its first table across the top, the others side by side
/// below it, each under its caption.
class DetailWindow : public ui::CDialog {
public:
    DetailWindow(CWnd* parent, const ReportContent& content);

private:
    std::vector<std::unique_ptr<CSpreadSheet7>> m_sheets;
};
