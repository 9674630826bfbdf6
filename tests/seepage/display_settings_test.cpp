/*
 * Checks the settings of the result graph and of the result view, from the dialogs that edit them
 * to the pixels they lead to. Graph settings pass through Tidied, directly or by the OK of the
 * dialog, and ZepFsAxis then decides whether the given axis can be used. The drawing tests build a
 * small mesh with made-up results by hand, so no analysis runs, and draw it into an image at 20
 * pixels to a metre. They count pixels of exact colours, so a changed pen or contour colour breaks
 * them even where the shapes are right.
 */
#include <gtest/gtest.h>

#include "platform/input/shapes/water_level.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/image.h"
#include "seepage/calculation/graph_set_dlg.h"
#include "seepage/calculation/rain_graph.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/results/disp_set_dlg.h"
#include "support/driver.h"

namespace test {
namespace {

constexpr const char* kGraphSettings = "グラフ描画設定";
constexpr const char* kDisplaySettings = "画面表示設定";

TEST(ZepGraphSetDlg, FsEndsAreSwappedAndEveryValueIsRoundedAndKeptWithinItsRange) {
    DrawZepseSet settings;
    settings.fsMin = 2.0;
    settings.fsMax = 1.0;
    // The time axis ends at 100000 at most and its pitch keeps one decimal, so 12.34 becomes 12.3;
    // the pitch of the safety factor keeps three, so 0.12345 becomes 0.123.
    settings.timeMax = 123456.0;
    settings.timePitch = 12.34;
    settings.rainPitch = kNotSet;
    settings.fsPitch = 0.12345;
    const DrawZepseSet tidied = CZepGraphSetDlg::Tidied(settings);
    EXPECT_EQ(tidied.fsMin, 1.0);
    EXPECT_EQ(tidied.fsMax, 2.0);
    EXPECT_EQ(tidied.timeMax, 100000.0);
    EXPECT_DOUBLE_EQ(tidied.timePitch, 12.3);
    EXPECT_EQ(tidied.rainPitch, 0.0) << "an empty pitch is no pitch";
    EXPECT_DOUBLE_EQ(tidied.fsPitch, 0.123);

    settings = {};
    // The ends are in order here, so only the limits act: -1 rises to 0 and 1500 falls to 1000.
    settings.fsMin = -1.0;
    settings.fsMax = 1500.0;
    const DrawZepseSet clamped = CZepGraphSetDlg::Tidied(settings);
    EXPECT_EQ(clamped.fsMin, 0.0);
    EXPECT_EQ(clamped.fsMax, 1000.0);
}

TEST(ZepGraphSetDlg, TheGivenEndsAreTypedOnlyInTheirModeAndOkStoresThemTidied) {
    DrawZepseSet settings;
    CZepGraphSetDlg dialog;
    // The second argument gives the unit of the time axis: 2 shows hours.
    dialog.SetData(settings, 2);
    ExpectDialog(kGraphSettings, [](Window& window) {
        // The groups are named because captions such as 最大値 and 最小値 occur in more than one axis.
        EXPECT_EQ(window.In("時間軸").Texts().back(), "(hour)");
        EXPECT_FALSE(window.In("安全率軸").IsEnabled("最小値"));
        // The fields of an axis open only after its mode is chosen, so this click has to come
        // before the typing.
        window.In("安全率軸").Click("最大・最小値とピッチ設定");
        EXPECT_TRUE(window.In("安全率軸").IsEnabled("最小値"));
        // Ends typed in reverse and a time of 200000 below show that OK stores the tidied values,
        // not the typed ones.
        window.In("安全率軸").Type("最大値", "1.0");
        window.In("安全率軸").Type("最小値", "2.0");
        window.In("安全率軸").Type("ピッチ", "0.25");
        EXPECT_FALSE(window.In("時間軸").IsEnabled("最大値"));
        window.In("時間軸").Click("最大値とピッチを設定");
        window.In("時間軸").Type("最大値", "200000");
        window.Click("折れ線を塗りつぶす");
        // The box starts ticked, so this click turns the rain values off. The values of the safety
        // factor are not touched and stay on.
        window.In("降雨量軸").Click("値を表示する");
        window.Click("OK");
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const DrawZepseSet& stored = dialog.GetData();
    EXPECT_EQ(stored.fsMode, 1);
    EXPECT_EQ(stored.fsMin, 1.0);
    EXPECT_EQ(stored.fsMax, 2.0);
    EXPECT_EQ(stored.fsPitch, 0.25);
    EXPECT_EQ(stored.timeMode, 1);
    EXPECT_EQ(stored.timeMax, 100000.0);
    EXPECT_EQ(stored.rainMode, 0);
    EXPECT_EQ(stored.fillFs, 1);
    EXPECT_EQ(stored.showRainValues, 0);
    EXPECT_EQ(stored.showFsValues, 1);
}

TEST(ZepGraphSetDlg, AnFsAxisIsGivenOnlyInItsModeAndWithAPositivePitchAndAnOpenRange) {
    DrawZepseSet settings;
    // Usable ends are set while the mode is still 0: the axis must ignore them and fit the data
    // from 1.12 to 1.37.
    settings.fsMin = 1.0;
    settings.fsMax = 2.0;
    settings.fsPitch = 0.25;
    const ChartAxis automatic = ZepFsAxis(settings, 1.12, 1.37);
    EXPECT_LE(automatic.min, 1.12);
    EXPECT_GE(automatic.max, 1.37);
    EXPECT_LT(automatic.max, 2.0) << "mode 0 fits the data";

    settings.fsMode = 1;
    const ChartAxis given = ZepFsAxis(settings, 1.12, 1.37);
    EXPECT_EQ(given.min, 1.0);
    EXPECT_EQ(given.max, 2.0);
    EXPECT_EQ(given.pitch, 0.25);

    // A pitch of 0, a range of no length and a set of nothing but zeros cannot make an axis. Mode
    // 1 then falls back to the same axis as mode 0, with a positive pitch.
    for (const auto& [least, most, pitch] : {std::tuple{1.0, 2.0, 0.0}, {1.0, 1.0, 0.25}, {0.0, 0.0, 0.0}}) {
        settings.fsMin = least;
        settings.fsMax = most;
        settings.fsPitch = pitch;
        const ChartAxis fitted = ZepFsAxis(settings, 1.12, 1.37);
        EXPECT_EQ(fitted.min, automatic.min) << least << " " << most << " " << pitch;
        EXPECT_EQ(fitted.max, automatic.max);
        EXPECT_GT(fitted.pitch, 0.0);
    }
}

/// Two triangles over a square of 10 m, the total head falling from left to right, the water flowing that way.
CSeepageKindData Square() {
    CSeepageKindData data;
    CZepseDriver& driver = data.driver;
    driver.meshNodes = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // After the leading value come node indices from 0. The diagonal from node 0 to node 2 makes
    // element 0 the lower triangle and element 1 the upper one.
    driver.meshElements = {{1, 0, 1, 2}, {1, 0, 2, 3}};
    CZepseRecord record;
    record.totalHead = {10.0, 0.0, 0.0, 10.0};
    // The total head less the height of the node: node 2 stands at 10 m with a total head of 0,
    // hence -10.
    record.pressureHead = {10.0, 0.0, -10.0, 0.0};
    record.nodeFlow = {1.0, 0.0, 0.0, 1.0};
    record.velocityX = {1e-5, 1e-5};
    record.velocityY = {0.0, 0.0};
    driver.results = {record};
    // Selects the record above; the layers are drawn from the current result.
    driver.currentResult = 0;
    return data;
}

TEST(SeepageLayers, EachLayerIsDrawnOnlyWhileItsSwitchIsOn) {
    const ViewInf view({-2, 12, -2, 12}, {0, 0, 280, 280});
    // Clears all switches before setting one and draws on a new image, so a colour found can come
    // only from the layer asked for.
    const auto picture = [&view](CSeepageKindData& data, ZepLayer layer) {
        data.drawSet.layers.fill(0);
        data.drawSet.layers[static_cast<size_t>(layer)] = 1;
        ui::Image image(280, 280);
        data.Draw(image.GetDC(), view);
        return image;
    };
    CSeepageKindData data = Square();
    // The first three colours serve the total head, from the largest value to the smallest, and
    // the next three the pressure head. All six differ, so a contour tells which set it was drawn
    // with.
    data.drawSet.contourColors = {RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(0, 0, 255),
                                  RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 0)};
    const auto count = [&](ZepLayer layer, COLORREF color) { return picture(data, layer).CountPixels(color); };
    // The total head of 5 m crosses the middle of the square: from the lowest colour to the middle one.
    EXPECT_GT(count(ZepLayer::TotalHead, RGB(0, 255, 0)), 0);
    // Green is the middle colour of the total head and must not appear here; the pressure head has
    // cyan in its place.
    EXPECT_EQ(count(ZepLayer::PressureHead, RGB(0, 255, 0)), 0);
    EXPECT_GT(count(ZepLayer::PressureHead, RGB(0, 255, 255)), 0);
    EXPECT_GT(count(ZepLayer::Velocity, RGB(0, 0, 200)), 0);
    EXPECT_EQ(count(ZepLayer::Mesh, RGB(0, 0, 200)), 0);
    EXPECT_GT(count(ZepLayer::Mesh, RGB(140, 140, 140)), 0);
    // The gradation fills the whole square. The upper element has a mean head of 20/3 m, two thirds of the way from 0
    // to 10 m: a third of the way from the middle colour to the largest. The lower one's 10/3 m lies two thirds of
    // the way from the smallest colour to the middle one.
    const ui::Image filled = picture(data, ZepLayer::Gradation);
    // (1, 8) lies above the diagonal, in the element with heads 10, 0 and 10; (8, 1) lies below
    // it, with 10, 0 and 0.
    const CPoint upper = view.ToDevice({1.0, 8.0}), lower = view.ToDevice({8.0, 1.0});
    // A third of the way from green to red is 255 / 3 = 85 of red and 170 of green. The lower
    // element mixes blue and green in the same way, with 170 of green and 85 of blue.
    EXPECT_EQ(filled.GetPixel(upper.x, upper.y), RGB(85, 170, 0));
    EXPECT_EQ(filled.GetPixel(lower.x, lower.y), RGB(0, 170, 85));
    // Kept 1 m inside the square so that its border does not count. Device y grows downwards, so
    // (1, 9) is the top left corner.
    const CRect inside(view.ToDevice({1, 9}).x, view.ToDevice({1, 9}).y, view.ToDevice({9, 1}).x,
                       view.ToDevice({9, 1}).y);
    EXPECT_EQ(filled.CountPixels(kWhite, inside), 0);

    data.drawSet.layers.fill(0);
    ui::Image none(280, 280);
    data.Draw(none.GetDC(), view);
    EXPECT_TRUE(none.GetInkBounds().IsRectEmpty()) << "no layer, nothing of the result";
}

/// Numbers of 6 pixels a digit and 10 high.
CSize Digits(const CString& text) {
    return {6.0 * static_cast<double>(text.size()), 10.0};
}

/// `cells` by `cells` squares over 10 m, each of two triangles.
CZepseDriver Grid(int cells) {
    CZepseDriver driver;
    const double side = 10.0 / cells;
    for (int j = 0; j <= cells; ++j) {
        // One node more than cells on each side, numbered row by row from the bottom: Grid(50) has
        // 51 × 51 = 2601 nodes.
        for (int i = 0; i <= cells; ++i) {
            driver.meshNodes.push_back({i * side, j * side});
        }
    }
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            // Corners of a cell counter-clockwise from the lower left. A row holds cells + 1
            // nodes, so the node above a is a + cells + 1. For Grid(1): a = 0, b = 1, c = 3, d =
            // 2.
            const int a = j * (cells + 1) + i, b = a + 1, c = a + cells + 2, d = a + cells + 1;
            driver.meshElements.push_back({1, a, b, c});
            driver.meshElements.push_back({1, a, c, d});
        }
    }
    return driver;
}

TEST(SeepageLayers, ANumberStandsOnlyWhereItFitsAndOverNoOther) {
    const ViewInf view({-2, 12, -2, 12}, {0, 0, 280, 280});
    // 20 pixels to a metre: the two triangles of the square hold their numbers, and the four corners theirs.
    const std::vector<MeshNumber> coarse = PlaceMeshNumbers(Grid(1), view, true, true, Digits);
    // The two elements come first and the four nodes after them, so entry 0 is element 1 and entry
    // 5 is node 4.
    ASSERT_EQ(coarse.size(), 6u);
    EXPECT_EQ(coarse[0].text, "1");
    EXPECT_TRUE(coarse[0].element);
    EXPECT_EQ(coarse[5].text, "4");

    // Squares of 4 pixels hold no number of an element, and the nodes' numbers crowd one another out.
    const CZepseDriver fine = Grid(50);
    const std::vector<MeshNumber> crowded = PlaceMeshNumbers(fine, view, true, true, Digits);
    // Some numbers must survive the crowding, but fewer than 2601 / 4 = 650 of them.
    EXPECT_GT(crowded.size(), 10u);
    EXPECT_LT(crowded.size(), fine.meshNodes.size() / 4);
    for (size_t i = 0; i < crowded.size(); ++i) {
        EXPECT_FALSE(crowded[i].element) << crowded[i].text;
        for (size_t k = 0; k < i; ++k) {
            const CRect& a = crowded[i].box;
            const CRect& b = crowded[k].box;
            // Boxes that only share an edge do not count as overlapping. Comparing with the
            // earlier entries alone still covers each pair once.
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                << crowded[i].text << " over " << crowded[k].text;
        }
    }
}

TEST(SeepageLayers, TheViewMarksTheNodeAndTheElementThatTheFemTablesSelect) {
    const ViewInf view({-2, 12, -2, 12}, {0, 0, 280, 280});
    CSeepageKindData data = Square();
    // With the layers off, red can come only from the marks of the selection; the count of 0 below
    // confirms it.
    data.drawSet.layers.fill(0);
    const auto red = [&] {
        ui::Image image(280, 280);
        data.Draw(image.GetDC(), view);
        return image.CountPixels(kRed);
    };
    EXPECT_EQ(red(), 0);
    // Counts from 0, like selectedNode: element 1 is the upper triangle.
    data.driver.selectedElement = 1;
    const int element = red();
    EXPECT_GT(element, 100) << "the upper triangle outlined";
    data.driver.selectedNode = 3;
    // Node 3 is a corner of the outlined triangle, so its mark has to reach beyond the outline to
    // add red pixels.
    EXPECT_GT(red(), element) << "and node 3 marked";
}

TEST(SeepageLayers, TheWaterLineOfTheCurrentTimeAndItsAdoptedCircleAreDrawnOverTheLayers) {
    const ViewInf view({-2, 12, -2, 12}, {0, 0, 280, 280});
    CSeepageKindData data = Square();
    data.drawSet.layers.fill(0);
    CZepseResultSuii result;
    result.waterLine = CSpWaterLevel({{0.0, 5.0}, {10.0, 5.0}});
    CRepMesh mesh;
    CRepMeshPoint circle;
    // The ends are where the circle meets the water line at y = 5: 5 ± √(8² - 5²) = 5 ± 6.245.
    circle.circle = {.centreX = 5.0, .centreY = 10.0, .radius = 8.0, .leftX = -1.245, .rightX = 11.245};
    // The factor agrees with its parts: 130 / 100 = 1.3.
    circle.values[0] = {.fs = 1.3, .pr = 0.0, .resisting = 130.0, .driving = 100.0};
    mesh.circles = {circle};
    CRepeateKey key;
    key.extras.perCentre = PerCentreChoice::All;
    result.SetSearch(std::move(mesh), std::nullopt, key, false);
    data.driver.stability.emplace_back(std::move(result));
    // Two different layers in turn, since the line and the circle must not depend on which one is
    // shown.
    for (const int layer : {0, 3}) {
        data.drawSet.layers.fill(0);
        data.drawSet.layers[static_cast<size_t>(layer)] = 1;
        ui::Image image(280, 280);
        data.Draw(image.GetDC(), view);
        const CPoint left = view.ToDevice({2.0, 5.0}), right = view.ToDevice({8.0, 5.0});
        // A strip 6 m or 120 pixels long and a few pixels high around the line. Half its length in
        // the colour is enough, so other drawing may cross it.
        EXPECT_GT(image.CountPixels(RGB(0, 90, 255), {left.x, left.y - 2, right.x, left.y + 2}), 60) << layer;
        // The lowest point of the circle, at (5, 2), dashed in blue.
        const CPoint bottom = view.ToDevice({5.0, 2.0});
        EXPECT_GT(image.CountPixels(kBlue, CRect::Around(bottom, 30)), 5) << layer;
    }
}

TEST(ZepDispSetDlg, TheNumbersFollowTheMeshSwitchAndOkStoresTheEightLayers) {
    CSeepageKindData data = Square();
    // Only the mesh is on. The switches for the numbers are free at first and lock when the click
    // below turns the mesh off.
    data.drawSet.layers = {1, 0, 0, 0, 0, 0, 0, 0};
    CZepDispSetDlg dialog(data, nullptr);
    ExpectDialog(kDisplaySettings, [](Window& window) {
        EXPECT_TRUE(window.IsEnabled("要素No"));
        EXPECT_FALSE(window.IsEnabled("結果表示条件")) << "one slip surface has no filter";
        EXPECT_FALSE(window.IsEnabled("作図設定"));
        window.Click("メッシュ図");
        EXPECT_FALSE(window.IsEnabled("要素No"));
        EXPECT_FALSE(window.IsEnabled("節点No"));
        for (const char* layer :
             {"流速ベクトル", "全水頭　等値線", "圧力水頭　等値線", "流量　等値線", "グラデーション"}) {
            window.Click(layer);
        }
        window.Click("OK");
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Entries 1 and 2 belong to the numbers of elements and nodes, which nobody clicked; the five
    // clicked layers fill entries 3 to 7.
    EXPECT_EQ(data.drawSet.layers, (std::array<int, 8>{0, 0, 0, 1, 1, 1, 1, 1}));

    // The same dialog object runs again on the stored switches, now with the mesh off, so a click
    // that got past Cancel would show as 1.
    ExpectDialog(kDisplaySettings, [](Window& window) {
        window.Click("メッシュ図");
        window.Click("ｷｬﾝｾﾙ");
    });
    dialog.DoModal();
    EXPECT_EQ(data.drawSet.layers[0], 0) << "Cancel keeps them";
}

}  // namespace
}  // namespace test
