#pragma once

#include <string_view>

#include "platform/ui/controls/choice.h"
#include "platform/ui/dialog.h"

/// Asks to which of two slope ranges a new anchor between them belongs.
class CNorimenRangeSelectDlg : public ui::CDialog {
public:
    /// The ranges are given by their indices, from 0; the user sees them numbered from 1.
    /// `element` names what is added, as the question says it.
    CNorimenRangeSelectDlg(CWnd* parent, int firstRange, int secondRange, std::string_view element = "アンカー");

    /// The index of the marked range. The anchor needs one however the dialog ended, so it also holds after Escape.
    int GetChosenRange() const { return m_ranges.GetValue() == 0 ? m_firstRange : m_secondRange; }

private:
    int m_firstRange;
    int m_secondRange;
    ui::RadioGroup m_ranges;
};
