/*
 * Builds the tab pages of the composite and the circular study, in tab order. The waveform and
 * results pages receive callbacks that read the model when they are called, so a change made on an
 * earlier page shows up later. These callbacks hold the model by reference, and printing keeps
 * pointers to the condition list and the case, so all three must outlive the pages.
 */
#include "newmark/dialog/newmark_pages.h"

#include "newmark/dialog/circle_page.h"
#include "newmark/dialog/geology_page.h"
#include "newmark/dialog/result_page.h"
#include "newmark/dialog/wave_page.h"
#include "newmark/model/newmark.h"
#include "newmark/model/newmark_for_ra.h"
#include "platform/input/model/case.h"

namespace {

// An arc without data gives nullopt, so a surface that lacks one of its arcs is told apart from
// one with an arc of some default size.
std::optional<ArcPart> ArcOf(const CNewmarkForRA& model, CNewmarkForRA::Part part) {
    const CNewmarkRA_CalcBase& params = model.GetParam(part);
    return params.IsDataExist() ? std::optional(ArcPart{params.radius, params.a}) : std::nullopt;
}

}  // namespace

std::vector<std::unique_ptr<CNewmarkPageDlg>> CompositeNewmarkPages(CNewmarkForRA& model, CConditionList& list,
                                                                    CCase& analysisCase) {
    std::vector<std::unique_ptr<CNewmarkPageDlg>> pages;
    pages.push_back(std::make_unique<CNewmarkPage1Dlg>(model, list, analysisCase));
    // Before displacement the mass yields at the Ky of its constants, which all parts share; none where it has none.
    pages.push_back(std::make_unique<CNewmarkPage3Dlg>(
        model, [&model] { return model.CalcMoment() ? model.GetContData(CNewmarkForRA::Line).GetPeakKy() : kNotSet; }));
    auto results = std::make_unique<CNewmarkPage4Dlg>(
        model,
        [&model] {
            return MovingMass{.circular = false,
                              .arc1 = ArcOf(model, CNewmarkForRA::Circle1),
                              .arc2 = ArcOf(model, CNewmarkForRA::Circle2)};
        },
        analysisCase.GetCaseName());
    // Set while the pointer still owns the page; the move into the vector below leaves it null.
    results->SetPrinting({.list = &list, .workingCase = &analysisCase});
    pages.push_back(std::move(results));
    return pages;
}

std::vector<std::unique_ptr<CNewmarkPageDlg>> CircularNewmarkPages(CNewmark& model, CConditionList& list,
                                                                   CCase& analysisCase, CArcCase& arcCase) {
    std::vector<std::unique_ptr<CNewmarkPageDlg>> pages;
    pages.push_back(std::make_unique<CNewmarkPage1Dlg>(model, list, analysisCase, &arcCase));
    pages.push_back(std::make_unique<CNewmarkPage2Dlg>(model, list, analysisCase, arcCase));
    // The waveform graph draws the Ky of the adopted circle before it turns; none without one.
    pages.push_back(std::make_unique<CNewmarkPage3Dlg>(
        model, [&model] { return model.CalcMoment(0.0) ? model.GetContData(0).peakKy : kNotSet; }));
    auto results = std::make_unique<CNewmarkPage4Dlg>(
        model,
        [&model] {
            // Looked up anew at each call, since the adoption can change after the page is built;
            // without an adopted circle the radius falls back to 1.0.
            const CRepMeshPoint* adopted = model.GetAdoptedCircle();
            return MovingMass{.circular = true, .radius = adopted ? adopted->circle.radius : 1.0};
        },
        analysisCase.GetCaseName());
    results->SetPrinting({.list = &list, .workingCase = &analysisCase});
    pages.push_back(std::move(results));
    return pages;
}
