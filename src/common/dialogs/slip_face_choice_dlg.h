#pragma once

#include "common/slip_face_choice.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/dialog.h"

/// Asks which piece a trial keeps when its slip surface falls apart into several.
class CSlipFaceChoiceDlg : public ui::CDialog {
public:
    explicit CSlipFaceChoiceDlg(CWnd* parent = nullptr);

    void SetChoice(SlipFaceChoice choice) { m_choice.SetValue(static_cast<int>(choice)); }
    SlipFaceChoice GetChoice() const { return static_cast<SlipFaceChoice>(m_choice.GetValue()); }

private:
    ui::RadioGroup m_choice{"安全率が最小のすべり面を使用", "最上のすべり面を使用", "最下のすべり面を使用"};
};

/// Runs the dialog on a study's choice, which changes only on OK.
void EditSlipFaceChoice(CWnd* parent, SlipFaceChoice& choice);
