#include "anchor/post_check/anchor_post_check_dlg.h"

#include <cmath>
#include <utility>

#include <gmock/gmock.h>

#include "anchor/checks/anchor_check_fixture.h"
#include "anchor/checks/top_down_stages.h"
#include "anchor/post_check/top_down_step_case.h"
#include "platform/base/angle.h"
#include "platform/cad/dxf_save.h"
#include "platform/calc/calc_res_array.h"
#include "platform/input/shapes/topograph.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "support/case_maker.h"
#include "support/driver.h"
#include "support/dxf_audit.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

// The wedge on its plane of 1:2 from the toe, c = 10 kN/m², φ = 30°, γ = 20 kN/m³: a triangle of 50 m², so W = 1000
// kN/m, the base L = 10√5 m. The three anchors all cross the plane in their free length with β = atan(1/2) + 20° and
// Po = 300 / 2.5 = 120 kN/m; tanφ = 0.5.
const double kS = 1000 * 2 / std::sqrt(5.0) * std::tan(ToRadians(30.0)) + 10 * 10 * std::sqrt(5.0);
const double kT = 1000 / std::sqrt(5.0);
const double kBeta = std::atan(0.5) + ToRadians(20.0);
const double kPh = 3 * 120 * std::cos(kBeta);
const double kPs = 3 * 120 * std::sin(kBeta) * 0.5;

CString Value(double value, UnitKind unit) {
    return CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(value, unit), unit);
}

struct PostCheck : AnchoredWedge {
    explicit PostCheck(Side side = Side::AsWritten, Formula formula = Formula::Fellenius)
        : AnchoredWedge(AnchorCalcMode::AfterInstallation, side) {
        slope.analysisCase.SetSikiSelect(formula);
        view.printedCase = &slope.analysisCase;
    }

    AnchorCheckContext Context() { return {.view = &view, .list = &slope.list}; }

    NotingView view;
};

// What the check adds to the section in a DXF file, as its view shows it: each anchor on the reinforcement layer from
// its head, its free length a line and its body an outline, and the Fs after installation at the upper end of the
// slip surface, which the section itself holds.
void ExpectCadOfTheView(const PostCheck& check, const CString& fsAfter) {
    ASSERT_NE(check.view.lastCadAddition, nullptr);
    CDxfSave dxf;
    ASSERT_TRUE(check.view.lastCadAddition->WriteCad(dxf, check.slope.list.GetExtent()));
    const DxfDrawing drawing = AuditDxf(dxf);
    std::vector<std::pair<double, double>> lineStarts;
    int bodies = 0;
    for (const DxfEntity& entity : drawing.OnLayer(cad::Layer::Reinforcement)) {
        EXPECT_EQ(entity.lineType, "CONTINUOUS");
        if (entity.type == "LINE") {
            lineStarts.emplace_back(entity.points[0].x, entity.points[0].y);
        } else if (entity.type == "POLYLINE" && entity.form == "CLOSED") {
            ++bodies;
        }
    }
    std::vector<std::pair<double, double>> heads;
    for (const CAnchor& anchor : check.driver.data.GetCalcList()) {
        heads.emplace_back(anchor.head.x, anchor.head.y);
    }
    EXPECT_EQ(heads.size(), 3U);
    EXPECT_EQ(lineStarts, heads);
    EXPECT_EQ(bodies, 3);
    const std::vector<DxfEntity> surface = drawing.OnLayer(cad::Layer::SlipSurface);
    ASSERT_EQ(surface.size(), 1U);
    EXPECT_EQ(surface[0].type, "TEXT");
    EXPECT_EQ(surface[0].text, "打設後 Fs = " + fsAfter);
    EXPECT_EQ(std::pair(surface[0].points.at(0).x, surface[0].points.at(0).y), std::pair(20.0, 10.0));
}

