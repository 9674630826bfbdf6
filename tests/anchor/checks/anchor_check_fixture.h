#pragma once

#include "anchor_wedge.h"
#include "fixtures.h"
#include "platform/reinforcement/anchor_driver.h"

namespace test {

/// The wedge of the anchor calculations: a 45 degree face 10 m high over ground that runs on level at both ends, with
/// three anchors of 300 kN at 2.5 m, 20° below the horizontal, Lf 6 m, La 4 m and an entered tanφ of 0.5.
struct AnchoredWedge {
    explicit AnchoredWedge(AnchorCalcMode mode = AnchorCalcMode::AfterInstallation, Side side = Side::AsWritten)
        : slope({{wedge::kOutline}}, side), driver(mode) {
        slope.SetSlip(wedge::kPlane);
        slope.analysisCase.plannedFs = {1.2, 1.0};
        driver.SetVornelData(&slope.analysisCase, &slope.list);
        CAnchor& model = driver.data.model;
        model = wedge::ModelAnchor();
        model.lengthFree = 6;
        model.phi = 26.5651;
        wedge::LayOnFace(driver.data, slope);
        driver.data.calcMode = static_cast<int>(mode);
    }

    /// The anchors of the range, from its reference point up.
    std::vector<CAnchor*> Anchors() {
        CAnchorArray all;
        driver.data.areas.GetFullAreaAnchor(all);
        return {all.begin(), all.end()};
    }

    Slope slope;
    CAnchorDriver driver;
};

}  // namespace test

#include "anchor/checks/check_mode.h"
#include "anchor/checks/printing_check.h"
#include "platform/ui/host_messages.h"

namespace test {

/// A view that notes the print and CAD requests of the checks, and what the case held when it was asked to print.
class NotingView : public ui::HostView {
public:
    struct Print {
        AnchorCheckMode mode;
        bool fromStepDialog;
        Formula formula;
        ConditionPair plannedFs;
        std::vector<CDPoint> slipSurface;      ///< The points of the slip surface handed to the case for the report.
        std::optional<ReportContent> content;  ///< What the asking check offered to print.
    };

    const CCase* printedCase = nullptr;
    std::vector<Print> prints;
    int cadRequests = 0;
    const CadAddition* lastCadAddition = nullptr;  ///< What the last CAD request added to the section.
    int repaints = 0;

    void Invalidate() override { ++repaints; }

protected:
    void OnCheckDetailsPrint(int checkCode, bool fromStepDialog) override {
        prints.push_back({static_cast<AnchorCheckMode>(checkCode), fromStepDialog,
                          printedCase ? printedCase->GetSikiSelect() : Formula::Fellenius,
                          printedCase ? printedCase->plannedFs : ConditionPair{},
                          printedCase && printedCase->GetRepSlideFace()
                              ? printedCase->GetRepSlideFace()->GetValidPoints()
                              : std::vector<CDPoint>{},
                          PrintingCheck::Content()});
    }
    void OnCadOutput(const CadAddition* addition) override {
        ++cadRequests;
        lastCadAddition = addition;
    }
};

/// The wedge searched over 3 × 3 centres and 11 radii, 15 to 25 m.
inline CircleSearchSetting WedgeSearch() {
    return {{0, 10, 5}, {12, 22, 5}, {15, 25, 1}};
}

}  // namespace test
