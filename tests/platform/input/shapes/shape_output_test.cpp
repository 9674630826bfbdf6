#include "shape_output.h"

#include "platform/cad/dxf_save.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/input/view/view_inf.h"
#include "shape_checks.h"
#include "support/dxf_audit.h"
#include "support/round_trip.h"

namespace test {
namespace {

TEST_F(ShapeOutput, StratumFindsItsSoilAfterLoadingAndKeepsItAlive) {
    CSpTopograph loaded = ground;
    LoadBytes(loaded, StoredBytes(ground));
    EXPECT_EQ(loaded.GetName(), "現況地形");
    EXPECT_EQ(loaded.GetY(7), 20);
    ASSERT_EQ(loaded.GetPolyArray().GetSize(), 1);
    const CSpStratum& stratum = loaded.GetPolyArray().GetAt(0);
    EXPECT_EQ(stratum.GetPropPtr(), nullptr);
    loaded.GetPolyArray().BindProps(props);
    EXPECT_EQ(stratum.GetPropPtr(), props[1].get());

    const auto copy = loaded.Copy();
    props.clear();
    ground = {};
    loaded.GetPolyArray().BindProps(props);
    EXPECT_TRUE(stratum.IsNewGround());
    EXPECT_EQ(dynamic_cast<const CSpTopograph&>(*copy).GetPolyArray().GetAt(0).GetPropPtr()->color, kSoilColor);
}

TEST_F(ShapeOutput, SlipSurfaceKeepsArcsAndStrengthsWhenStored) {
    CSpSlideFace loaded;
    LoadBytes(loaded, StoredBytes(face));
    EXPECT_TRUE(loaded.CompareCoord(face));
    EXPECT_EQ(loaded.GetY(20), 20);
    EXPECT_EQ(loaded.GetStrengthType(0), StrengthType::BackCalculated);
    EXPECT_EQ(loaded.GetStrengthType(1), StrengthType::Specified2);
}

/// Calls `use` for every shape that loads from the stored bytes with one byte changed.
template <class Shape>
void ForEachDamaged(Shape& original, auto use) {
    const std::string bytes = StoredBytes(original);
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (const char value : {'\x07', '\x7F', '\xFF'}) {
            std::string damaged = bytes;
            damaged[i] = value;
            Shape shape;
            try {
                LoadBytes(shape, damaged);
            } catch (const ArchiveError&) {
                continue;
            }
            use(shape);
        }
    }
}

TEST_F(ShapeOutput, DamagedRecordThrowsOrGivesAUsableShape) {
    const CShape higher({{0, 23}, {40, 23}});
    ForEachDamaged(face, [&](const CSpSlideFace& loaded) {
        EXPECT_TRUE(std::isfinite(loaded.GetLength()));
        for (int i = 0; i < loaded.GetSegmentCount(); ++i) {
            EXPECT_THAT(static_cast<int>(loaded.GetStrengthType(i)), testing::AllOf(testing::Ge(0), testing::Le(5)));
        }
        for (const CSlideDrawObj& piece : loaded.CorrectSlideObj(higher)) {
            EXPECT_TRUE(higher.IsOnLine(piece.Left()));
        }
    });
    ForEachDamaged(ground, [&](CSpTopograph& loaded) {
        loaded.GetPolyArray().BindProps(props);
        EXPECT_LT(loaded.GetPolyArray().GetAt(0).GetPropIndex(), 2);
        EXPECT_TRUE(std::isfinite(loaded.GetPolyArray().CreatePlanPolygon(higher).GetArea()));
    });
}

TEST_F(ShapeOutput, CadFileHasClosedStrataAndTrueArcs) {
    CDxfSave dxf;
    EXPECT_TRUE(ground.DXFSaveTopograph(dxf, view));
    dxf.SetLayer(cad::Layer::SlipSurface);
    face.Reverse();
    EXPECT_TRUE(face.DXFSave(dxf, view));
    dxf.SetLayer(cad::Layer::WaterLevel);
    EXPECT_TRUE(water.DXFSave(dxf, view));
    EXPECT_TRUE(CSpWaterLevel().DXFSave(dxf, view));

    const DxfDrawing drawing = AuditDxf(dxf);
    EXPECT_EQ(drawing.OnLayer(cad::Layer::Strata).at(0).form, "CLOSED");
    EXPECT_EQ(drawing.OnLayer(cad::Layer::Ground).at(0).points.size(), 2u);
    EXPECT_EQ(drawing.OnLayer(cad::Layer::WaterLevel).size(), 2u);
    const DxfEntity arc = drawing.OnLayer(cad::Layer::SlipSurface).at(1);
    EXPECT_EQ(arc.type, "ARC");
    EXPECT_EQ(CDPoint(arc.points.at(1).x, arc.points.at(1).y), CDPoint(20, 20));
}

}  // namespace
}  // namespace test
