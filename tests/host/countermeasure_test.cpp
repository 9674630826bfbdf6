#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "anchor/workflow/workflow_fixture.h"
#include "host/drawing/section_drawing.h"
#include "host/output/report.h"
#include "host_window.h"
#include "platform/base/files.h"
#include "platform/input/model/condition_list.h"
#include "platform/ui/qt/painter_dc.h"
#include "report_files.h"
#include "support/dxf_audit.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

using test::OpenDocumentContent;
using test::PdfText;

/// The real window with the soil-removal dialog over it.
class HostCountermeasure : public HostWindow {
protected:
    /// Runs the script once three cuts have been calculated. The first removes 138.5 m3/m.
    void DesignCut(const test::Script& script) {
        test::ExpectPicker();
        test::ExpectDialog("排土工計算", [&](test::Window& dialog) {
            test::TypeAll(dialog, {{"法勾配", 1}, {"法高", 5}, {"小段幅", 2}, {"小段勾配", 0}, {"X =", 118}});
            test::TypeSweep(dialog, "基面高変化", {126, 130, 2});
            dialog.Click("計算");
            rowFs = test::Results(dialog).Text("常時 Fs", 1);
            script(dialog);
        });
        Command("排土工");
    }

    CString rowFs;
};

TEST_F(HostCountermeasure, ListsARegisteredCaseWithItsOwnFsEvenAfterCancel) {
    DesignCut([&](test::Window& dialog) {
        test::SavePicture(window, "trial");
        EXPECT_FALSE(window.close());
        test::Register(dialog);
        dialog.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(CaseText(4, "ケース名"), "現況(2)");
    EXPECT_EQ(CaseText(4, "常時 Fs"), rowFs);
    EXPECT_EQ(CaseText(0, "常時 Fs"), "1.020");
    EXPECT_TRUE(window.isWindowModified());
}

TEST_F(HostCountermeasure, TheSectionStaysInSightWhereverTheDialogStands) {
    const auto plot = [&] {
        const CRect area = View().ViewInfo().GetArea();
        return QRectF(area.left, area.top, area.Width(), area.Height())
            .toRect()
            .translated(View().mapToGlobal(QPoint()));
    };
    window.setGeometry(0, 0, 1800, 800);
    test::Settle();
    const QRect wholePlot = plot();
    DesignCut([&](test::Window& dialog) {
        QWidget& widget = dialog.Wnd().Widget();
        EXPECT_FALSE(plot().intersects(widget.frameGeometry()));
        widget.move(800, 50);
        test::Settle();
        EXPECT_LT(plot().right(), 800);
        dialog.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(plot(), wholePlot);
}

TEST(Report, AShortTableIsNeverDividedBetweenPages) {
    const ReportTable table{.caption = "計算結果",
                            .headings = {"No.", "Fs"},
                            .rows = {{{"R1"}, {"1.030"}}, {{"R2"}, {"1.152"}}, {{"R3"}, {"1.309"}}}};
    const test::TempFolder folder;
    // Whatever room a figure leaves at the foot of the first page.
    for (double figureHeight = 820; figureHeight <= 1000; figureHeight += 6) {
        const Report report{
            .title = "title", .figures = {{"図", {600, figureHeight}, [](CDC&) {}}}, .results = {table}};
        ReplaceFile(folder.Path("a.pdf"), RenderReport(report, ReportFormat::Pdf));
        const CStringArray pages = Split(PdfText(folder.Path("a.pdf")), '\f');
        EXPECT_TRUE(std::ranges::any_of(pages, [](const CString& page) {
            return page.find("計算結果") != CString::npos && page.find("R1") != CString::npos &&
                   page.find("R3") != CString::npos;
        })) << figureHeight;
    }
}

TEST(Report, ALongAndWideTableLosesNoCellAndRepeatsItsHeadings) {
    ReportTable table{.caption = "A<B & C", .rows = std::vector<std::vector<ReportCell>>(70)};
    for (int column = 0; column < 20; ++column) {
        table.headings.push_back(Format("H%02d\n(m)", column));
        for (int row = 0; row < 70; ++row) {
            table.rows[row].push_back({Format("%d.%02d5", 100 + row, column)});
        }
    }
    const test::TempFolder folder;
    const Report report{.title = "title", .results = {table}};
    ReplaceFile(folder.Path("a.pdf"), RenderReport(report, ReportFormat::Pdf));
    ReplaceFile(folder.Path("a.odt"), RenderReport(report, ReportFormat::OpenDocument));

    const CString pdf = PdfText(folder.Path("a.pdf"));
    const CString odt = OpenDocumentContent(folder.Path("a.odt"));
    for (const std::vector<ReportCell>& row : table.rows) {
        for (const ReportCell& cell : row) {
            ASSERT_THAT(pdf, HasSubstr(cell.text));
            ASSERT_THAT(odt, HasSubstr(">" + cell.text + "<"));
        }
    }
    CStringArray pages = Split(pdf, '\f');
    pages.pop_back();
    EXPECT_GE(pages.size(), 3u);
    EXPECT_THAT(pages, testing::Each(HasSubstr("H00")));
    EXPECT_THAT(odt, AllOf(HasSubstr("A&lt;B &amp; C（続き）"), HasSubstr("H19<text:line-break/>(m)")));
}

TEST_F(HostCountermeasure, PrintsTheCaseTheSectionAndTheTableAsPdfAndOpenDocument) {
    DesignCut([&](test::Window& dialog) {
        test::ExpectFileDialog(folder.Path("a.pdf"));
        dialog.Click("印刷");
        test::ExpectFileDialog(folder.Path("a.odt"));
        dialog.Click("Word出力");
        test::ExpectFileDialog(folder.Path("missing/a.pdf"));
        test::ExpectMessage("ファイルに書き込めません");
        dialog.Click("印刷");
        dialog.Click("閉じる");
    });
    const auto holdsTheReport =
        AllOf(HasSubstr("排土工計算"), HasSubstr("主すべり面"), HasSubstr("138.500"), HasSubstr(rowFs));
    EXPECT_THAT(PdfText(folder.Path("a.pdf")), holdsTheReport);
    EXPECT_THAT(PdfText(folder.Path("a.pdf")), HasSubstr("崩積土")) << "the legend of the section";
    EXPECT_THAT(OpenDocumentContent(folder.Path("a.odt")), AllOf(holdsTheReport, HasSubstr("<draw:image")));
}

TEST_F(HostCountermeasure, AnswersACadRequestWithTheDrawingOfTheCase) {
    test::ExpectFileDialog(folder.Path("a.dxf"));
    ui::RequestCadOutput(View(), View());
    const test::DxfDrawing drawing = test::AuditDxf(folder.Path("a.dxf"));
    EXPECT_EQ(drawing.OnLayer(cad::Layer::Strata).size(), 3u);
    EXPECT_FALSE(drawing.OnLayer(cad::Layer::SlipSurface).empty());
}

/// The real window with the effective-resistance dialog over it.
class HostResistance : public HostWindow {
protected:
    void Examine(const test::Script& script) {
        test::ExpectPicker();
        test::ExpectDialog("杭範囲特定", [&](test::Window& dialog) {
            script(dialog);
            dialog.Click("閉じる");
        });
        Command("有効抵抗力");
    }
};

TEST_F(HostResistance, PrintsItsFiguresAfterTheSection) {
    CString pr;
    Examine([&](test::Window& dialog) {
        dialog.Type("計画安全率 p.Fs", 1.25);
        dialog.Click("計算");
        pr = dialog.Text("必要抑止力 Pr");
        test::ExpectFileDialog(folder.Path("a.pdf"));
        dialog.Click("印刷");
        test::ExpectFileDialog(folder.Path("a.odt"));
        dialog.Click("Word出力");
    });
    const auto holdsTheReport = AllOf(HasSubstr("有効抵抗力図"), HasSubstr(pr), testing::Not(HasSubstr("1.200")));
    EXPECT_THAT(PdfText(folder.Path("a.pdf")), AllOf(holdsTheReport, HasSubstr("Ru(kN/m)"), HasSubstr("凡例")));
    EXPECT_THAT(OpenDocumentContent(folder.Path("a.odt")), AllOf(holdsTheReport, HasSubstr("figure2.png")));
}

TEST_F(HostResistance, WritesItsCurveBelowTheSectionWithTheCrossingsOnThePrLine) {
    CString pr;
    double firstCrossing = 0;
    Examine([&](test::Window& dialog) {
        pr = dialog.Text("必要抑止力 Pr");
        firstCrossing = dialog.Number("Prとなる X座標");
        test::ExpectFileDialog(folder.Path("a.dxf"));
        dialog.Click("CAD出力");
    });
    const test::DxfDrawing drawing = test::AuditDxf(folder.Path("a.dxf"));
    EXPECT_EQ(drawing.OnLayer(cad::Layer::Strata).size(), 3u);
    EXPECT_THAT(drawing.Texts(), testing::IsSupersetOf({CString("Ru(kN/m)"), "Pr=" + pr}));

    constexpr double kSectionBottom = 80;
    CShape curve;
    std::vector<CDPoint> crossings;
    std::vector<double> levels;
    std::vector<test::DxfEntity> bands;
    for (const test::DxfEntity& entity : drawing.entities) {
        if (entity.type == "POLYLINE" && entity.form == "CLOSED" && entity.points[0].y < kSectionBottom) {
            bands.push_back(entity);
        } else if (entity.type == "POLYLINE" && entity.points[0].y < kSectionBottom) {
            std::ranges::for_each(entity.points, [&](cad::Point point) { curve.Add(point.x, point.y); });
        } else if (entity.type == "CIRCLE") {
            crossings.emplace_back(entity.points[0].x, entity.points[0].y);
        } else if (entity.lineType == "DASHED") {
            levels.push_back(entity.points[0].y);
        }
    }
    ASSERT_EQ(crossings.size(), 6u);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_LT(curve.Top().y, kSectionBottom);
    EXPECT_TRUE(std::ranges::all_of(crossings, [&](const CDPoint& point) { return curve.IsOnLine(point); }));
    EXPECT_NEAR(crossings[3].x, firstCrossing, 0.0005);
    EXPECT_NEAR(crossings[3].y, levels[0], 1e-5);
    const double zero = curve.Left().y;
    EXPECT_NEAR((levels[1] - zero) / (levels[0] - zero), 0.7, 1e-5);

    // The rows of the piles, as in the dialog: from the toe, Ru < 0.7 Pr allows a restraining pile, up to Pr a wedge
    // pile on conditions, above Pr a wedge or a shear pile, and down again on the other side.
    EXPECT_THAT(drawing.Texts(),
                testing::IsSupersetOf({"くさび杭", "せん断杭", "抑 え 杭", "設置可能", "条件付設置可能"}));
    const auto bandsBetween = [&](double from, double to) {
        return std::ranges::count_if(bands, [&](const test::DxfEntity& band) {
            const auto [left, right] = std::ranges::minmax(band.points, {}, &cad::Point::x);
            return std::abs(left.x - from) < 1e-6 && std::abs(right.x - to) < 1e-6;
        });
    };
    const std::vector<long> perZone{1, 1, 2, 1, 1};
    for (size_t zone = 0; zone < perZone.size(); ++zone) {
        EXPECT_EQ(bandsBetween(crossings[5 - zone].x, crossings[4 - zone].x), perZone[zone]) << zone;
    }
    // And the two samples of the legend.
    EXPECT_EQ(bands.size(), 8u);
}

}  // namespace

/// The real window with the anchor workflow on the landslide's main slip surface: the anchors of the journeys, with a
/// free length of 20 m, so that every one crosses the surface.
class HostAnchorWorkflow : public HostWindow {
protected:
    test::Window OpenPanel() {
        for (int mode : {19, 20, 21}) {
            CAnchorData& data = WorkflowDriver(window.GetDocument()->Hub(), static_cast<CountermeasureKind>(mode)).data;
            test::LayAnchors(data);
            for (CAnchor& anchor : data.areas.GetAt(0)->anchors) {
                anchor.lengthFree = 20.0;
            }
        }
        test::ExpectPicker();
        Command("アンカー照査（オプション）");
        return test::FindWindow(test::kPanel);
    }
};

TEST_F(HostAnchorWorkflow, PrintsTheSelectedStepWithItsAnchorsAsTheCheckShowsThem) {
    test::Window panel = OpenPanel();
    panel.Click({"照査", 0});
    test::Window check = test::FindWindow("打設順序による照査");
    check.Type("計画安全率 p.Fs =", 1.2);
    check.Click("計算開始");
    test::SheetDriver sheet(check, "安全率Fs");
    ASSERT_EQ(sheet.RowCount(), 4);
    sheet.SelectRow(4);
    const CString fs = sheet.Text("安全率Fs", 4);
    const CString ph = sheet.Text("引止効果Ph(kN/m)", 4);
    test::ExpectFileDialog(folder.Path("a.pdf"));
    check.Click("印刷");
    check.Click("閉じる");
    panel.Click("閉じる");
    const CString pdf = PdfText(folder.Path("a.pdf"));
    EXPECT_THAT(pdf, AllOf(HasSubstr("安定計算報告書"), HasSubstr("打設順序による照査"), HasSubstr(fs), HasSubstr(ph)));
    // Each anchor carries Po = T / a = 200 kN / 2 m on a metre of the slope. The two lower ones cross the surface where
    // it dips 15.71°, so β = 15.71° + 30° and Ph = Po·cosβ = 100 × cos 45.71° = 69.83 kN/m each; the row's Ph is the
    // total of all three.
    EXPECT_THAT(pdf, AllOf(HasSubstr("アンカー詳細"), HasSubstr("15.71"), HasSubstr("45.71"), HasSubstr("69.83")));
    size_t perMetre = 0;
    for (size_t at = pdf.find("100.00"); at != CString::npos; at = pdf.find("100.00", at + 1)) {
        ++perMetre;
    }
    EXPECT_GE(perMetre, 3u) << pdf;
    EXPECT_THAT(pdf, HasSubstr(FormatFixed(std::stod(ph), 2))) << "the total of the anchors' Ph";
}

// The placement step covers the lower part of a small screen, which leaves a wide strip above it: the view keeps to
// the section there (0 to 140 m and its margins) rather than running its axes from -350 to 450 m.
TEST_F(HostAnchorWorkflow, ThePlacementStepLeavesTheSectionItsOwnExtent) {
    window.setGeometry(0, 0, 1366, 768);
    test::Settle();
    test::Window panel = OpenPanel();
    panel.Click("アンカー配置");
    test::Window placement = test::FindWindow("アンカー配置");
    test::Settle();
    const SectionExtent shown = View().ViewInfo().GetVisibleRange();
    const SectionExtent whole = WholeSection(window.GetDocument()->Conditions());
    EXPECT_LE(shown.Width(), 1.5 * whole.Width() + 1e-6);
    EXPECT_LE(shown.left, whole.left + 1e-6);
    EXPECT_GE(shown.right, whole.right - 1e-6);
    placement.Click("ｷｬﾝｾﾙ");
}

TEST_F(HostAnchorWorkflow, AnotherCountermeasureWaitsForTheOpenStudyAndSaysSo) {
    window.setGeometry(0, 0, 1800, 800);
    test::Settle();
    const auto plot = [&] {
        const CRect area = View().ViewInfo().GetArea();
        return QRectF(area.left, area.top, area.Width(), area.Height())
            .toRect()
            .translated(View().mapToGlobal(QPoint()));
    };
    const QRect wholePlot = plot();
    test::Window panel = OpenPanel();
    const QRect cover = panel.Wnd().Widget().frameGeometry();
    ASSERT_TRUE(wholePlot.intersects(cover));
    ASSERT_FALSE(plot().intersects(cover));

    test::ExpectMessage("開いている対策工の画面を閉じてから選んでください。");
    Command("排土工");
    EXPECT_FALSE(plot().intersects(cover));
    EXPECT_TRUE(panel.Wnd().Widget().isVisible());
}

namespace {

// A 45° face 10 m high cut back from a face 5 m further out, both searched over the same circles.
constexpr char kCutSection[] = R"json({
  "soils": [{"name": "土砂", "unit_weight": 20, "cohesion": 10, "friction_angle": 30}],
  "topographies": [
    {"name": "切土後地形", "strata": [{"soil": "土砂", "polygon": [[-10, 0], [0, 0], [10, 10], [40, 10], [40, -10], [-10, -10]]}]},
    {"name": "切土前地形", "strata": [{"soil": "土砂", "polygon": [[-10, 0], [-5, 0], [5, 10], [40, 10], [40, -10], [-10, -10]]}]}
  ],
  "cases": [
    {"name": "切土後", "topography": "切土後地形", "formula": 0, "planned_fs": 1.2,
     "search": {"centre_x": [0, 10], "centre_y": [12, 22], "centre_pitch": 5, "radius": [15, 25], "radius_pitch": 1}},
    {"name": "切土前", "topography": "切土前地形", "formula": 0, "planned_fs": 1.2,
     "search": {"centre_x": [0, 10], "centre_y": [12, 22], "centre_pitch": 5, "radius": [15, 25], "radius_pitch": 1}},
    {"name": "切土後固定", "topography": "切土後地形", "slip_surface": "すべり面", "formula": 4, "planned_fs": 1.2},
    {"name": "切土前固定", "topography": "切土前地形", "slip_surface": "すべり面", "formula": 4, "planned_fs": 1.2}
  ],
  "slip_surfaces": [{"name": "すべり面", "points": [[-8, 0], [0, -3], [4, -3], [17, 10]]}]
})json";

/// The first page of a PDF as pixels of 1/96 inch, the unit that the report lays out in.
QImage FirstPage(const CString& pdf, const CString& stem) {
    test::Output("pdftoppm", {"-r", "96", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, stem});
    return QImage(ui::ToQString(stem + ".png"));
}

/// Where the frame of the section's plot begins on a page: the top left corner of the first dark grey rectangle of the
/// plot's size, whose sides are unbroken.
std::optional<QPoint> PlotCorner(const QImage& page, CSize plot) {
    const int width = static_cast<int>(plot.cx);
    const int height = static_cast<int>(plot.cy);
    const auto frame = [&](int x, int y) { return qGray(page.pixel(x, y)) < 160; };
    const auto framed = [&](int left, int top) {
        for (int x = left; x <= left + width; ++x) {
            if (!frame(x, top) || !frame(x, top + height)) {
                return false;
            }
        }
        for (int y = top; y <= top + height; ++y) {
            if (!frame(left, y) || !frame(left + width, y)) {
                return false;
            }
        }
        return true;
    };
    for (int y = 0; y + height < page.height(); ++y) {
        for (int x = 0; x + width < page.width(); ++x) {
            if (frame(x, y) && framed(x, y)) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

/// The top-down check of the cut above: the steps at a pitch of 5 m, with the anchors marked as the cut reaches them.
class HostTopDown : public HostWindow {
protected:
    HostTopDown() {
        ReplaceFile(folder.Path("cut.json"), kCutSection);
        window.Open(folder.Path("cut.json"));
        test::Settle();
        for (int mode : {19, 20, 21}) {
            test::LayWedgeAnchors(
                WorkflowDriver(window.GetDocument()->Hub(), static_cast<CountermeasureKind>(mode)).data);
        }
    }

    /// Opens the check on a case, with the case before the cut on the same kind of surface chosen and the steps laid
    /// out.
    test::Window OpenCheck(const char* caseName, bool fixed = false) {
        for (int row = 0; row < Cases().topLevelItemCount(); ++row) {
            if (Cases().topLevelItem(row)->text(0).toStdString() == caseName) {
                Cases().setCurrentItem(Cases().topLevelItem(row));
            }
        }
        test::Settle();
        if (fixed) {
            // A case on its slip surface picks its stored result first.
            test::ExpectPicker();
        }
        Command("アンカー照査（オプション）");
        test::Window panel = test::FindWindow(test::kPanel);
        panel.Click("切土前地形");
        {
            test::Window choice = test::FindWindow("切土前地形ケースの選択");
            test::SheetDriver cases(choice, "ケース名");
            for (int row = 1; row <= cases.RowCount(); ++row) {
                if (cases.Text("ケース名", row) == (fixed ? "切土前固定" : "切土前")) {
                    cases.Click(1, row);
                }
            }
            choice.Click("OK");
        }
        panel.Click({"照査", 1});
        test::Window check = test::FindWindow("逆巻き施工による照査");
        check.Click("掘削標高の設定");
        test::Window excavation = test::FindWindow("掘削標高の設定");
        test::ExpectDialog("等ピッチで代入", [](test::Window& pitch) {
            pitch.Type("掘削標高のピッチ", 5.0);
            pitch.Click("代入");
        });
        excavation.Click("等ピッチで代入");
        excavation.Click("●印 全設置");
        excavation.Click("OK");
        return check;
    }
};

TEST_F(HostTopDown, PrintsTheGroundTheAnchorsAndTheFsOfTheChosenStep) {
    test::Window check = OpenCheck("切土後");
    test::Window panel = test::FindWindow(test::kPanel);
    check.Type("計画安全率 p.Fs =", 1.2);
    check.Click("計算開始");
    test::SheetDriver sheet(check, "最小安全率");
    ASSERT_EQ(sheet.RowCount(), 6);
    // The fourth row stands dug to 5 m with the two upper anchors installed.
    sheet.Click("掘削標高(m)", 4);
    ASSERT_EQ(sheet.Text("掘削標高(m)", 4), "5.000");
    const CString fs = sheet.Text("最小安全率", 4);
    test::ExpectFileDialog(folder.Path("step.pdf"));
    check.Click("印刷");
    // Dug to 5 m, the ground stands on the face before the cut below that level, x > y - 5, and on the face of the
    // plan above it, x > y. So (1, 3) is still soil, though the plan has it dug away, and (4, 6) is dug out, though the
    // ground before the cut held it. The view shows so after the print as before it.
    const QRgb soil = ui::ToQColor(window.GetDocument()->Conditions().GetStratumProp(0).color).rgb();
    const QRgb air = qRgb(255, 255, 255);
    const QImage shown = View().grab().toImage();
    const auto shownAt = [&](CDPoint at) {
        const CPoint device = View().ViewInfo().ToDevice(at);
        return shown.pixel(static_cast<int>(device.x), static_cast<int>(device.y));
    };
    EXPECT_EQ(shownAt({1, 3}), soil);
    EXPECT_EQ(shownAt({4, 6}), air);
    check.Click("閉じる");
    panel.Click("閉じる");

    // The row, and the anchors with Po = T / a = 300 kN / 2.5 m each.
    const CString pdf = PdfText(folder.Path("step.pdf"));
    EXPECT_THAT(pdf, AllOf(HasSubstr("施工段階"), HasSubstr(fs), HasSubstr("アンカー詳細"), HasSubstr("120.00")));
    const QImage page = FirstPage(folder.Path("step.pdf"), folder.Path("step"));
    ASSERT_FALSE(page.isNull());
    const CSize figure{Report::kPageWidth, 380};
    const ViewInf view = FitSection(window.GetDocument()->Conditions(), figure);
    const std::optional<QPoint> corner = PlotCorner(page, view.GetArea().Size());
    ASSERT_TRUE(corner);
    const auto pixel = [&](CDPoint at) {
        const CPoint device = view.ToDevice(at);
        const CRect& plot = view.GetArea();
        return page.pixel(corner->x() + static_cast<int>(device.x - plot.left),
                          corner->y() + static_cast<int>(device.y - plot.top));
    };
    EXPECT_EQ(pixel({1, 3}), soil);
    EXPECT_EQ(pixel({4, 6}), air);
}

// On the slip surface the printed anchors are those of the row, on the ground of its step. The anchors cross the
// surface where it rises at α = 45°, so β = 45° + 20° = 65°, and each carries Po = 300 kN / 2.5 m = 120 kN/m. The
// method's nα = mα = cosα + sinα·tan30° / Fs at the row's Fs, so Ps = Po·sinβ·tanφ / mα with the anchors' tanφ = 0.5.
TEST_F(HostTopDown, PrintsTheAnchorsOfAStepOnTheSlipSurfaceOnTheGroundOfTheStep) {
    test::Window check = OpenCheck("切土後固定", true);
    test::Window panel = test::FindWindow(test::kPanel);
    check.Type("計画安全率 p.Fs =", 1.2);
    check.Click("計算開始");
    test::SheetDriver sheet(check, "安全率Fs");
    ASSERT_EQ(sheet.RowCount(), 6);
    sheet.Click("掘削標高(m)", 4);
    ASSERT_EQ(sheet.Text("掘削標高(m)", 4), "5.000");
    // The row's Fs, to more places than the sheet shows it.
    const CAnchorDriver& topDown = WorkflowDriver(window.GetDocument()->Hub(), CountermeasureKind::ThirdAnchorDriver);
    ASSERT_EQ(topDown.GetResults().size(), 6u);
    const double fs = topDown.GetResults()[3].normal.fs;
    ASSERT_EQ(sheet.Text("安全率Fs", 4), FormatFixed(fs, 4));
    test::ExpectFileDialog(folder.Path("step.pdf"));
    check.Click("印刷");
    check.Click("閉じる");
    panel.Click("閉じる");

    const CString pdf = PdfText(folder.Path("step.pdf"));
    const double alpha = std::numbers::pi / 4;
    const double beta = 65 * std::numbers::pi / 180;
    const double ma = std::cos(alpha) + std::sin(alpha) * std::tan(std::numbers::pi / 6) / fs;
    const double ps = 120 * std::sin(beta) * 0.5 / ma;
    const double ph = 120 * std::cos(beta);
    EXPECT_THAT(pdf, AllOf(HasSubstr("45.00"), HasSubstr("65.00"), HasSubstr(FormatFixed(ph, 2)),
                           HasSubstr(FormatFixed(ps, 2)), HasSubstr(FormatFixed(ma, 4))));
    // The totals are those of the two anchors installed at the step.
    EXPECT_THAT(pdf, AllOf(HasSubstr(FormatFixed(2 * ph, 2)), HasSubstr(FormatFixed(2 * ps, 2))));
}

TEST_F(HostAnchorWorkflow, TheSectionStaysInSightAboveTheWidePlacementStepOnASmallScreen) {
    QScreen* small = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        small = screen->name() == "1366x768" ? screen : small;
    }
    ASSERT_NE(small, nullptr);
    const QRect room = small->availableGeometry();
    window.setScreen(small);
    window.setGeometry(room.left(), room.top(), 1200, 700);
    test::Settle();
    const auto plot = [&] {
        const CRect area = View().ViewInfo().GetArea();
        return QRect(area.left, area.top, area.Width(), area.Height()).translated(View().mapToGlobal(QPoint()));
    };
    test::Window panel = OpenPanel();
    panel.Click("アンカー配置");
    const QRect step = test::FindWindow("アンカー配置").Wnd().Widget().frameGeometry();
    // The step spans the view's width and leaves it less than its least height above.
    ASSERT_LT(step.left(), View().mapToGlobal(QPoint()).x() + 320);
    EXPECT_FALSE(plot().intersects(step));
    EXPECT_GT(plot().height(), 40);
    test::FindWindow("アンカー配置").Click("ｷｬﾝｾﾙ");
    panel.Click("閉じる");
}

// On a whole small screen the panel stands over the right of the view, beside the wide placement step: the section is
// drawn clear of both, not in the strip that the panel hides.
TEST_F(HostAnchorWorkflow, ThePlacementStepDrawsTheSectionClearOfItsPanel) {
    QScreen* small = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        small = screen->name() == "1366x768" ? screen : small;
    }
    ASSERT_NE(small, nullptr);
    const QRect room = small->availableGeometry();
    window.setScreen(small);
    window.setGeometry(room);
    test::Settle();
    const auto plot = [&] {
        const CRect area = View().ViewInfo().GetArea();
        return QRect(area.left, area.top, area.Width(), area.Height()).translated(View().mapToGlobal(QPoint()));
    };
    test::Window panel = OpenPanel();
    panel.Click("アンカー配置");
    test::Settle();
    const QRect cover = panel.Wnd().Widget().frameGeometry();
    // As a window manager keeps the tall step on the screen: a strip of 130 pixels above it.
    QWidget& placement = test::FindWindow("アンカー配置").Wnd().Widget();
    placement.move(placement.x(), View().mapToGlobal(QPoint()).y() + 130);
    test::Settle();
    const QRect step = placement.frameGeometry();
    ASSERT_TRUE(cover.intersects(QRect(View().mapToGlobal(QPoint()), View().size())));
    EXPECT_FALSE(plot().intersects(step));
    EXPECT_FALSE(plot().intersects(cover));
    EXPECT_GT(plot().height(), 40);
    test::FindWindow("アンカー配置").Click("ｷｬﾝｾﾙ");
    panel.Click("閉じる");
}
