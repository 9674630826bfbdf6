#pragma once

#include <functional>

#include "platform/ui/host_messages.h"

class ReportSource;

/// What the circle-search study of the reservoir stages needs of the program, which keeps the stages with the
/// document and writes the reports.
struct ReservoirArcSite {
    std::function<void()> prepare;         ///< takes the case's search and conditions again before a run
    std::function<void()> modified;        ///< the document has changed
    std::function<void(bool shown)> show;  ///< the section shows the stages, or again the case's own search
    std::function<void(ui::ReportOutput output, const ReportSource& source)> report;
};
