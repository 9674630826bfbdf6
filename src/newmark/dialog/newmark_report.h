#pragma once

#include "common/report_content.h"
#include "newmark/model/newmark_settings.h"

class CNewmarkCommon;

/// Whether a print item applies to a study with the figure it is printed from (0 before displacement, 1 after it):
/// the list of circles to a search study, the displacements to a study with a result, the slices after displacement
/// only to one whose slices were divided again at each stop, and the input and soils only before displacement. An item
/// that does not apply is not printed, whatever its setting.
bool IsPrintItemApplicable(const CNewmarkCommon& model, PrintNewmarkSet::Item item, int figure);

/// The printout of a Newmark study: the items of its print settings that are on and apply, in their order. The host
/// adds the section as the study's view shows it.
ReportContent NewmarkReportContent(const CNewmarkCommon& model);

/// Offers the printout of a Newmark study to the host while its dialog is open.
class CNewmarkReport final : public ReportSource {
public:
    explicit CNewmarkReport(const CNewmarkCommon& model) : m_model(model) {}

    ReportContent GetReportContent() const override { return NewmarkReportContent(m_model); }

private:
    const CNewmarkCommon& m_model;
};
