#pragma once

#include <functional>

#include "platform/base/text.h"
#include "platform/ui/panel.h"

class CNewmarkCommon;

/// A tab page of the Newmark dialog. It edits the model in place and tells the dialog whether it has stored a
/// change. Leaving a page puts the mass back where it was before displacement.
class CNewmarkPageDlg : public ui::Page {
public:
    explicit CNewmarkPageDlg(CNewmarkCommon& model) : m_model(model) {}

    /// The text of the page's tab.
    virtual CString GetPageName() const = 0;
    /// Called right after the page has been shown by a change of tab.
    virtual void OnActivate() {}
    /// Whether the user may leave the page; a page that refuses says why.
    bool CanLeave() override;
    /// Whether the dialog may close; a page that needs an answer first asks for it.
    virtual bool CanClose() { return true; }

    /// The window that draws the model, repainted after a change; none for no such window.
    void SetView(CWnd* view) { m_view = view; }
    bool IsChanged() const { return m_changed; }
    /// Tells, while the page is asked whether it may be left, which page the user asks for (null when unknown).
    void SetDestination(std::function<const CNewmarkPageDlg*()> destination) { m_destination = std::move(destination); }

protected:
    void RedrawView();
    /// The page that the user asks for while CanLeave runs; null when unknown.
    const CNewmarkPageDlg* Destination() const { return m_destination ? m_destination() : nullptr; }

    CNewmarkCommon& m_model;
    CWnd* m_view = nullptr;
    bool m_changed = false;  ///< the page has stored a change into the model

private:
    std::function<const CNewmarkPageDlg*()> m_destination;
};
