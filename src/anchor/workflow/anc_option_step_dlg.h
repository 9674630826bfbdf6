#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "common/dialogs/resizable_dlg.h"
#include "platform/reinforcement/anchor_driver.h"

/// A step dialog of the anchor workflow. It stays beside the panel, edits the check that the panel gives it, reports
/// once how it ended and stays open until the panel deletes it, which the panel does only after the report's handler
/// has returned.
class CAncOptionStepDlg : public CResizableDlg {
public:
    CAncOptionStepDlg(CWnd* parent, std::string_view title, CAnchorDriver& driver);

    /// Told with true for OK and false for Cancel.
    void OnReport(std::function<void(bool ok)> report) { m_report = std::move(report); }

    /// Where the dialog stood when the user last closed it during the panel's life; none for the first opening.
    void SetSavedRect(std::optional<CRect> rect) { m_savedRect = rect; }
    std::optional<CRect> GetSavedRect() const { return m_savedRect; }

    /// Fills the controls from the check, when the window is made.
    virtual void Fill() {}

    /// A click in the section view, for the step that takes one.
    virtual void SendMouseClick(double /*x*/, double /*y*/) {}

    /// Ends the step as Cancel does, without its handler: the panel cancels an open step when it closes.
    void Abandon() { End(false); }

    CAnchorDriver& Driver() const { return m_driver; }

    /// The view that draws the check; repainted after edits that show there.
    void SetView(CWnd* view) { m_view = view; }

protected:
    /// Stores the window's place and reports; the dialog itself stays.
    void End(bool ok);
    /// Moves the window to where it was last closed, and fills it.
    void OnInitDialog() override;
    void OnCancel() override { End(false); }
    void RepaintView() const;
    /// The values of the last batch input of the edited check, kept and stored with its anchor data.
    CAnchor& BatchTemplate() { return m_driver.data.batchTemplate; }
    CWnd* View() const { return m_view; }

private:
    CAnchorDriver& m_driver;
    std::function<void(bool)> m_report;
    std::optional<CRect> m_savedRect;
    bool m_reported = false;
    CWnd* m_view = nullptr;
};
