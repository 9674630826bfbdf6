#include "platform/cad/dxf_save.h"

#include <cmath>

#include <gmock/gmock.h>

#include "platform/base/errors.h"
#include "platform/base/not_set.h"
#include "support/dxf_audit.h"
#include "support/paths.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

auto At(double x, double y) {
    return FieldsAre(DoubleNear(x, 1e-6), DoubleNear(y, 1e-6));
}

TEST(DxfSave, AnIndependentReaderFindsWhatWasWritten) {
    const std::vector<cad::Point> points{{0, 0}, {10.123456, 0}, {10, -5}};
    CDxfSave dxf;
    EXPECT_TRUE(dxf.WritePolyline(points));
    // The second bytes of these two characters are a backslash and a vertical bar.
    EXPECT_TRUE(dxf.WriteText({{3, 4}, "地表のポ 12.5m", 1.5, {ui::HAlign::Right, ui::VAlign::Top}}));
    EXPECT_TRUE(dxf.WriteText({{3, 6}, "切土開始位置"}));
    dxf.SetLayer(cad::Layer::SlipSurface);
    dxf.SetLineStyle(cad::LineStyle::Dot);
    EXPECT_TRUE(dxf.WriteArc({5, 10}, 2, 180, 360));
    dxf.SetLayer(cad::Layer::Strata);
    dxf.SetLineStyle(cad::LineStyle::DashDot);
    EXPECT_TRUE(dxf.WritePolygon(points));
    EXPECT_TRUE(dxf.WriteCircle({1, 2}, 3));
    EXPECT_TRUE(dxf.WriteLine({-1, -2}, {7, 8}));

    const auto vertices = ElementsAre(At(0, 0), At(10.123456, 0), At(10, -5));
    using enum cad::Layer;
    // Texts are drawn in the Japanese TrueType font that the program installs, without a big font.
    const std::string font = "ipaexg.ttf";
    const test::DxfDrawing drawing = test::AuditDxf(dxf);
    EXPECT_THAT(
        drawing.entities,
        ElementsAre(
            FieldsAre("POLYLINE", Ground, "CONTINUOUS", vertices, 0, "", "", ""),
            FieldsAre("TEXT", Ground, "CONTINUOUS", ElementsAre(At(3, 4)), 1.5, "TOP_RIGHT", "地表のポ 12.5m", font),
            FieldsAre("TEXT", Ground, "CONTINUOUS", ElementsAre(At(3, 6)), 2, "BOTTOM_LEFT", "切土開始位置", font),
            FieldsAre("ARC", SlipSurface, "DOT", ElementsAre(At(3, 10), At(5, 8), At(7, 10)), 2, "", "", ""),
            FieldsAre("POLYLINE", Strata, "DASHDOT", vertices, 0, "CLOSED", "", ""),
            FieldsAre("CIRCLE", Strata, "DASHDOT", ElementsAre(At(1, 2)), 3, "", "", ""),
            FieldsAre("LINE", Strata, "DASHDOT", ElementsAre(At(-1, -2), At(7, 8)), 0, "", "", "")));
    // The layers are named by what they hold, as a user reads them in a CAD program.
    EXPECT_THAT(drawing.layers, testing::IsSupersetOf({"地形", "地層", "水位", "すべり面", "荷重", "ボーリング",
                                                       "補強材", "円弧探索", "グラフ", "凡例"}));
}

TEST(DxfSave, RefusesWhatTheFileCannotHoldAndAddsNothing) {
    CDxfSave dxf;
    EXPECT_FALSE(dxf.WriteLine({0, 0}, {kNotSet, 1}));
    EXPECT_FALSE(dxf.WritePolyline(std::vector<cad::Point>{{0, 0}}));
    EXPECT_FALSE(dxf.WritePolygon(std::vector<cad::Point>{{0, 0}, {1, 1}, {NAN, 2}}));
    EXPECT_FALSE(dxf.WriteCircle({0, 0}, 0));
    EXPECT_FALSE(dxf.WriteArc({0, 0}, 1, 0, kNotSet));
    EXPECT_FALSE(dxf.WriteText({{0, 0}, "한"}));
    EXPECT_FALSE(dxf.WriteText({{0, 0}, "a\n0\nEOF"}));
    EXPECT_EQ(dxf.GetContents(), CDxfSave().GetContents());
}

TEST(DxfSave, ReportsAFileThatCannotBeWritten) {
    const test::TempFolder folder;
    EXPECT_THROW(CDxfSave().Save(folder.Path("missing/drawing.dxf")), FileError);
}

}  // namespace
