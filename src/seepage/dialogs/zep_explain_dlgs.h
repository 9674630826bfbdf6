#pragma once

#include "common/dialogs/note_dlg.h"
#include "platform/ui/controls/canvas.h"

/// "解説 (解析方法)": steady against unsteady seepage.
class CZepExplainMethodDlg : public CNoteDlg {
public:
    explicit CZepExplainMethodDlg(CWnd* parent = nullptr);
};

/// "解説 (不飽和浸透特性)": what the two curves of an unsaturated characteristic are.
class CZepExplainHuhowaDlg : public CNoteDlg {
public:
    explicit CZepExplainHuhowaDlg(CWnd* parent = nullptr);
};

/// "追加点・部分メッシュについて": regions with their own mesh size and points that become nodes.
class CZepExplainMeshDlg : public CNoteDlg {
public:
    explicit CZepExplainMeshDlg(CWnd* parent = nullptr);
};

/// "水位データの作成方法について": how a water line is made from the pressure heads, with a picture of a vertical
/// that meets a perched water level above the main one.
class CZepExplainSuiiDlg : public CNoteDlg {
public:
    explicit CZepExplainSuiiDlg(CWnd* parent = nullptr);

private:
    ui::Canvas m_picture;
};
