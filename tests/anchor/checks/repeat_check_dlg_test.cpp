#include "anchor/checks/repeat_check_dlg.h"

#include <gmock/gmock.h>

#include "anchor_check_fixture.h"
#include "common/dialogs/search_progress.h"
#include "platform/cad/dxf_save.h"
#include "platform/calc/search/arc_case.h"
#include "platform/ui/clipboard.h"
#include "support/driver.h"
#include "support/dxf_audit.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr const char* kFsAfter = "打設後安全率Fs";

/// The check after installation over the wedge's circles, open beside a view that notes its requests.
struct RepeatCheck : AnchoredWedge {
    explicit RepeatCheck(Side side = Side::AsWritten, Formula formula = Formula::Fellenius)
        : AnchoredWedge(AnchorCalcMode::AfterInstallation, side) {
        slope.analysisCase.SetSikiSelect(formula);
        slope.SetSearch(WedgeSearch());
        arcCase.TakeCaseConditions(slope.analysisCase);
        driver.SetVornelData(&slope.analysisCase, &slope.list, &arcCase);
        view.printedCase = &slope.analysisCase;
    }

    AnchorCheckContext Context() { return {.view = &view, .list = &slope.list}; }

    /// Opens the dialog, enters p.Fs and calculates.
    void Calculate(CAncOptionRepeatCheckDlg& dialog, double plannedFs = 1.2) {
        dialog.Create();
        Window w(dialog);
        w.Type("計画安全率 p.Fs =", plannedFs);
        w.Click("計算開始");
    }

    CArcCase arcCase;
    NotingView view;
};

double Cell(const SheetDriver& sheet, const char* heading, int row) {
    return std::stod(sheet.Text(heading, row));
}

TEST(RepeatCheck, EachCircleHasTheFsOfItsForcesAfterInstallation) {
    for (const Side side : kBothSides) {
        RepeatCheck check(side);
        CAncOptionRepeatCheckDlg dialog(check.driver, check.Context(), nullptr);
        check.Calculate(dialog);
        Window w(dialog);
        SheetDriver sheet(w, kFsAfter);
        ASSERT_GT(sheet.RowCount(), 3);
        double previous = 0.0;
        for (int row = 1; row <= sheet.RowCount(); ++row) {
            if (sheet.Text(kFsAfter, row) == "########") {
                continue;  // a circle that the anchors hold back entirely
            }
            // The ordinary method: Fs = S / T before, (S + Ps) / (T − Ph) after, from the row's own forces, which are
            // shown to 0.01 kN/m.
            const double s = Cell(sheet, "すべり抵抗力S(kN/m)", row);
            const double t = Cell(sheet, "すべり力T(kN/m)", row);
            const double ph = Cell(sheet, "引止効果Ph(kN/m)", row);
            const double ps = Cell(sheet, "締付効果Ps(kN/m)", row);
            const double after = Cell(sheet, kFsAfter, row);
            EXPECT_NEAR(Cell(sheet, "打設前安全率Fs", row), s / t, 0.0006 + 0.005 * (1 + s / t) / t) << row;
            EXPECT_NEAR(after, (s + ps) / (t - ph), 0.0006 + 0.01 * (1 + after) / (t - ph)) << row;
            EXPECT_GE(after, previous) << row;  // listed by rising Fs after installation
            previous = after;
            EXPECT_EQ(sheet.ForeColor(kFsAfter, row), after < 1.2 ? kRed : kBlue) << row;
        }
        EXPECT_TRUE(w.Shows(Format("表示件数 %d / 全データ件数 %d", sheet.RowCount(),
                                   static_cast<int>(check.driver.GetCurrentMesh()->circles.size()))));
        // The first row is selected and drawn with the forces of its anchors.
        const CRepMeshPoint* selected = check.driver.GetCurrentMesh()->GetCurrentPoint();
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(sheet.Text(kFsAfter, 1),
                  CUnitFilter::ValidValStr(selected->ReinforcedOf(Condition::Normal).fs, UnitKind::SafetyFactor));
        EXPECT_EQ(check.driver.data.GetActiveNum(), 3);
        dialog.DestroyWindow();
    }
}

