#include "geotextile/placement/layer_placement.h"

#include <gmock/gmock.h>

#include "platform/input/shapes/shape_array.h"
#include "platform/input/shapes/stratum.h"
#include "platform/reinforcement/anchor_data.h"

namespace test {
namespace {

/// A face of 1:2 from (0, 0) up to (20, 10), three layers from the lower end at 2, 4 and 6 m, each 12 m long.
CAnchorHaitiAreaArray ThreeLayers() {
    CAnchorHaitiAreaArray areas;
    CAnchorHaitiArea area;
    area.slope = {{20, 10}, {0, 0}};
    area.upper = {20, 10};
    area.lower = {0, 0};
    area.count = 3;
    area.firstOffset = 2;
    area.spacing = 2;
    areas.Add(area);
    CAnchor model;
    model.lengthFree = 12;
    geotextile::CreateGeotextData(areas, model, true);
    return areas;
}

TEST(LayerPlacement, LayersRunLevelIntoTheSlopeAndAnEmptiedValueMovesNothing) {
    CAnchorHaitiAreaArray areas = ThreeLayers();
    CAnchorArray layers;
    ASSERT_EQ(areas.GetFullAreaAnchor(layers), 3);
    EXPECT_EQ(layers[1]->head, CDPoint(8, 4));
    EXPECT_EQ(layers[1]->tip, CDPoint(20, 4));
    EXPECT_EQ(layers[1]->spacing, 2.0);

    // A new offset moves the layer along the face; its spacings and the range's first offset follow.
    using geotextile::PositionValue;
    EXPECT_TRUE(geotextile::RemakeGeotextHaiti(areas, *layers[0], PositionValue::Offset, 1.0, true));
    EXPECT_EQ(layers[0]->head, CDPoint(2, 1));
    EXPECT_EQ(areas.GetAt(0)->firstOffset, 1.0);
    EXPECT_EQ(layers[1]->spacing, 3.0);
    // An emptied cell, or a value off the face, leaves the layer where it was instead of computing from -9e32.
    for (const auto& [which, value] : {std::pair{PositionValue::Offset, kNotSet}, std::pair{PositionValue::X, kNotSet},
                                       std::pair{PositionValue::Y, kNotSet}, std::pair{PositionValue::Y, 40.0}}) {
        EXPECT_FALSE(geotextile::RemakeGeotextHaiti(areas, *layers[2], which, value, true));
        EXPECT_EQ(layers[2]->head, CDPoint(12, 6));
        EXPECT_EQ(layers[2]->offset, 6.0);
    }
    // The layers of a slope that rises to the left run to the left.
    geotextile::RemakeGeotextBuild(*layers[2], false);
    EXPECT_EQ(layers[2]->tip, CDPoint(0, 6));
}

TEST(LayerPlacement, TheAutomaticCutRoundsDownToTheUnitAfterASmallAllowance) {
    CShapeArray strata;
    // A boundary at x = 11.7 behind the first layer's point at (4, 2): 7.7 m in.
    strata.Add(CSpStratum(std::vector<CDPoint>{{0, 0}, {11.7, 0}, {11.7, 10}, {20, 10}}));
    strata.Add(CSpStratum(std::vector<CDPoint>{{11.7, 0}, {40, 0}, {40, 10}, {11.7, 10}}));
    CAnchorHaitiAreaArray areas = ThreeLayers();
    CAnchorArray layers;
    areas.GetFullAreaAnchor(layers);
    CAnchor& layer = *layers[0];
    EXPECT_FALSE(geotextile::LiesInOneStratum(layer, strata));
    ASSERT_TRUE(geotextile::AutoCutLength(layer, strata, 0.5));
    EXPECT_DOUBLE_EQ(layer.lengthFree, 7.5);
    // 7.999995 m is within the allowance of 8.0.
    CAnchor nearStep = *layers[0];
    nearStep.head = {3.700005, 1};
    nearStep.tip = {15.7, 1};
    ASSERT_TRUE(geotextile::AutoCutLength(nearStep, strata, 0.5));
    EXPECT_DOUBLE_EQ(nearStep.lengthFree, 8.0);
    // Cut at the boundary, the layer lies in one stratum and the far end on the boundary passes; a layer that
    // crosses none keeps its length.
    geotextile::RemakeGeotextBuild(layer, true);
    layer.lengthFree = 7.7;
    geotextile::RemakeGeotextBuild(layer, true);
    EXPECT_TRUE(geotextile::LiesInOneStratum(layer, strata));
    CAnchor inside = *layers[2];
    inside.lengthFree = 1;
    geotextile::RemakeGeotextBuild(inside, true);
    EXPECT_FALSE(geotextile::AutoCutLength(inside, strata, 0.5));
    EXPECT_EQ(inside.lengthFree, 1.0);
}

TEST(LayerPlacement, TheCheckRefusesWhatTheComputedConditionsNeed) {
    CAnchorData design;
    design.calcMode = 24;
    design.effect = 2;
    CAnchorHaitiArea area;
    CAnchor layer;
    layer.head = {8, 4};
    layer.lengthFree = 12;
    layer.taNormal = 30;
    layer.pullOutFsNormal = 2;
    layer.fillC = 5;
    layer.fillPhi = 30;
    area.anchors.push_back(layer);
    design.areas.Add(area);
    CString message;
    EXPECT_TRUE(design.IsHaitiDataCheckGeotextile(0, &message));
    // The seismic condition needs its own strength and a pull-out Fs above 0.
    EXPECT_FALSE(design.IsHaitiDataCheckGeotextile(1, &message));
    EXPECT_EQ(message, "No.1 のジオテキスタイルの設計引張強さが入力されていません。");
    design.areas.GetAt(0)->anchors[0].taSeismic = 25;
    design.areas.GetAt(0)->anchors[0].pullOutFsSeismic = 0;
    EXPECT_FALSE(design.IsHaitiDataCheckGeotextile(2, &message));
    EXPECT_EQ(message, "No.1 のジオテキスタイルの引抜に対する安全率が入力されていません。");
    design.areas.GetAt(0)->anchors[0].pullOutFsSeismic = 1.2;
    EXPECT_TRUE(design.IsHaitiDataCheckGeotextile(2, &message));
    // Correction factors are needed only while they are used.
    design.areas.GetAt(0)->anchors[0].alpha1 = kNotSet;
    EXPECT_FALSE(design.IsHaitiDataCheckGeotextile(0, &message));
    design.areas.GetAt(0)->anchors[0].correctionOn = 0;
    EXPECT_TRUE(design.IsHaitiDataCheckGeotextile(0, &message));
}

}  // namespace
}  // namespace test
