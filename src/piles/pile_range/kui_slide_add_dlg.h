#pragma once

#include "platform/ui/controls/choice.h"
#include "platform/ui/dialog.h"

/// Some of the three faces of a pile position.
struct FaceSelection {
    bool kickUp = false;
    bool lower = false;
    bool soilAbove = false;

    bool operator==(const FaceSelection&) const = default;
};

/// Asks which faces of a pile position are to become slip surfaces of the section.
class CKuiSlideAddDlg : public ui::CDialog {
public:
    /// Only the offered faces can be ticked.
    CKuiSlideAddDlg(CWnd* parent, const FaceSelection& offered);

    /// The ticked faces, after OK.
    const FaceSelection& GetChosen() const { return m_chosen; }

private:
    FaceSelection m_chosen;
    ui::CheckBox m_kickUp{"杭はね上げのすべり面"};
    ui::CheckBox m_lower{"杭下方のすべり面"};
    ui::CheckBox m_soilAbove{"杭上方土塊のすべり面"};
};
