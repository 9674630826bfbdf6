#pragma once

#include "platform/ui/dialog.h"

/// Explains the two ways in which the required restraining force enters the planned safety factor.
class CRefPrDlg : public ui::CDialog {
public:
    explicit CRefPrDlg(CWnd* parent = nullptr);
};

/// Explains which formula and which conditions answer to the residential-land standard.
class CRefTakuchiCalc2Dlg : public ui::CDialog {
public:
    explicit CRefTakuchiCalc2Dlg(CWnd* parent = nullptr);
};
