#pragma once

#include "common/dialogs/note_dlg.h"

/// "解説": how the yield coefficient of the adopted circle and an immediate loss of strength bear on the displacement.
class CNewmarkNoteDlg : public CNoteDlg {
public:
    explicit CNewmarkNoteDlg(CWnd* parent = nullptr);
};
