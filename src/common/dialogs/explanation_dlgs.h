#pragma once

#include "platform/ui/controls/message_icon_view.h"
#include "platform/ui/dialog.h"
#include "platform/ui/prompts.h"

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

/// Explains how the safety factor after reinforcement is calculated for each circle of a search.
class CRefAncCalcDlg : public ui::CDialog {
public:
    explicit CRefAncCalcDlg(CWnd* parent = nullptr);
};

/// Explains how the repeated circles of the residential-land check are laid about their centres.
class CRefRepeatCalc1Dlg : public ui::CDialog {
public:
    explicit CRefRepeatCalc1Dlg(CWnd* parent = nullptr);
};

/// Explains the formulas of the residential-land standard as the seismic displacement check uses them.
class CRefTakuchiCalc3Dlg : public ui::CDialog {
public:
    explicit CRefTakuchiCalc3Dlg(CWnd* parent = nullptr);
};

/// "切土前地形について": what a case must have in common with the selected case to serve as its terrain before a cut.
class CAboutPreCutTerrainDlg : public ui::CDialog {
public:
    explicit CAboutPreCutTerrainDlg(CWnd* parent = nullptr);

private:
    ui::MessageIconView m_icon{ui::MessageIcon::Information};
};

/// "盛土前地形について": the same for the terrain before a fill.
class CAboutPreFillTerrainDlg : public ui::CDialog {
public:
    explicit CAboutPreFillTerrainDlg(CWnd* parent = nullptr);

private:
    ui::MessageIconView m_icon{ui::MessageIcon::Information};
};
