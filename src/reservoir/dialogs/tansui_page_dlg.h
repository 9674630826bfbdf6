#pragma once

#include "platform/ui/panel.h"

class CTansuiData;

/// A page of the reservoir dialogs that takes part in their flow of data. Enter moves the focus to the next control
/// and Escape does nothing, so that neither closes the dialog that hosts the page.
class CTansuiPageDlg : public ui::Page {
public:
    CTansuiPageDlg() { SetKeyRules({.enter = ui::EnterKey::MovesOn}); }

    /// Writes the page's inputs into the data.
    virtual void GetData(CTansuiData& /*data*/) {}
    /// Takes the data and loads the page's inputs from them.
    virtual void SetData(CTansuiData& /*data*/) {}
    /// Situation 0 the normal condition only, 1 the normal and the seismic condition.
    virtual void SetCalcMethod(int /*situation*/, int /*methodCode*/) {}
    /// Fills the page's display of the results again.
    virtual void UpdateResult() {}
    /// Checks the page's fields and takes their values.
    virtual bool CheckData() { return true; }
    /// Puts the page's values into its fields.
    virtual bool ShowData() { return true; }
    /// Stores the page's settings before the dialog closes with OK or prints.
    virtual void Finish() {}
};