TEST(PostCheck, TheStepShowsItsHandCalculatedForcesBeforeAndAfterInstallation) {
    for (const Side side : kBothSides) {
        PostCheck check(side);
        CAnchorPostCheckDlg dialog(check.driver, check.Context(), nullptr);
        dialog.Create();
        Window w(dialog);
        EXPECT_FALSE(w.IsEnabled("印刷"));
        w.Type("計画安全率 p.Fs =", 2.0);
        w.Click("計算開始");
        const SheetDriver sheet(w, "すべり力\n\nT\n(kN/m)");
        // Ordinary method: Fs = S/T before, (S + ΣPs)/(T − ΣPh) after; Pr = p.Fs·T − S.
        EXPECT_THAT(sheet.RowTexts(1),
                    testing::ElementsAre(Value(kS, UnitKind::ResistingForce), Value(kT, UnitKind::DrivingForce),
                                         Value(kS / kT, UnitKind::SafetyFactor),
                                         Value(2.0 * kT - kS, UnitKind::RestrainingForce),
                                         Value(kPh, UnitKind::RestrainingForce), Value(kPs, UnitKind::RestrainingForce),
                                         Value((kS + kPs) / (kT - kPh), UnitKind::SafetyFactor)));
        EXPECT_EQ(sheet.ForeColor("打設前\n安全率\nFs\n", 1), kRed);
        EXPECT_EQ(sheet.ForeColor("打設後\n安全率\nFs\n", 1), kBlue);
        EXPECT_TRUE(w.IsEnabled("印刷") && w.IsEnabled("アンカー詳細"));
        EXPECT_EQ(check.driver.data.plannedFs, 2.0);

        // A placement that cannot be calculated says what it lacks and calculates nothing.
        const double spacing = std::exchange(check.Anchors()[1]->a, kNotSet);
        check.driver.ClearData_Result();
        ExpectMessage("No.2 のアンカーの水平間隔が入力されていません。");
        w.Click("計算開始");
        EXPECT_FALSE(check.driver.IsResultExistSomewhere());
        check.Anchors()[1]->a = spacing;
        w.Click("計算開始");

        // Emptying p.Fs clears the results.
        w.Type("計画安全率 p.Fs =", "");
        w.Focus("計算開始");
        EXPECT_FALSE(check.driver.IsResultExistSomewhere());
        EXPECT_EQ(sheet.Text("すべり力\n\nT\n(kN/m)", 1), "");
        dialog.DestroyWindow();
    }
}

TEST(PostCheck, ColumnsAndClipboardFollowTheFormulaAndTheOpener) {
    const struct {
        Formula formula;
        PostCheckMode mode;
        int fields;
        bool f0;
    } cases[] = {
        {Formula::Fellenius, PostCheckMode::Panel, 7, false}, {Formula::Fellenius, PostCheckMode::ByOrder, 5, false},
        {Formula::Bishop, PostCheckMode::Panel, 7, false},    {Formula::Janbu, PostCheckMode::Panel, 8, true},
        {Formula::Janbu, PostCheckMode::TopDown, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.formula) * 10 + static_cast<int>(c.mode));
        PostCheck check(Side::AsWritten, c.formula);
        check.driver.data.plannedFs = 1.2;
        check.driver.data.SetCalcArrayAnchorHaiti();
        ASSERT_TRUE(check.driver.CalcFsFix());
        CAnchorPostCheckDlg dialog(check.driver, check.Context(), nullptr, c.mode);
        const bool panel = c.mode == PostCheckMode::Panel;
        ExpectDialog(panel ? "打設後の安全率照査" : "安定計算", [&](Window& w) {
            EXPECT_EQ(w.IsShown("計算開始"), panel);
            EXPECT_EQ(w.IsShown("指定計算の条件をコピー"), panel);
            EXPECT_TRUE(w.IsShown("計画安全率 p.Fs ="));
            const CString text = dialog.GetClipboardText();
            const CStringArray lines = Split(text, '\n');
            ASSERT_GE(lines.size(), 2U);
            EXPECT_EQ(static_cast<int>(Split(lines[0], '\t').size()) - 1, c.fields) << lines[0];
            EXPECT_EQ(static_cast<int>(Split(lines[1], '\t').size()) - 1, c.fields) << lines[1];
            EXPECT_EQ(lines[0].find("修正係数f0") != CString::npos, c.f0);
            EXPECT_EQ(lines[0].find("打設前安全率Fs") != CString::npos, panel);
            // On a plane the slip surface lies on its chord, d = 0, so f0 = 1 + b1·(d/L − 1.4·(d/L)²) = 1.
            if (c.f0) {
                EXPECT_THAT(lines[1], testing::HasSubstr(" 1.000 \t"));
            }
            w.Click("閉じる");
        });
        dialog.DoModal();
    }
}

