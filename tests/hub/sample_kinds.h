#pragma once

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/dialogs/modeless_dlg.h"
#include "hub/modal_pattern.h"
#include "platform/base/archive.h"
#include "platform/input/soils/geology.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/drawing/image.h"
#include "platform/ui/host_messages.h"
#include "support/driver.h"
#include "support/journey_steps.h"
#include "support/sections.h"

class CDC;

// The smallest components that the hub can run, so that its rules are tested for every kind and apart from any real
// one.
namespace test {

/// One number as the conditions, drawn as a red area.
struct SampleData {
    double value = 0.0;
    bool caseRegistered = false;
    CCalcResArray cases;
    CWnd* view = nullptr;
    CCase* workingCase = nullptr;

    void SetData(CWnd* givenView, CConditionList&, CCase& givenCase) {
        view = givenView;
        workingCase = &givenCase;
    }
    void DataCopy(const SampleData& source) { value = source.value; }
    void Copy(const SampleData& source) { *this = source; }
    void Draw(CDC& dc, const ViewInf&) const { dc.FillSolidRect(dc.GetBounds(), kRed); }
    void Serialize(CArchive& ar) { ar.Exchange(value); }
    bool GetAddCaseFlag() const { return caseRegistered; }
    CCalcResArray& GetArrayCase() { return cases; }
};

class SampleDlg : public ui::CDialog, public ReportSource {
public:
    explicit SampleDlg(CWnd* parent) : CDialog(parent, "見本") {
        SetLayout(ui::Row{"値", m_value, m_register, OkButton(), CancelButton()});
        Bind(m_value, m_data.value);
    }

    void SetData(const SampleData& data) { m_data.Copy(data); }
    SampleData& WorkingCopy() { return m_data; }
    ReportContent GetReportContent() const override { return {"見本の帳票", {}}; }

private:
    void Register() {
        m_data.cases.Add(*m_data.workingCase).SetCaseName("登録したケース");
        m_data.caseRegistered = true;
    }

    SampleData m_data;
    ui::NumberField m_value;
    ui::Button m_register{"登録", [this] { Register(); }};
};

/// Notes the mouse input that it receives.
class SampleModelessDlg : public CModelessDlg {
public:
    static CString TitleOf(CountermeasureKind kind) { return Format("見本 %d 番", static_cast<int>(kind)); }

    SampleModelessDlg(HubLink& hub, CountermeasureKind kind, CCase& givenCase)
        : CModelessDlg(nullptr, TitleOf(kind)), workingCase(givenCase), m_hub(hub), m_kind(kind) {
        SetLayout(ui::Row{OkButton("閉じる")});
    }

    void ForwardMousePoint(double x, double y) override { clicks.emplace_back(x, y); }
    void SetMouseMove(CDC&, const ViewInf&, const CDPoint&) override { ++moves; }
    bool IsRegisteringCase() const override { return registering; }

    CCase& workingCase;
    SampleData data;
    std::vector<std::pair<double, double>> clicks;
    int moves = 0;
    bool registering = false;

private:
    void OnOK() override {
        m_hub.DestroyModelessDialog(m_kind);
        // The sanitizer objects here if the hub has freed the dialog or its case under the handler.
        SetWindowText(workingCase.GetCaseName());
    }
    void OnCancel() override { OnOK(); }

    HubLink& m_hub;
    CountermeasureKind m_kind;
};

template <Registration registration = Registration::FlagOfHubData, Keeping keeping = Keeping::Conditions>
KindRow ModalRow(CountermeasureKind kind, ModalSteps<SampleData, SampleDlg> steps = {}) {
    return {kind, "見本", MakeState<SampleData, keeping>(),
            ShowModalOf<SampleData, SampleDlg, registration>(kind, steps)};
}

/// The rules that each modeless kind is to have in its row, so that the hub's handling of them is tried on samples.
inline ModelessRules ModelessRulesOf(CountermeasureKind kind) {
    using enum CountermeasureKind;
    switch (kind) {
        case Seepage:
            return {.picker = Picker::ForFixedSlipSurface,
                    .pickedCase = PickedCase::ReplacesCurrent,
                    .needsTopography = true};
        case SimpleSeepage:
            return {.picker = Picker::Never,
                    .pickedCase = PickedCase::Unused,
                    .needsTopography = true,
                    .takesMouseMoves = true};
        // The anchor check sets the formula itself and so keeps the crack settings of every formula.
        case AnchorWorkflow:
            return {.picker = Picker::ForFixedSlipSurface,
                    .isWorkflow = true,
                    .keepsUnusedCracks = true,
                    .closesWithAll = true};
        case SimpleAnchorCheck:
        case StagedCutWithAnchors: return {.closesWithAll = true};
        case ResidentialLand:
            return {.picker = Picker::ForCircleSearch, .pickedCase = PickedCase::Unused, .needsTopography = true};
        case Geotextile: return {.picker = Picker::ForFixedSlipSurface, .isWorkflow = true};
        default: return {.picker = Picker::Always, .pickedCase = PickedCase::Copied};
    }
}

inline KindRow ModelessRow(CountermeasureKind kind) {
    const auto create = [kind](CTaisakukou& hub, const HubRequest& request, CCase& workingCase) {
        auto dialog = std::make_unique<SampleModelessDlg>(hub, kind, workingCase);
        SampleData& data = dialog->data;
        data.SetData(request.view, request.list, workingCase);
        hub.StateOf<SampleData>(kind).workingCopy = &data;
        return ModelessStart{std::move(dialog), [&hub, &data] { hub.registeredCases.Add(data.cases); }};
    };
    return {kind, "見本", MakeState<SampleData>(), {}, create, ModelessRulesOf(kind)};
}

/// A main window that names a view of its own for every case.
class SampleMainWindow : public ui::HostMainWindow {
public:
    SampleMainWindow() { ui::SetMainWindow(this); }

    CWnd caseView;
    bool namesView = true;
    CStringArray viewsAskedFor;

private:
    CWnd* OnFindCaseView(const std::string& caseName) override {
        viewsAskedFor.push_back(caseName);
        return namesView ? &caseView : nullptr;
    }
};

/// The landslide example, whose case "現況" is the current one and has one stored result.
class HubFixture : public testing::Test {
protected:
    HubFixture() { results.Add(current); }

    HubRequest Request() { return {&givenView, section.conditions, results, geology, viewInfo}; }

    void Ask(CTaisakukou& hub, CountermeasureKind kind) {
        hub.currentKind = kind;
        hub.currentCase = &current;
        hub.ShowDlg(Request());
    }

    /// Stores a further result of the current case.
    CCase& StoreResult(Formula formula, QuakeMode quake = QuakeMode::NormalAndSeismic) {
        CCase& result = results.Add(current);
        result.SetSikiSelect(formula);
        result.SetQuake(quake);
        return result;
    }

    bool Draws(CTaisakukou& hub) const {
        ui::Image image(8, 8);
        hub.Draw(image.GetDC(), viewInfo);
        return image.GetPixel(4, 4) == kRed;
    }

    SampleMainWindow mainWindow;
    CWnd givenView;
    Section section = LoadExample("landslide");
    CCase& current = section.Case("現況");
    CCalcResArray results;
    CGeologyArray geology;
    ViewInf viewInfo;
};

}  // namespace test
