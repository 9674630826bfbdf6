#pragma once

#include <functional>

#include "platform/reinforcement/anchor_driver.h"
#include "platform/ui/dialog.h"

/// A step of the geotextile flow: a modeless dialog over the panel that edits the driver and reports how it ended.
/// The panel deletes it after the report.
class CGeotextStepDlg : public ui::CDialog {
public:
    CGeotextStepDlg(CWnd* parent, std::string_view title, CGeotextDriver& driver, std::function<void(bool ok)> report)
        : CDialog(parent, title), m_driver(driver), m_report(std::move(report)) {}

    /// Whether the edited design differs from the backup in what the results depend on.
    virtual bool IsChanged(const CGeotextDriver& /*backup*/) const { return false; }
    /// A click in the section view, for a step that takes them.
    virtual void SetMousePoint(double /*x*/, double /*y*/) {}

    /// The section view, which draws the design.
    void SetView(CWnd* view) { m_view = view; }

protected:
    CWnd* View() const { return m_view; }
    void RepaintView() const {
        if (m_view) {
            m_view->Invalidate();
        }
    }
    /// Tells the panel; the panel then takes the result and closes the dialog.
    void Report(bool ok) { m_report(ok); }
    void OnOK() override { Report(true); }
    void OnCancel() override { Report(false); }
    void OnClose() override { Report(false); }

    CGeotextDriver& Driver() const { return m_driver; }
    /// Gives every layer the design conditions of the template layer: α1, α2, the pull-out factors and whether the
    /// correction is used.
    void CopyDesignConditions() const {
        CAnchorArray layers;
        Design().areas.GetFullAreaAnchor(layers);
        const CAnchor& model = Design().model;
        for (CAnchor* layer : layers) {
            layer->alpha1 = model.alpha1;
            layer->alpha2 = model.alpha2;
            layer->pullOutFsNormal = model.pullOutFsNormal;
            layer->pullOutFsSeismic = model.pullOutFsSeismic;
            layer->correctionOn = model.correctionOn;
        }
    }
    CAnchorData& Design() const { return m_driver.data; }

private:
    CGeotextDriver& m_driver;
    std::function<void(bool)> m_report;
    CWnd* m_view = nullptr;
};