TEST(PostCheck, AnEffectThatIsNotCountedShowsADash) {
    for (const int effect : {0, 1}) {
        PostCheck check;
        check.driver.data.effect = effect;
        check.driver.data.plannedFs = 1.2;
        check.driver.data.SetCalcArrayAnchorHaiti();
        ASSERT_TRUE(check.driver.CalcFsFix());
        CAnchorPostCheckDlg dialog(check.driver, check.Context(), nullptr, PostCheckMode::ByOrder);
        ExpectDialog("安定計算", [&](Window& w) {
            const SheetDriver sheet(w, "引止効果\n\nPh\n(kN/m)");
            EXPECT_EQ(sheet.Text("引止効果\n\nPh\n(kN/m)", 1) == "-", effect == 1);
            EXPECT_EQ(sheet.Text("締付効果\n\nPs\n(kN/m)", 1) == "-", effect == 0);
            // Formula 0 with Ph only: (S) / (T − ΣPh).
            if (effect == 0) {
                EXPECT_EQ(sheet.Text("打設後\n安全率\nFs\n", 1), Value(kS / (kT - kPh), UnitKind::SafetyFactor));
            }
            w.Click("閉じる");
        });
        dialog.DoModal();
    }
}

// At a step of the check by order the anchors installed are drawn whole and those still to come faint: in the DXF
// file the first stays a line and an outline, the two to come are one dashed line each from head to tip.
TEST(PostCheck, AStepByOrderWritesTheAnchorsToComeDashed) {
    PostCheck check;
    check.driver.data.plannedFs = 1.2;
    check.driver.data.SetCalcArrayAnchorHaiti();
    ASSERT_TRUE(check.driver.CalcFsFix());
    // The first step of three, as the check by order leaves the data for its view.
    check.driver.data.calcMode = static_cast<int>(AnchorCalcMode::ByOrder);
    check.driver.data.SetActiveNum(1);
    CDxfSave dxf;
    ASSERT_TRUE(check.driver.data.DXFSave(dxf));
    std::vector<std::string> styles;
    for (const DxfEntity& entity : AuditDxf(dxf).OnLayer(cad::Layer::Reinforcement)) {
        styles.push_back(entity.type + " " + entity.lineType);
    }
    EXPECT_THAT(styles, testing::ElementsAre("LINE CONTINUOUS", "POLYLINE CONTINUOUS", "LINE DASHED", "LINE DASHED"));
}

