#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/dialog.h"

/// "ポイント": how the water level of the simple setting is joined to the existing one, and what to watch for.
class CZepKaniPointDlg : public ui::CDialog {
public:
    explicit CZepKaniPointDlg(CWnd* parent = nullptr);

private:
    ui::Canvas m_steep, m_gradual;
};
