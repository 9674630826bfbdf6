#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/methods/calc_base.h"
#include "platform/calc/slices/slice_list.h"

namespace test {
namespace {

constexpr double kExact = 1e-9;

/// Three slices of 2 m whose bases rise toward the head on the right: level, at sin α = 0.6 and at sin α = 0.8.
/// c = 10 kN/m2, tan φ = 0.5; the centres of gravity stand 1, 1.5 and 0.5 m above the bases.
SlidingMass ThreeSlices(Side side) {
    const auto slice = [side](double middleX, double middleY, double sinAlpha, double cosAlpha, double weight,
                              double height, double pore) {
        SliceBody body;
        body.leftX = XOn(side, middleX - 1);
        body.rightX = XOn(side, middleX + 1);
        if (side == Side::Mirrored) {
            std::swap(body.leftX, body.rightX);
        }
        body.baseMiddle = {XOn(side, middleX), middleY};
        body.sinAlpha = sinAlpha;
        body.cosAlpha = cosAlpha;
        body.length = 2 / cosAlpha;
        body.weight = weight;
        body.weightMoment = weight * height;
        body.porePressure = pore;
        body.cohesion = 10;
        body.tanPhi = 0.5;
        return body;
    };
    SlidingMass mass;
    mass.slices = {slice(2, 0, 0, 1, 40, 1, 5), slice(4, 1, 0.6, 0.8, 60, 1.5, 4), slice(6, 3, 0.8, 0.6, 30, 0.5, 0)};
    if (side == Side::Mirrored) {
        std::reverse(mass.slices.begin(), mass.slices.end());
    }
    mass.risesToRight = side == Side::AsWritten;
    return mass;
}

struct Moments {
    double resisting;
    double driving;
};

Moments MomentsAbout(Formula formula, const SlidingMass& mass, Point2D centre, double kh = 0.0) {
    const auto method = MakeMethod(formula);
    EXPECT_TRUE(method->Load(mass, {.quake = kh > 0, .kh = kh, .momentCentre = centre}));
    EXPECT_EQ(method->Solve(1.2, PrForm::AddToResistance).pr, kNotSet);  // a moment is no restraining force
    return {method->TotalResistance(1.0), method->TotalDriving()};
}

class MomentMethod : public testing::TestWithParam<Side> {
protected:
    Point2D On(Point2D point) const { return {XOn(GetParam(), point.x), point.y}; }
    SlidingMass mass = ThreeSlices(GetParam());
};

INSTANTIATE_TEST_SUITE_P(BothSides, MomentMethod, testing::ValuesIn(kBothSides));

// By hand, slice by slice (a, d: the centre's distances; Rt = d·cosα + a·sinα, Rr = a·cosα − d·sinα):
//   about (0, 10): S = 35, 44, 42.333 at Rt = 10, 9.6, 9; W·a − N·Rr = 80 − 80, 240 + 105.6, 180 + 36;
//   about (3, 6):  Rt = 6, 4.6, 4.2; W·a − N·Rr = −40 + 40, 60 + 105.6, 90 + 10.8.
TEST_P(MomentMethod, TakesEachSlicesMomentsAboutTheGivenPoint) {
    const Moments far = MomentsAbout(Formula::Takuchi, mass, On({0, 10}));
    EXPECT_NEAR(far.resisting, 350 + 422.4 + 381, kExact);
    EXPECT_NEAR(far.driving, 345.6 + 216, kExact);
    const Moments near = MomentsAbout(Formula::Takuchi, mass, On({3, 6}));
    EXPECT_NEAR(near.resisting, 210 + 202.4 + 177.8, kExact);
    EXPECT_NEAR(near.driving, 165.6 + 100.8, kExact);

    const auto method = MakeMethod(Formula::Takuchi);
    method->Load(mass, {.momentCentre = On({3, 6})});
    EXPECT_NEAR(method->Solve(0.0, PrForm::AddToResistance).fs, 590.2 / 266.4, kExact);
}

// Formula 11 takes u·b·cosα from N in place of u·l: only the second slice differs, by (10 − 6.4)·0.5 at Rt = 9.6.
TEST_P(MomentMethod, RevisedFormTakesTheBuoyancyInPlaceOfThePressureOnTheBase) {
    const Moments revised = MomentsAbout(Formula::TakuchiReviseUB, mass, On({0, 10}));
    EXPECT_NEAR(revised.resisting, 350 + 439.68 + 381, kExact);
    EXPECT_NEAR(revised.driving, 345.6 + 216, kExact);
}

// Kh = 0.2: N falls by Kh·W·sinα = 0, 7.2, 4.8, which also turns its moment; Kh·W acts at the centre of gravity,
// 9, 7.5 and 6.5 m below the centre: 72, 90 and 39.
TEST_P(MomentMethod, InertiaActsAtTheCentreOfGravityAndLightensTheBase) {
    const Moments shaken = MomentsAbout(Formula::Takuchi, mass, On({0, 10}), 0.2);
    EXPECT_NEAR(shaken.resisting, 350 + 40.4 * 9.6 + (100.0 / 3 + 6.6) * 9, kExact);
    EXPECT_NEAR(shaken.driving, 561.6 + 72 + (90 - 7.2 * 2.2) + (39 - 4.8 * 2), kExact);
}

TEST_P(MomentMethod, WithoutAPointOrAnArcNothingIsSet) {
    const auto method = MakeMethod(Formula::Takuchi);
    ASSERT_TRUE(method->Load(mass, {}));
    EXPECT_EQ(method->Solve(0.0, PrForm::AddToResistance).fs, kNotSet);
}

/// A slope of 10 m at 1 in 1 with a circle through its toe, half of it under water.
class MomentMethodOnACircle : public testing::TestWithParam<Side> {
protected:
    MomentMethodOnACircle() {
        slope.SetCircle({-2, 16}, 17);
        slope.SetWater({{-10, 0}, {5, 5}, {40, 5}});
        slope.SetKh(0.15);
    }
    Slope slope{{{{{-10, 0}, {0, 0}, {10, 10}, {40, 10}, {40, -10}, {-10, -10}}}}, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(BothSides, MomentMethodOnACircle, testing::ValuesIn(kBothSides));

// About the circle's own centre the base normals pass through it: the method is Fellenius's.
TEST_P(MomentMethodOnACircle, AboutTheCentreOfTheArcItIsFellenius) {
    const FsPr fellenius = slope.Calculate(Formula::Fellenius);
    const FsPr moments = slope.Calculate(Formula::Takuchi);
    ASSERT_TRUE(AllSet(fellenius.fs, fellenius.fsSeismic));
    EXPECT_NEAR(moments.fs, fellenius.fs, 1e-9);
    EXPECT_NEAR(moments.fsSeismic, fellenius.fsSeismic, 1e-9);
    EXPECT_EQ(moments.pr, kNotSet);

    const FsPr revised = slope.Calculate(Formula::FelleniusRevise);
    ASSERT_NE(revised.fs, fellenius.fs);
    EXPECT_NEAR(slope.Calculate(Formula::TakuchiReviseUB).fs, revised.fs, 1e-9);
    EXPECT_NEAR(slope.Calculate(Formula::TakuchiReviseUB).fsSeismic, revised.fsSeismic, 1e-9);
}

// About the centre the earthquake adds only Kh·W·(y0 − yg) to MD, yg of each slice's own centroid.
TEST_P(MomentMethodOnACircle, SeismicMomentIsThatOfTheInertiaAtTheCentroids) {
    slope.SetWater({});
    slope.analysisCase.SetSikiSelect(Formula::Takuchi);
    slope.analysisCase.SetQuake(QuakeMode::NormalAndSeismic);
    CSliceList slices;
    ASSERT_EQ(slices.CheckFsCalculatable(slope.list, slope.analysisCase), CalcFault::None);
    CCalcDriver driver;
    driver.CreateCalc(slope.analysisCase);
    driver.SetDataPtr(slope.analysisCase);
    driver.momentCentre = Point2D{XOn(GetParam(), -2), 16};
    const ConditionPair fs = driver.KeisanFsBoth(slices);
    double inertia = 0.0;
    for (const CSlice& slice : slices.GetSlices()) {
        inertia += 0.15 * slice.GetBody().weight * (16 - slice.GetCentroid().y);
    }
    ASSERT_GT(inertia, 0.0);
    EXPECT_NEAR(slices.GetTotalTTe() - slices.GetTotalT(), inertia, 1e-6 * inertia);
    EXPECT_NEAR(fs.normal, slices.GetTotalS() / slices.GetTotalT(), 1e-12);
    EXPECT_NEAR(fs.seismic, slices.GetTotalSe() / slices.GetTotalTTe(), 1e-12);

    // Elsewhere the moments change, and so does Fs.
    driver.momentCentre = Point2D{XOn(GetParam(), 0), 20};
    EXPECT_GT(std::abs(driver.KeisanFsBoth(slices).normal - fs.normal), 1e-3);
}

// The yield coefficient of a method by moments is taken about the same point as its Fs: at Kh = Ky the seismic Fs
// about that point is 1, which the arc's own centre would not give.
TEST_P(MomentMethodOnACircle, YieldCoefficientTakesTheMomentsAboutTheGivenPoint) {
    slope.SetWater({});
    slope.analysisCase.SetSikiSelect(Formula::Takuchi);
    slope.analysisCase.SetQuake(QuakeMode::NormalAndSeismic);
    CSliceList slices;
    ASSERT_EQ(slices.CheckFsCalculatable(slope.list, slope.analysisCase), CalcFault::None);
    const auto fsAbout = [&](Point2D centre, double kh) {
        slope.analysisCase.kh = kh;
        CCalcDriver driver;
        driver.CreateCalc(slope.analysisCase);
        driver.SetDataPtr(slope.analysisCase);
        driver.momentCentre = centre;
        return driver.KeisanFsBoth(slices).seismic;
    };
    const Point2D offArc{XOn(GetParam(), 0), 20};
    CCalcDriver driver;
    driver.CreateCalc(slope.analysisCase);
    driver.SetDataPtr(slope.analysisCase);
    driver.momentCentre = offArc;
    const double ky = driver.KeisanKhReverse(slices);
    ASSERT_GT(ky, 0.0);
    EXPECT_NEAR(fsAbout(offArc, ky), 1.0, 1e-6);
    EXPECT_GT(std::abs(fsAbout(Point2D{XOn(GetParam(), -2), 16}, ky) - 1.0), 1e-3);
}

}  // namespace
}  // namespace test