TEST(PostCheck, PrintsTheCaseOnItsSlipSurfaceAgainstTheChecksPlannedFsAndRestoresIt) {
    PostCheck check;
    check.slope.analysisCase.SetQuake(QuakeMode::NormalAndSeismic);
    const ConditionPair casePlanned = check.slope.analysisCase.plannedFs;
    CAnchorPostCheckDlg dialog(check.driver, check.Context(), nullptr);
    dialog.Create();
    Window w(dialog);
    w.Type("計画安全率 p.Fs =", 1.5);
    w.Click("計算開始");
    w.Click("印刷");
    ASSERT_EQ(check.view.prints.size(), 1U);
    EXPECT_EQ(check.view.prints[0].mode, AnchorCheckMode::FixedSlipSurface);
    EXPECT_FALSE(check.view.prints[0].fromStepDialog);
    EXPECT_EQ(check.view.prints[0].plannedFs.normal, 1.5);
    EXPECT_EQ(check.view.prints[0].plannedFs.seismic, 1.5);
    EXPECT_EQ(check.slope.analysisCase.GetQuake(), QuakeMode::NormalAndSeismic);
    EXPECT_EQ(check.slope.analysisCase.plannedFs, casePlanned);
    EXPECT_EQ(check.slope.analysisCase.GetRepSlideFace(), nullptr);
    // The printout: the result row, then each anchor with Po = 120 kN/m and Ph = Po·cosβ, Ps = Po·sinβ·tanφ, and the
    // totals of all three.
    ASSERT_TRUE(check.view.prints[0].content);
    const std::vector<ReportTable>& tables = check.view.prints[0].content->tables;
    ASSERT_EQ(tables.size(), 3U);
    EXPECT_EQ(tables[0].caption, "照査結果");
    ASSERT_EQ(tables[0].rows.size(), 1U);
    EXPECT_EQ(tables[0].rows[0].back().text, Value((kS + kPs) / (kT - kPh), UnitKind::SafetyFactor));
    const ReportTable& anchors = tables[1];
    ASSERT_EQ(anchors.rows.size(), 3U);
    const auto cell = [&anchors](size_t row, std::string_view heading) {
        const auto at =
            std::ranges::find_if(anchors.headings, [&](const CString& h) { return h.starts_with(heading); });
        return at == anchors.headings.end()
                   ? CString("(none)")
                   : anchors.rows[row][static_cast<size_t>(at - anchors.headings.begin())].text;
    };
    for (size_t row = 0; row < 3; ++row) {
        EXPECT_EQ(cell(row, "1m当り"), "120.00");
        EXPECT_EQ(cell(row, "引止効果"), FormatFixed(120 * std::cos(kBeta), 2));
        EXPECT_EQ(cell(row, "締付効果"), FormatFixed(120 * std::sin(kBeta) * 0.5, 2));
    }
    EXPECT_EQ(tables[2].caption, "アンカー力の合計");
    EXPECT_THAT(tables[2].rows.at(0), testing::ElementsAre(ReportCell{"合計"}, ReportCell{FormatFixed(kPh, 2)},
                                                           ReportCell{FormatFixed(kPs, 2)}));
    w.Click("CAD出力");
    EXPECT_EQ(check.view.cadRequests, 1);
    ExpectCadOfTheView(check, Value((kS + kPs) / (kT - kPh), UnitKind::SafetyFactor));
    dialog.DestroyWindow();
}

// The ground before the cut runs level at 10 m from x = 5 and falls at 45° to 0 at x = −5. Dug down to 0, the step's
// ground is the wedge's finished face, and no anchor acts before it: Fs = S/T of the wedge, as in the tables above.
const Points kBeforeCut = {{-10, 0}, {-5, 0}, {5, 10}, {40, 10}, {40, -10}, {-10, -10}};

struct TopDownStep : PostCheck {
    TopDownStep() {
        driver.SetMode(AnchorCalcMode::TopDown);
        driver.data.calcMode = static_cast<int>(AnchorCalcMode::TopDown);
        const Slope other({{kBeforeCut}}, Side::AsWritten);
        before = slope.analysisCase;
        before.SetActive(ShapeKind::Topograph, slope.list.Add(*other.analysisCase.GetActiveTopograph(other.list)));
        slope.SetWater({{-10, -5}, {40, -5}});
        before.SetActive(ShapeKind::WaterLevel, slope.analysisCase.GetActive(ShapeKind::WaterLevel));
        driver.construction.stages = {{.elevation = 0, .anchorCount = 3}};
        driver.data.plannedFs = 1.2;
    }

    bool Calculate() {
        driver.construction.preCutCase = before;
        driver.data.SetCalcArrayAnchorHaiti();
        return PrepareTopDownStages(driver, before, slope.list, nullptr) && driver.CalcFsFix();
    }

    AnchorCheckContext Context() { return {.view = &view, .list = &slope.list, .stored = &stored}; }

    CCase before;
    CCalcResArray stored;
    CaseMaker host;
};