// Pr is what the circle needs to reach the check's p.Fs, whatever the case's own planned Fs says.
TEST(RepeatCheck, ThePrOfEachCircleIsForThePlannedFsOfTheCheck) {
    for (const ConditionPair casePlanned : {ConditionPair{1.2, 1.0}, ConditionPair{kNotSet, kNotSet}}) {
        RepeatCheck check;
        check.slope.analysisCase.plannedFs = casePlanned;
        CAncOptionRepeatCheckDlg dialog(check.driver, check.Context(), nullptr);
        check.Calculate(dialog, 1.5);
        Window w(dialog);
        SheetDriver sheet(w, kFsAfter);
        ASSERT_GT(sheet.RowCount(), 3);
        for (int row = 1; row <= sheet.RowCount(); ++row) {
            // The ordinary method with Pr added to the resistance: p.Fs = (S + Pr) / T.
            const double s = Cell(sheet, "すべり抵抗力S(kN/m)", row);
            const double t = Cell(sheet, "すべり力T(kN/m)", row);
            // Pr is shown to 0.1 kN/m, S and T to 0.01.
            EXPECT_NEAR(Cell(sheet, "必要抑止力Pr(kN/m)", row), 1.5 * t - s, 0.05 + 0.03) << row;
        }
        dialog.DestroyWindow();
    }
}

TEST(RepeatCheck, TheFormulaTextNamesThePoreWaterAndTheFormulaOfTheSearch) {
    struct Case {
        Formula formula;
        bool poreWater;
        const char* text;
    };
    for (const Case c : {Case{Formula::Bishop, true, "間隙水圧考慮-簡易Bishop法"},
                         Case{Formula::Fellenius, false, "間隙水圧無視-Fellenius法(湛水なし)"}}) {
        RepeatCheck check(Side::AsWritten, c.formula);
        check.slope.analysisCase.SetEnableU(c.poreWater);
        check.arcCase.TakeCaseConditions(check.slope.analysisCase);
        CAncOptionRepeatCheckDlg dialog(check.driver, check.Context(), nullptr);
        dialog.Create();
        EXPECT_TRUE(Window(dialog).Shows(c.text)) << c.text;
        dialog.DestroyWindow();
    }
}

TEST(RepeatCheck, AnIncompletePlacementIsToldBeforeAMissingPlannedFs) {
    RepeatCheck check;
    CAnchorArray anchors;
    check.driver.data.areas.GetFullAreaAnchor(anchors);
    anchors[1]->a = kNotSet;
    CAncOptionRepeatCheckDlg dialog(check.driver, check.Context(), nullptr);
    dialog.Create();
    Window w(dialog);
    w.Type("計画安全率 p.Fs =", "");
    ExpectMessage("No.2 のアンカーの水平間隔が入力されていません。");
    w.Click("計算開始");
    EXPECT_FALSE(check.driver.IsResultExistSomewhere());
    dialog.DestroyWindow();
}

TEST(RepeatCheck, TheDetailsOfARowAddUpToItsPhAndPs) {
    RepeatCheck check(Side::AsWritten, Formula::Bishop);
    CAncOptionRepeatCheckDlg dialog(check.driver, check.Context(), nullptr);
    check.Calculate(dialog);
    Window w(dialog);
    SheetDriver sheet(w, kFsAfter);
    const int row = 2;
    sheet.Click(2, row);
    const std::string ph = sheet.Text("引止効果Ph(kN/m)", row);
    const std::string ps = sheet.Text("締付効果Ps(kN/m)", row);
    ExpectDialog("アンカー詳細", [&](Window& details) {
        SheetDriver totals(details, "引止効果");
        EXPECT_EQ(totals.Text("引止効果", 1), ph);
        EXPECT_EQ(totals.Text("締付効果", 1), ps);
        details.Click("閉じる");
    });
    w.Click("アンカー詳細");
    EXPECT_EQ(check.driver.data.GetActiveNum(), -1);
    dialog.DestroyWindow();
}

TEST(RepeatCheck, HeadingsSortBothWaysAndKeepTheSelectedCircle) {
    RepeatCheck check;
    CAncOptionRepeatCheckDlg dialog(check.driver, check.Context(), nullptr);
    check.Calculate(dialog);
    Window w(dialog);
    SheetDriver sheet(w, kFsAfter);
    sheet.Click(2, 3);
    const CRepMeshPoint* selected = check.driver.GetCurrentMesh()->GetCurrentPoint();
    for (const bool descending : {true, false}) {
        sheet.Click("半径R(m)", 0);
        const std::vector<std::string> radii = sheet.ColumnTexts("半径R(m)");
        for (std::size_t i = 1; i < radii.size(); ++i) {
            EXPECT_EQ(std::stod(radii[i]) <= std::stod(radii[i - 1]), descending || radii[i] == radii[i - 1]) << i;
        }
        EXPECT_EQ(check.driver.GetCurrentMesh()->GetCurrentPoint(), selected);
        EXPECT_EQ(sheet.Text("半径R(m)", sheet.ActiveCell().row), FormatFixed(selected->GetRadius(), 3));
    }
    dialog.DestroyWindow();
}

