#pragma once

#include "common/dialogs/note_dlg.h"
#include "platform/ui/controls/canvas.h"

/// "解説": how the yield coefficient of the adopted circle and an immediate loss of strength bear on the displacement.
class CNewmarkNoteDlg : public CNoteDlg {
public:
    explicit CNewmarkNoteDlg(CWnd* parent = nullptr);
};

/// "計算方法について": the circular study's recalculation after each stop, and why the lowest slices may be left out,
/// each with a figure.
class CNewmarkMethodNoteDlg : public CNoteDlg {
public:
    explicit CNewmarkMethodNoteDlg(CWnd* parent = nullptr);

private:
    ui::Canvas m_protruding;
    ui::Canvas m_leftOut;
};