TEST(PostCheck, ATopDownStepRegistersItsGroundAndSlipSurfaceAsACase) {
    TopDownStep check;
    ASSERT_TRUE(check.Calculate());
    const CConstructionHeight& step = check.driver.construction.stages[0];
    ASSERT_TRUE(step.slipSurface.has_value());
    const CString ownSlip = check.slope.analysisCase.GetActiveSlideFace(check.slope.list)->GetName();
    const int slipSurfaces = check.slope.list.GetShapeCount(ShapeKind::SlideFace);

    CAnchorPostCheckDlg dialog(check.driver, check.Context(), nullptr, PostCheckMode::TopDown);
    ExpectDialog("安定計算", [&](Window& w) {
        EXPECT_TRUE(w.IsEnabled("ケース登録"));
        // The formula table shows the headings of the checks, not those it was made with.
        EXPECT_TRUE(SheetDriver::IsShown(w, "C,φ\n番号"));
        EXPECT_FALSE(SheetDriver::IsShown(w, "Cφ番号"));
        ExpectDialog("ケースの登録", [](Window& names) {
            names.Type("ケース名", "掘削Step1");
            names.Click("OK");
        });
        w.Click("ケース登録");
        w.Click("閉じる");
    });
    dialog.DoModal();

    ASSERT_EQ(check.host.cases.size(), 1u);
    EXPECT_EQ(check.host.cases.front().GetCaseName(), "掘削Step1");
    ASSERT_EQ(check.stored.GetSize(), 1);
    const CCase& made = check.host.cases.front();
    const CConditionList& list = check.slope.list;
    // The case stands on the ground of the step with the slip surface fitted to it, under a name of its own.
    EXPECT_EQ(made.GetActiveTopograph(list)->GetValidPoints(), *step.outline);
    const CSpSlideFace* slip = made.GetActiveSlideFace(list);
    ASSERT_NE(slip, nullptr);
    EXPECT_EQ(list.GetShapeCount(ShapeKind::SlideFace), slipSurfaces + 1);
    EXPECT_NE(slip->GetName(), ownSlip);
    EXPECT_EQ(slip->GetValidPoints(), step.slipSurface->GetValidPoints());
    // The step carries no water level of its own, so the case keeps that of the case it starts from.
    EXPECT_EQ(made.GetActive(ShapeKind::WaterLevel), check.slope.analysisCase.GetActive(ShapeKind::WaterLevel));
    // Without anchors the case gives the step's Fs before installation, S/T by the ordinary method.
    EXPECT_NEAR(CalculateStability(list, made).result.fs, kS / kT, 5e-4);
}

// The loads, and with them the case to start from, come from one case; the strength set and cracks of the slip surface
// from the case whose slip surface the check takes.
TEST(PostCheck, ATopDownStepCaseStartsFromTheCasesThatTheConstructionDataName) {
    TopDownStep check;
    check.slope.analysisCase.generalCrack.x = 12;
    check.before.generalCrack.x = 3;
    ASSERT_TRUE(check.Calculate());
    const int currentGround = check.slope.analysisCase.GetActive(ShapeKind::Topograph);
    const int beforeGround = check.before.GetActive(ShapeKind::Topograph);
    const struct {
        int loadsOfCurrent;
        int slipOfCurrent;
        int ground;
        double crackX;
    } cases[] = {
        {1, 1, currentGround, 12}, {0, 1, beforeGround, 12}, {1, 0, currentGround, 3}, {0, 0, beforeGround, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loadsOfCurrent * 10 + c.slipOfCurrent);
        check.driver.construction.useLoadsOfCurrent = c.loadsOfCurrent;
        check.driver.construction.useSlipOfCurrent = c.slipOfCurrent;
        const std::optional<TopDownStepCase> made = MakeTopDownStepCase(check.driver, &check.before);
        ASSERT_TRUE(made.has_value());
        EXPECT_EQ(made->base.GetActive(ShapeKind::Topograph), c.ground);
        EXPECT_EQ(made->base.generalCrack.x, c.crackX);
    }
    // A case that the construction data name must be there.
    EXPECT_FALSE(MakeTopDownStepCase(check.driver, nullptr).has_value());
}

TEST(PostCheck, ATopDownStepWithoutResultOrGroundRegistersNothing) {
    TopDownStep check;
    const auto expectNothing = [&](const char* why) {
        SCOPED_TRACE(why);
        CAnchorPostCheckDlg dialog(check.driver, check.Context(), nullptr, PostCheckMode::TopDown);
        ExpectDialog("安定計算", [&](Window& w) {
            EXPECT_FALSE(w.IsEnabled("ケース登録"));
            w.Click("閉じる");
        });
        dialog.DoModal();
        EXPECT_TRUE(check.host.cases.empty());
    };
    expectNothing("no result");
    // A result whose step has no ground of its own, as when the stages were not prepared.
    check.driver.data.SetCalcArrayAnchorHaiti();
    ASSERT_TRUE(check.driver.CalcFsFix());
    expectNothing("no ground");
    // The other openers offer no registration.
    ASSERT_TRUE(check.Calculate());
    CAnchorPostCheckDlg byOrder(check.driver, check.Context(), nullptr, PostCheckMode::ByOrder);
    ExpectDialog("安定計算", [&](Window& w) {
        EXPECT_FALSE(w.IsShown("ケース登録"));
        w.Click("閉じる");
    });
    byOrder.DoModal();
}

