/*
 * Builds three small example documents with calculated seepage, Newmark and residential fill
 * results, and puts the studies of a given document through their drawings, tables, charts and
 * recalculations. The state of each study lives in the document's hub, so the builders leave their
 * results there and UseStudies picks them up through the same kinds. A model is given its
 * conditions and case through SetData before it is drawn or calculated. The texts and pictures
 * produced are thrown away; what UseStudies reports is whether the numbers are finite, while the
 * builders check their own results with EXPECT.
 */
#include "saved_studies.h"

#include <cmath>
#include <initializer_list>

#include <gtest/gtest.h>

#include "common/figure/time_chart.h"
#include "host/drawing/section_drawing.h"
#include "hub/kind_contract.h"
#include "newmark/graphs/newmark_charts.h"
#include "newmark/model/newmark.h"
#include "newmark/model/newmark_exports.h"
#include "newmark/model/newmark_for_ra.h"
#include "newmark/model/newmark_search.h"
#include "platform/base/files.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/repeat_list.h"
#include "platform/calc/search/search_control.h"
#include "platform/input/model/condition_list.h"
#include "platform/ui/drawing/image.h"
#include "residential_land/model/takuchi_data.h"
#include "seepage/calculation/rain_graph.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/model/zepse_calc.h"
#include "seepage/results/arc_list_dlg.h"
#include "seepage/results/fem_info.h"
#include "seepage/results/slice_info.h"
#include "support/paths.h"
#include "support/sections.h"