TEST(RepeatCheck, TheDisplaySwitchesFollowTheClicksAndAllOnOff) {
    RepeatCheck check;
    CAncOptionRepeatCheckDlg dialog(check.driver, check.Context(), nullptr);
    check.Calculate(dialog);
    Window w(dialog);
    SheetDriver sheet(w, kFsAfter);
    w.Click("全OFF");
    EXPECT_THAT(sheet.ColumnTexts("表示"), testing::Each("0"));
    for (const CRepMeshPoint* point : check.driver.GetCurrentSerial()) {
        EXPECT_FALSE(point->shown);
    }
    sheet.Click("表示", 2);
    EXPECT_EQ(sheet.Text("表示", 1), "0");
    EXPECT_EQ(sheet.Text("表示", 2), "1");
    w.Click("全ON");
    EXPECT_THAT(sheet.ColumnTexts("表示"), testing::Each("1"));
    dialog.DestroyWindow();
}

TEST(RepeatCheck, APrintLeavesTheCaseAsItWasAndKeepsThePrintedCircle) {
    RepeatCheck check;
    CCase& analysisCase = check.slope.analysisCase;
    CAncOptionRepeatCheckDlg dialog(check.driver, check.Context(), nullptr);
    check.Calculate(dialog, 1.3);
    Window w(dialog);
    SheetDriver(w, kFsAfter).Click(2, 1);
    w.Click("印刷");
    ASSERT_EQ(check.view.prints.size(), 1u);
    EXPECT_EQ(check.view.prints[0].mode, AnchorCheckMode::AfterInstallation);
    EXPECT_FALSE(check.view.prints[0].fromStepDialog);
    EXPECT_EQ(check.view.prints[0].plannedFs.normal, 1.3);  // printed against p.Fs
    EXPECT_EQ(analysisCase.plannedFs.normal, 1.2);
    EXPECT_EQ(analysisCase.plannedFs.seismic, 1.0);
    ASSERT_NE(analysisCase.GetRepSlideFace(), nullptr);
    w.Click("CAD出力");
    EXPECT_EQ(check.view.cadRequests, 1);
    // The DXF file holds what the view shows over the section: the anchors, and the chosen circle as its arc under the
    // ground, labelled with its Fs after installation as the list shows it.
    ASSERT_NE(check.view.lastCadAddition, nullptr);
    CDxfSave dxf;
    ASSERT_TRUE(check.view.lastCadAddition->WriteCad(dxf, check.slope.list.GetExtent()));
    const DxfDrawing drawing = AuditDxf(dxf);
    EXPECT_EQ(drawing.OnLayer(cad::Layer::Reinforcement).size(), 6U);  // three anchors, each a line and an outline
    const SheetDriver sheet(w, kFsAfter);
    const std::vector<DxfEntity> surface = drawing.OnLayer(cad::Layer::SlipSurface);
    ASSERT_EQ(surface.size(), 2U);
    EXPECT_EQ(surface[0].type, "ARC");
    const int row = sheet.ActiveCell().row;
    EXPECT_EQ(FormatFixed(surface[0].size, 3), sheet.Text("半径R(m)", row));
    EXPECT_EQ(surface[1].type, "TEXT");
    EXPECT_EQ(surface[1].text, "打設後 Fs = " + sheet.Text(kFsAfter, row));
    dialog.DestroyWindow();
}

TEST(RepeatCheck, ACircleRegisteredTwiceGetsTwoNames) {
    RepeatCheck check;
    CAncOptionRepeatCheckDlg dialog(check.driver, check.Context(), nullptr);
    check.Calculate(dialog);
    Window w(dialog);
    SheetDriver(w, kFsAfter).Click(2, 1);
    const double radius = check.driver.GetCurrentMesh()->GetCurrentPoint()->GetRadius();
    const int before = check.slope.list.GetShapeCount(ShapeKind::SlideFace);
    for (int i = 0; i < 2; ++i) {
        ExpectDialog("すべり面の登録", [](Window& name) { name.Click("OK"); });
        w.Click("すべり面登録");
    }
    ASSERT_EQ(check.slope.list.GetShapeCount(ShapeKind::SlideFace), before + 2);
    const CString first = check.slope.list.GetShape(ShapeKind::SlideFace, before)->GetName();
    const CString second = check.slope.list.GetShape(ShapeKind::SlideFace, before + 1)->GetName();
    EXPECT_EQ(first, Format("R%.3lf", radius));
    EXPECT_NE(first, second);
    dialog.DestroyWindow();
}

