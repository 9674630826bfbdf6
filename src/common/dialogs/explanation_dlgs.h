#pragma once

#include "common/dialogs/note_dlg.h"

/// Explains the two ways in which the required restraining force enters the planned safety factor.
class CRefPrDlg : public CNoteDlg {
public:
    explicit CRefPrDlg(CWnd* parent = nullptr);
};

/// Explains which formula and which conditions answer to the residential-land standard.
class CRefTakuchiCalc2Dlg : public CNoteDlg {
public:
    explicit CRefTakuchiCalc2Dlg(CWnd* parent = nullptr);
};

/// Explains how the safety factor after reinforcement is calculated for each circle of a search.
class CRefAncCalcDlg : public CNoteDlg {
public:
    explicit CRefAncCalcDlg(CWnd* parent = nullptr);
};

/// Explains how the repeated circles of the residential-land check are laid about their centres.
class CRefRepeatCalc1Dlg : public CNoteDlg {
public:
    explicit CRefRepeatCalc1Dlg(CWnd* parent = nullptr);
};

/// Explains the formulas of the residential-land standard as the seismic displacement check uses them.
class CRefTakuchiCalc3Dlg : public CNoteDlg {
public:
    explicit CRefTakuchiCalc3Dlg(CWnd* parent = nullptr);
};