namespace test {
namespace {

using enum CountermeasureKind;

// A value that isvalids turns down passes, so only a value it accepts can fail, by being infinite
// or NaN.
bool Finite(double value) {
    return !isvalids(value) || std::isfinite(value);
}

bool Finite(const FsPr& result) {
    return Finite(result.fs) && Finite(result.fsSeismic) && Finite(result.pr) && Finite(result.prSeismic);
}

/// The case of a study by its stored name, or the first case where no case has that name.
CCase* CaseNamed(Document& document, const CString& name) {
    if (CCase* named = document.Cases().Find(name)) {
        return named;
    }
    // Null comes back only for a document without cases, which the callers take as nothing to do.
    return document.Cases().GetSize() > 0 ? &*document.Cases().begin() : nullptr;
}

/// The first case that searches circles, or the first case.
CCase* SearchingCase(Document& document) {
    for (CCase& analysisCase : document.Cases()) {
        if (analysisCase.IsRepeatCaseSetting()) {
            return &analysisCase;
        }
    }
    // The fallback may be a case that searches no circles. UseSeepage works with it all the same,
    // while UseStudies asks IsRepeatCaseSetting again before the circular Newmark study.
    return document.Cases().GetSize() > 0 ? &*document.Cases().begin() : nullptr;
}

/// Every result step of every waveform is finite.
bool ResultsFinite(const CNewmarkCommon& model) {
    // Without waveforms or steps the loops check nothing and the answer rests on the largest
    // displacement alone.
    for (const CQuakeSurvey& wave : model.GetWaves().GetAll()) {
        for (const DatNewmark& step : wave.results) {
            for (const double value : {step.GetAcc(), step.GetVel(), step.GetRot(), step.GetMoment(),
                                       step.GetHorizontal(), step.GetNowKy(), step.GetNowJ(false)}) {
                if (!Finite(value)) {
                    return false;
                }
            }
        }
    }
    return Finite(model.GetMaxDisp());
}

/// What the results page and its graphs show of the current result, and the run of every waveform again.
bool UseNewmark(CNewmarkCommon& model, const std::vector<ResultQuantity>& quantities, CDC& dc, const ViewInf& view) {
    ui::Image chart(200, 120);
    const CRect area{0, 0, 200, 120};
    NewmarkTimeHistoryText(model, true);
    if (const DatNewmarkArray* steps = model.GetCurrentResult()) {
        NewmarkSliceTableText(model, static_cast<int>(steps->size()));
        for (const ResultQuantity& quantity : quantities) {
            // The time span is taken from the first waveform, index 0, whichever result is
            // current.
            const TimeChartContent content = ResultChart(*steps, quantity, model.GetContData(0).GetTimeSpan(), 0.0);
            DrawTimeChart(chart.GetDC(), area, content, content.time);
        }
        if (const DatNewmark* last = model.GetFinalResult()) {
            // Moves the mass by the rotation of the final step, so that the moved view and the
            // section drawing further down show it displaced.
            model.SetMoveData(last->GetRot());
        }
    }
    // The waveform charts need no result, so they are drawn outside the check above, once for each
    // value of the flag.
    for (const bool afterDisplacement : {false, true}) {
        const TimeChartContent waveform = WaveformChart(
            model, {.kind = YieldOverlay::Kind::Before, .before = model.GetContData(0).GetPeakKy()}, afterDisplacement);
        DrawTimeChart(chart.GetDC(), area, waveform, waveform.time);
    }
    model.GetMovedView();
    // DrawKindData is chosen by the concrete type, which the common base doesn't give, hence the
    // casts. A model of neither type is not drawn here.
    if (const auto* circle = dynamic_cast<const CNewmark*>(&model)) {
        DrawKindData(dc, view, *circle);
    } else if (const auto* composite = dynamic_cast<const CNewmarkForRA*>(&model)) {
        DrawKindData(dc, view, *composite);
    }
    // Takes the displacement back before the recalculation, so the document isn't left with a
    // moved mass.
    model.SetMoveData(0.0);
    // A model without results stays without them. A refusal is not looked at here: the verdict
    // comes from the steps the model holds afterwards.
    if (model.IsResultExist()) {
        model.CalculationForAllWaveData();
    }
    return ResultsFinite(model);
}

bool UseSeepage(Document& document, CDC& dc, const ViewInf& view) {
    CSeepageKindData& data = document.Hub().StateOf<CSeepageKindData>(Seepage).data;
    CZepseDriver& driver = data.driver;
    // Sets every layer entry to 1 before drawing. The setting belongs to the document's state and
    // stays after the call.
    data.drawSet.layers.fill(1);
    data.Draw(dc, view);
    driver.CreateResultContour();

    const std::vector<ZepTimeRow> rows = ZepTimeRows(driver);
    LeastFsRow(rows);
    CRainGraph graph;
    graph.SetData(driver, data.drawSet, rows, std::nullopt);
    ui::Image picture(200, 120);
    graph.Draw(picture.GetDC(), {0, 0, 200, 120});

    const std::vector<int> records = FemRecords(driver);
    const int nodes = static_cast<int>(driver.meshNodes.size());
    const int elements = static_cast<int>(driver.meshElements.size());
    // Nodes and elements are numbered from 1, so a mesh of 50 nodes is asked for as 1 to 50.
    FemNodeRows(driver, records, NumberRange::Of(1, nodes, nodes));
    FemElementRows(driver, records, NumberRange::Of(1, elements, elements));
    for (const int record : records) {
        LocalGradients(driver, record, NumberRange::Of(1, elements, elements));
    }

    CCase* analysisCase = SearchingCase(document);
    if (analysisCase == nullptr) {
        return true;
    }
    const CArcCase* arcCase = document.Searches().Find(*analysisCase);
    for (int record = 0; record < static_cast<int>(driver.results.size()); ++record) {
        // Records count from 0, and one may have no result or no slice table. Such a record is
        // skipped and is no failure.
        if (const CZepseResultSuii* result = driver.GetResult(record)) {
            ZepArcClipboardText(result->GetList(), false);
        }
        if (const std::optional<ZepSliceTable> slices =
                ZepSlicesOfTime(driver, document.Conditions(), *analysisCase, arcCase, record)) {
            ZepSliceText(*slices);
        }
    }
    // Only a study that already has results is calculated again; for the others, getting through
    // the drawings and tables is enough.
    if (!driver.IsResultExist()) {
        return true;
    }
    CStringArray log;
    driver.CalcFsRepeat(document.Conditions(), *analysisCase, arcCase, {.threads = 2}, log);
    for (int record = 0; record < static_cast<int>(driver.results.size()); ++record) {
        // Read after CalcFsRepeat, so these are the factors as the repeated calculation left them.
        if (const CZepseResultSuii* result = driver.GetResult(record); result && !Finite(result->result)) {
            return false;
        }
    }
    return true;
}

bool UseResidentialLand(Document& document, CDC& dc, const ViewInf& view) {
    CTakuchiData& data = document.Hub().StateOf<CTakuchiData>(ResidentialLand).data;
    CCase* analysisCase = CaseNamed(document, "円弧すべり");
    if (analysisCase == nullptr) {
        return true;
    }
    data.SetData(nullptr, &document.Conditions(), analysisCase);
    data.drawSlipLine = true;
    data.Draw(dc, view);
    data.DrawnExtent();
    for (int key = -1; key <= static_cast<int>(CTakuchiResult::Key::NormalFs); ++key) {
        // The direction alternates with the key: even keys pass true and odd ones false. The
        // starting key -1 passes false too, since -1 % 2 is -1 in C++.
        data.SortResult(key, key % 2 == 0);
    }
    // Drawn a second time, now with result 0 as the active one.
    data.activeResult = 0;
    data.GetActiveRes();
    data.Draw(dc, view);
    // Recalculates only where results exist and the input passes its check; otherwise the study
    // counts as finite.
    if (data.GetAllResults().empty() || !data.IsCheckInput()) {
        return true;
    }
    data.CalcFs({.threads = 2});
    for (const CTakuchiResult& result : data.GetAllResults()) {
        for (const double value : {result.seismicFs, result.seismicMR, result.seismicMD, result.normalFs,
                                   result.normalMR, result.normalMD}) {
            if (!Finite(value)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// Edits the example's JSON as text, loads it, then runs the solver over two output times, which
// give the two results expected at the end.
std::unique_ptr<Document> SeepageStudyDocument() {
    // A mesh of twice the example's sizes and a search of four circles keep the document small.
    std::string json = ReadFileBytes(ExamplePath("rain_slope.json"));
    // The searched text must match the example to the character, spaces included. Doubling both
    // sizes leaves about a quarter of the elements.
    json = ReplaceAll(json, "\"mesh_size\": [1.5, 1.5]", "\"mesh_size\": [3, 3]");
    json = ReplaceAll(json, "\"mesh_size\": [2.0, 2.0]", "\"mesh_size\": [4, 4]");
    json = ReplaceAll(json, "\"centre_pitch\": 5", "\"centre_pitch\": 10");
    json = ReplaceAll(json, "\"radius_pitch\": 4", "\"radius_pitch\": 8");
    auto document = std::make_unique<Document>(LoadSection(json));
    CCase& searched = *document->Cases().Find("降雨時(円弧探索)");
    CSeepageKindData& data = document->Hub().StateOf<CSeepageKindData>(Seepage).data;
    CZepseSettings& set = data.driver.set;
    set.rain = {{24.0, 40.0}};
    set.leftFixed = set.rightFixed = 1;
    set.tolerance = 0.002;
    set.largestStep = 0.5;
    set.outputTimes = {{6.0}, {12.0}};
    // Declared before the run that works in it, so the folder outlives the run and goes when the
    // function returns.
    const TempFolder work;
    CZepseCalcRun run(data.driver, SOLVER_FOLDER, work.Path());
    // EXPECT rather than ASSERT, here and in the other builders: ASSERT returns without a value
    // and can't stand in a function that returns a document.
    EXPECT_TRUE(
        run.RunZepseCalc(document->Conditions(), searched, document->Searches().Find(searched), true, true, true));
    EXPECT_EQ(data.driver.results.size(), 2u);
    // Index 1 is the second of the two results, the highest index that exists.
    data.driver.currentResult = 1;
    data.drawSet.layers.fill(1);
    return document;
}

// Cuts one wave from the example record and gives it to both Newmark studies: first the composite
// surface of the case 地震時, then the circle with the least yield coefficient from a search.
std::unique_ptr<Document> NewmarkStudyDocument(std::size_t samples) {
    auto document = std::make_unique<Document>(LoadExample("newmark_slope"));
    CConditionList& list = document->Conditions();
    // The record around 6.5 s, where it peaks at 300 gal, above the Ky of either mass.
    CQuakeSurvey wave;
    wave.LoadCSV(ExamplePath("newmark_wave.csv"));
    // Centres the cut on sample 650: with 200 samples it starts at 550 and the peak lands at index
    // 100. The subtraction is unsigned, so samples may be at most 1301.
    const std::size_t from = 650 - samples / 2;
    wave.samples.erase(wave.samples.begin(), wave.samples.begin() + static_cast<std::ptrdiff_t>(from));
    wave.samples.resize(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        // The kept samples still carry their times in the full record, so they are numbered again
        // from 0 s at the record's pitch.
        wave.samples[i].x = static_cast<double>(i) * wave.pitch;
    }
    // Comes after the cut, so that the maxima are those of the samples kept.
    wave.CalcSurveyMax();

    CCase& plane = *document->Cases().Find("地震時");
    CNewmarkForRA& composite = document->Hub().StateOf<CNewmarkForRA>(NewmarkOfResult).data;
    composite.SetData(&list, &plane, nullptr, nullptr);
    composite.AddNewSurveyData().DataCopy(wave);
    // UseStudies finds the case of the composite study again by this name.
    composite.caseName = plane.GetCaseName();
    // The calculation returns a refusal or nothing, so false means that it ran. The positive
    // rotation checked next shows that the wave really moved the mass.
    EXPECT_FALSE(composite.CalculationForAllWaveData());
    EXPECT_TRUE(composite.GetFinalResult() && composite.GetFinalResult()->GetRot() > 0.0);

    CCase& searched = *document->Cases().Find("円弧探索");
    document->Calculate(searched);
    CArcCase& arcCase = *document->Searches().Find(searched);
    CRepMesh mesh = SearchYieldCoefficients(list, searched, arcCase, false, {.threads = 2});
    const CRepMeshPoint* least = mesh.GetMinMaxInfo().minKyPeak.point;
    EXPECT_NE(least, nullptr);
    // A copy of the circle itself, compared by value below: the circles equal to it become adopted
    // and the rest lose the mark.
    const SlipCircle adopted = least->circle;
    for (CRepMeshPoint& circle : mesh.circles) {
        circle.adopted = circle.circle == adopted;
    }
    // The marks are set before this move. The pointer to the least point refers to the old mesh
    // and is not used from here on.
    arcCase.SetResultMesh(std::move(mesh));
    document->Searches().SetActiveCase(&searched);
    document->Searches().SetActiveArcCase(&arcCase);
    CNewmark& circular = document->Hub().StateOf<CNewmark>(NewmarkByHost).data;
    circular.SetData(&list, &searched, &document->Searches(), &arcCase);
    circular.reCut = true;
    circular.AddNewSurveyData().DataCopy(wave);
    circular.caseName = searched.GetCaseName();
    const std::optional<NewmarkRefusal> refusal = circular.CalculationForAllWaveData();
    // The text of the refusal is read only when the expectation fails, which is just when there is
    // one.
    EXPECT_FALSE(refusal) << refusal->text;
    EXPECT_TRUE(circular.GetFinalResult() && circular.GetFinalResult()->GetRot() > 0.0);
    return document;
}

std::unique_ptr<Document> ResidentialLandDocument() {
    auto document = std::make_unique<Document>(LoadExample("residential_fill"));
    CTakuchiData& data = document->Hub().StateOf<CTakuchiData>(ResidentialLand).data;
    data.SetData(nullptr, &document->Conditions(), document->Cases().Find("円弧すべり"));
    // Six centres, for the six results expected below.
    data.centres = {{8, 24}, {12.3456, 20}, {4, 26}, {10, 22}, {6, 28}, {14, 24}};
    data.seismicMode = QuakeMode::NormalAndSeismic;
    data.kh = 0.25;
    EXPECT_TRUE(data.IsCheckInput());
    data.CalcFs({.threads = 2});
    EXPECT_EQ(data.GetAllResults().size(), 6u);
    return document;
}

bool UseStudies(Document& document) {
    ui::Image picture(120, 100);
    const ViewInf view = FitSection(document.Conditions(), {120, 100});
    bool finite = UseSeepage(document, picture.GetDC(), view);
    // The call stands left of && so that it runs even after an earlier study failed. The other way
    // round, one failure would skip the studies after it.
    finite = UseResidentialLand(document, picture.GetDC(), view) && finite;

    const CConditionList& list = document.Conditions();
    CNewmarkForRA& composite = document.Hub().StateOf<CNewmarkForRA>(NewmarkOfResult).data;
    if (CCase* plane = CaseNamed(document, composite.caseName)) {
        composite.SetData(&list, plane, nullptr, nullptr);
        // A part without data gives nullopt instead of an arc, so its radius and a are not read.
        const auto arc = [&](CNewmarkForRA::Part part) -> std::optional<ArcPart> {
            const CNewmarkRA_CalcBase& param = composite.GetParam(part);
            return param.IsDataExist() ? std::optional(ArcPart{param.radius, param.a}) : std::nullopt;
        };
        finite = UseNewmark(composite, CompositeQuantities(arc(CNewmarkForRA::Circle1), arc(CNewmarkForRA::Circle2)),
                            picture.GetDC(), view) &&
                 finite;
    }
    CNewmark& circular = document.Hub().StateOf<CNewmark>(NewmarkByHost).data;
    // Asks again whether the case searches circles, because SearchingCase may have fallen back to
    // the first case. Without a searching case the circular study is left out.
    if (CCase* searched = SearchingCase(document); searched && searched->IsRepeatCaseSetting()) {
        CArcCase* arcCase = document.Searches().Find(*searched);
        document.Searches().SetActiveCase(searched);
        document.Searches().SetActiveArcCase(arcCase);
        circular.SetData(&list, searched, &document.Searches(), arcCase);
        finite = UseNewmark(circular, CircularQuantities(circular.GetContData(0).GetRadius()), picture.GetDC(), view) &&
                 finite;
    }
    return finite;
}

}  // namespace test