// A step prints on the slip surface of its result, fitted to its cut, not on the case's own.
TEST(PostCheck, ATopDownStepPrintsOnTheSlipSurfaceOfItsStep) {
    TopDownStep check;
    ASSERT_TRUE(check.Calculate());
    CSpSlideFace& fitted = *check.driver.construction.stages[0].slipSurface;
    std::vector<CDPoint> points = fitted.GetValidPoints();
    ASSERT_GE(points.size(), 2U);
    points.back().y -= 0.5;  // a surface that cannot be mistaken for the case's own plane
    fitted.SetPoints(points);
    const CString ownName = check.slope.analysisCase.GetActiveSlideFace(check.slope.list)->GetName();
    CAnchorPostCheckDlg dialog(check.driver, check.Context(), nullptr, PostCheckMode::TopDown);
    ExpectDialog("安定計算", [&](Window& w) {
        w.Click("印刷");
        w.Click("閉じる");
    });
    dialog.DoModal();
    ASSERT_EQ(check.view.prints.size(), 1U);
    EXPECT_EQ(check.view.prints[0].slipSurface, points);
    EXPECT_EQ(check.slope.analysisCase.GetActiveSlideFace(check.slope.list)->GetName(), ownName);
    EXPECT_EQ(check.slope.analysisCase.GetRepSlideFace(), nullptr);
}

// Janbu's f0 of a step comes from the step's slip surface. The case's own is a plane, on its chord, so d = 0 and f0
// = 1. The step's surface, bent 0.5 m straight down at mid-length, lies d = 0.5·cos(atan ½) = 0.447 m off its chord of
// L = 10√5 m: d/L = 0.02, and with c and φ both acting b1 = 0.5, f0 = 1 + 0.5·(0.02 − 1.4·0.02²) = 1.0097.
TEST(PostCheck, JanbusF0OfATopDownStepComesFromTheStepsSlipSurface) {
    TopDownStep check;
    check.slope.analysisCase.SetSikiSelect(Formula::Janbu);
    ASSERT_TRUE(check.Calculate());
    CSpSlideFace& fitted = *check.driver.construction.stages[0].slipSurface;
    std::vector<CDPoint> points = fitted.GetValidPoints();
    ASSERT_EQ(points.size(), 2U);
    const CDPoint middle{(points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2 - 0.5};
    points.insert(points.begin() + 1, middle);
    fitted.SetPoints(points);
    CAnchorPostCheckDlg dialog(check.driver, check.Context(), nullptr, PostCheckMode::TopDown);
    ExpectDialog("安定計算", [&](Window& w) {
        const CString f0 = SheetDriver(w, "すべり力\n\nT\n(kN/m)").Text("修正\n係数\nf0\n", 1);
        EXPECT_EQ(f0, "1.010");
        w.Click("閉じる");
    });
    dialog.DoModal();
}

TEST(PostCheck, TheDetailsOfATopDownStepShowTheAnchorsOnItsGround) {
    TopDownStep check;
    ASSERT_TRUE(check.Calculate());
    for (int i = 0; i < check.driver.data.GetSizeAllAnchor(); ++i) {
        check.driver.data.GetArrayAnchor(i)->resultNormal = {};
    }
    CAnchorPostCheckDlg dialog(check.driver, check.Context(), nullptr, PostCheckMode::TopDown);
    ExpectDialog("安定計算", [&](Window& w) {
        ExpectDialog("アンカー詳細", [](Window& details) { details.Click("閉じる"); });
        w.Click("アンカー詳細");
        w.Click("閉じる");
    });
    dialog.DoModal();
    // On the finished face each anchor gives Ph = Po·cosβ with Po = 120 kN/m, as on the wedge of the fixed surface.
    for (const CAnchor& anchor : check.driver.data.GetCalcList()) {
        EXPECT_NEAR(anchor.resultNormal.ph, kPh / 3, 1e-6);
    }
}

}  // namespace
}  // namespace test
