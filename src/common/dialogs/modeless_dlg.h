#pragma once

#include "platform/ui/dialog.h"

class CDC;
struct CDPoint;
class ViewInf;

/// A countermeasure dialog that stays open beside the section view and takes mouse input from it. The hub owns it: to
/// close, it calls HubLink::DestroyModelessDialog or asks the host to, and never ends itself.
class CModelessDlg : public ui::CDialog {
public:
    using CDialog::CDialog;

    /// A click in the view, in section coordinates.
    virtual void ForwardMousePoint(double x, double y) = 0;

    /// A move of the mouse over the view. The hub passes these to the simple seepage setting only.
    virtual void SetMouseMove(CDC& /*dc*/, const ViewInf& /*viewInfo*/, const CDPoint& /*point*/) {}

    /// True while a simplified anchor check registers a case, which the host allows only when no dialog is in use.
    virtual bool IsRegisteringCase() const { return false; }

protected:
    void OnOK() override = 0;
    void OnCancel() override = 0;
};
