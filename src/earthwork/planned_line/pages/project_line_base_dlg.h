#pragma once

#include "earthwork/planned_line/study/project_line_data.h"
#include "platform/ui/panel.h"

/// The answer of a check of the conditions: true when they hold.
struct CheckVerdict {
    CString fault;  ///< What the user is to be told when they do not.

    explicit operator bool() const { return fault.empty(); }
};

/// A page of a check against a planned line. It edits the data directly, and knows its dialog by handlers only.
class CProjectLineBaseDlg : public ui::Page {
public:
    /// Fills the page from the data. It is called each time the dialog opens.
    virtual void ControlInitialize() = 0;

protected:
    /// The data are borrowed, and need their context only when the dialog opens.
    explicit CProjectLineBaseDlg(CProjectLineData& data) : m_data(data) {}

    CProjectLineData& Data() const { return m_data; }
    ProjectLineConditions& Conditions() const { return m_data.conditions; }
    const ProjectLineTerms& Terms() const { return TermsOf(m_data.conditions.mode); }
    void InvalidateView() const { m_data.Context().InvalidateView(); }

private:
    void OnInitDialog() final { ControlInitialize(); }

    CProjectLineData& m_data;
};
