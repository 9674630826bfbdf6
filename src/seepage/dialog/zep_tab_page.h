#pragma once

#include "platform/base/text.h"
#include "platform/ui/panel.h"

class CArcCase;
class CCase;
class CConditionList;
class CRepeatList;
class CSpStratum;
class CSpTopograph;
class CZepDlg;
class CZepseDriver;
class ViewInf;
struct CSeepageKindData;

/// A tab page of the seepage dialog. The dialog calls these operations as the user moves between the tabs: a page
/// that is left stores its controls (SavePageData) and takes a backup (BackupData); one that is left after a change
/// while results exist may be put back (RestoreBackup). The page edits the hub's model in place.
class CZepTabPage : public ui::Page {
public:
    /// Gives the page its dialog; called once, before the dialog opens.
    void Attach(CZepDlg& dialog);

    /// Fills the controls from the model.
    virtual void ShowPageData() {}
    /// Writes the controls into the model.
    virtual void SavePageData() {}
    /// Applies the page's choices to the strata; the dialog calls it as it closes.
    virtual void ApplyPageData() {}
    /// A click in the host's view, in section coordinates.
    virtual void OnViewClick(double /*x*/, double /*y*/) {}
    /// Whether the page's part of the model differs from what BackupData kept.
    virtual bool IsChangedSinceBackup() { return false; }
    virtual void BackupData() {}
    /// Puts the kept state back into the model and the controls.
    virtual void RestoreBackup() {}

    /// Why the page cannot be left as it is, for a message box; empty when it can.
    virtual CString CheckBeforeLeave() { return {}; }
    /// The page has become the one shown.
    virtual void OnShowPage() {}
    /// The page is no longer the one shown: by default it stores its controls and takes a backup.
    virtual void OnHidePage();
    /// The dialog closes; the page ends what it holds of the case and of the host.
    virtual void OnCloseDialog() {}
    /// Whether a calculation of this page is running, which keeps the user on it.
    virtual bool IsCalculating() const { return false; }
    /// "計算結果印刷", which the dialog offers while this page is shown.
    virtual void OnPrintRequest();

    /// The user may leave the page only as the dialog allows (CZepDlg::CanLeavePage).
    bool CanLeave() override;

protected:
    CZepDlg& GetZepDlg() const { return *m_dialog; }
    CSeepageKindData& GetKindData() const;
    CZepseDriver& GetZepseDriver() const;
    CCase& GetCase() const;
    CConditionList& GetCondData() const;
    CArcCase* GetArcCase() const;
    CRepeatList* GetRepeatList() const;
    const ViewInf* GetDispInfo() const;
    /// The case's active topography; null without one.
    const CSpTopograph* GetTopography() const;
    /// The number of strata of that topography; 0 without one.
    int GetStratumCount() const;
    /// The i-th stratum; null outside 0 to GetStratumCount() - 1.
    const CSpStratum* GetStratum(int i) const;
    /// Repaints the host's view, which draws the model.
    void RedrawView() const;
    /// Turns the hub's mouse input on or off, and repaints the view.
    void SetMouseInput(bool on) const;

    /// Called by Attach, for a page that binds its controls to the model.
    virtual void OnAttach() {}

private:
    CZepDlg* m_dialog = nullptr;
};