TEST(RepeatCheck, AChangedPlannedFsAsksToCalculateAgain) {
    RepeatCheck check;
    CAncOptionRepeatCheckDlg dialog(check.driver, check.Context(), nullptr);
    check.Calculate(dialog);
    Window w(dialog);
    w.Type("計画安全率 p.Fs =", 1.2);
    w.Focus("全ON");  // the same value asks nothing
    ExpectMessage("計画安全率を変更しているため、再計算が必要です。\nよろしいですか？", IDCANCEL);
    w.Type("計画安全率 p.Fs =", 1.5);
    w.Focus("全OFF");
    EXPECT_EQ(check.driver.data.plannedFs, 1.2);
    EXPECT_EQ(w.Number("計画安全率 p.Fs ="), 1.2);
    w.Type("計画安全率 p.Fs =", "");
    w.Click("計算開始");
    dialog.DestroyWindow();
}

// Cancel keeps the circles that the search reached, whose least Fs need not be the least of the mesh: the end of the
// calculation says so, and so does the count of the circles while they are listed. A whole search says nothing.
TEST(RepeatCheck, ASearchCutShortIsToldAndMarkedInTheCount) {
    RepeatCheck check;
    // So many circles that the first progress report comes long before the end.
    check.slope.SetSearch({{0, 10, 0.05}, {12, 22, 0.05}, {8, 28, 0.1}});
    check.arcCase.TakeCaseConditions(check.slope.analysisCase);
    CancelTheNextSearch();
    CAncOptionRepeatCheckDlg dialog(check.driver, check.Context(), nullptr);
    ExpectMessage(kSearchStoppedNotice);
    check.Calculate(dialog);
    Window w(dialog);
    const CRepMesh* mesh = check.driver.GetCurrentMesh();
    ASSERT_TRUE(mesh && mesh->cancelled);
    EXPECT_TRUE(w.Shows(Format("表示件数 %d / 全データ件数 %d (計算中断)", SheetDriver(w, kFsAfter).RowCount(),
                               static_cast<int>(mesh->FullSizeResult().size()))));
    dialog.DestroyWindow();

    check.slope.SetSearch(WedgeSearch());
    check.arcCase.TakeCaseConditions(check.slope.analysisCase);
    CAncOptionRepeatCheckDlg whole(check.driver, check.Context(), nullptr);
    check.Calculate(whole);
    Window again(whole);
    ASSERT_TRUE(check.driver.GetCurrentMesh() && !check.driver.GetCurrentMesh()->cancelled);
    EXPECT_TRUE(again.Shows("表示件数 "));
    EXPECT_FALSE(again.Shows("計算中断"));
    whole.DestroyWindow();
}

TEST(RepeatCheck, TheClipboardHasTheSeismicBlockAfterAnEmptyCell) {
    RepeatCheck check;
    check.slope.SetKh(0.1);
    check.slope.analysisCase.SetQuake(QuakeMode::NormalAndSeismic);
    check.arcCase.TakeCaseConditions(check.slope.analysisCase);
    CAncOptionRepeatCheckDlg dialog(check.driver, check.Context(), nullptr);
    check.Calculate(dialog);
    Window w(dialog);
    w.Click("データをクリップボードにコピー");
    const CStringArray lines = Split(GetClipboardText(), '\n');
    ASSERT_GE(lines.size(), 3u);
    const CStringArray heading = Split(lines[0], '\t');
    ASSERT_EQ(heading.size(), 19u);
    EXPECT_EQ(heading[13], "");  // the cell before the seismic block
    EXPECT_EQ(heading[18], " 地震時アンカー安全率 ");
    const CStringArray first = Split(lines[1], '\t');
    ASSERT_EQ(first.size(), heading.size());
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(first[1], "○");
    EXPECT_EQ(first[13], "");
    EXPECT_EQ(first[12], SheetDriver(w, kFsAfter).Text(kFsAfter, 1));
    EXPECT_NE(first[18], "");
    dialog.DestroyWindow();
}

}  // namespace
}  // namespace test
