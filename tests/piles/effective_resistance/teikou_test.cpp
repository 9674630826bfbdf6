/*
 * Checks the effective-resistance calculation and its figures without the dialog, largely against
 * values worked out by hand. Analysis ties a loaded section, one of its cases and a CTeikouData
 * together, and its Calculate can be repeated after a test has changed the case. The two-block
 * section gives a Ru curve of straight lines that crosses its levels at 17.5, 25, 32 and 35 m, and
 * these places return in the zone and band checks. Other tests hand curves, water lines and axis
 * ranges directly to the functions that process them.
 */
#include <gmock/gmock.h>

#include "piles/effective_resistance/graph_scale.h"
#include "piles/effective_resistance/teikou_data.h"
#include "piles/effective_resistance/teikou_figures.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/drawing/image.h"
#include "support/sections.h"

namespace {

using test::Side;
using test::XOn;
using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// Two blocks of clay, 20 kN/m3 and c = 30 kN/m2, behind a vertical face. The lower is 30 m long on a level base, and
/// the upper 12 m long on a base of 15 m that rises by 9 m. Both are 5 m deep throughout.
///
/// T = 1200 * 9/15 = 720 and S = 30 * 45 = 1350, so Fs = 1.875. Ru grows by 30/1.875 = 16 a metre to 480 at x = 30,
/// and then falls by 40 a metre.
constexpr char kTwoBlocks[] = R"({
  "soils": [{"name": "a", "unit_weight": 20, "saturated_unit_weight": 20, "cohesion": 30, "friction_angle": 0}],
  "topographies": [{"name": "g", "strata": [{"soil": "a",
      "polygon": [[-10, -5], [50, -5], [50, 9], [42, 9], [42, 14], [30, 5], [0, 5], [0, 0], [-10, 0]]}]}],
  "water_levels": [{"name": "w", "points": [[-10, 3], [50, 3]]}],
  "slip_surfaces": [{"name": "s", "points": [[0, 0], [30, 0], [42, 9]]}],
  "cases": [{"name": "c", "topography": "g", "slip_surface": "s", "formula": 0, "kh": 0.1}]
})";

/// With it Pr = 720 * p.Fs - 1350 = 400.
constexpr double kPlannedFs = 1750.0 / 720;

/// A case and its calculated effective resistance.
struct Analysis {
    Analysis(test::Section loaded, const char* caseName, double plannedFs)
        : section(std::move(loaded)), analysisCase(section.Case(caseName)) {
        // SetData runs once. Tests later change analysisCase and call only Calculate, so the data
        // has to see the case itself and not a snapshot of it.
        data.SetData(nullptr, section.conditions, analysisCase);
        Calculate(plannedFs);
    }

    // Reruns everything for this planned Fs and returns the data's own result, which the next run
    // overwrites.
    const ResistanceResult& Calculate(double plannedFs) {
        data.plannedFs = plannedFs;
        data.Keisan();
        return data.GetResult();
    }

    // Declared before analysisCase, because members are initialised in this order and the
    // reference is taken from the section already in place.
    test::Section section;
    CCase& analysisCase;
    CTeikouData data;
};

// The braces build the Analysis directly in the caller's variable, without a copy or move, so
// analysisCase goes on referring to the case of the section beside it.
Analysis TwoBlocks(Side side = Side::AsWritten) {
    return {test::LoadSection(kTwoBlocks, side), "c", kPlannedFs};
}

// The margin is absolute and serves metres and kN/m alike; it covers rounding only.
auto Near(double value) {
    return DoubleNear(value, 1e-6);
}

TEST(TeikouData, GivesTheHandCalculatedCurveCrossingsAndZonesOfTwoBlocks) {
    for (const Side side : test::kBothSides) {
        const Analysis blocks = TwoBlocks(side);
        const ResistanceResult& result = blocks.data.GetResult();
        // Expects a force with the left and right x at which the curve reaches it. Mirroring swaps
        // the two, hence the min and max.
        const auto level = [side](double force, double a, double b) {
            return FieldsAre(Near(force), Near(std::min(XOn(side, a), XOn(side, b))),
                             Near(std::max(XOn(side, a), XOn(side, b))));
        };
        EXPECT_THAT(result.fs, Near(1.875));
        EXPECT_THAT(result.curve.GetRangeY(), FieldsAre(0, Near(480)));
        // Ru climbs by 16 a metre, so 400 is reached at 25, and falls by 40 a metre from 480 at
        // 30, so it is back at 400 at 32. The same sums for 0.7 * 400 = 280 give 17.5 and 35.
        EXPECT_THAT(result.pr, level(400, 25, 32));
        EXPECT_THAT(result.reducedPr, level(280, 17.5, 35));

        // The crossings together with both ends of the curve, where Ru is 0. The data lists them
        // from right to left, which is head first as written and toe first when mirrored, hence
        // the index 5 - i below.
        const CDPoint fromHead[] = {{42, 0}, {35, 280}, {32, 400}, {25, 400}, {17.5, 280}, {0, 0}};
        ASSERT_EQ(blocks.data.GetCrossSize(), 6);
        std::vector<PileZone> zones;
        for (int i = 0; i < 6; ++i) {
            const CDPoint expected = fromHead[side == Side::AsWritten ? i : 5 - i];
            EXPECT_EQ(blocks.data.GetCrossPoint(i), CDPoint(XOn(side, expected.x), expected.y));
            zones.push_back(result.GetAreaCode(blocks.data.GetCrossPoint(i).x, blocks.data.GetCrossPoint(i + 1).x));
        }
        using enum PileZone;
        // Ru above Pr gives WedgeOrShear, between 0.7 Pr and Pr ConditionalWedge, and below that
        // Restraining. The stretches between the points are symmetric in kind, so one list serves
        // both sides.
        EXPECT_THAT(zones, ElementsAre(Restraining, ConditionalWedge, WedgeOrShear, ConditionalWedge, Restraining,
                                       Restraining));
    }
}

TEST(TeikouData, CalculatesTheChosenConditionAndLeavesTheCasesSwitchAlone) {
    Analysis blocks = TwoBlocks();
    blocks.data.seismic = true;
    // Te = 0.1 * (3000 + 1200 * 12/15) = 396, of which 10 a metre act on the lower block.
    const double fs = 1350.0 / (720 + 396);
    // Fs is 1350 / 1116, about 1.21, and Pr = 1450.8 - 1350 = 100.8. At x = 30 the resistance is
    // 30 * (24.8 - 10) = 444, less than the 480 of the normal condition.
    const ResistanceResult& result = blocks.Calculate(1.3);
    EXPECT_THAT(result.fs, Near(fs));
    EXPECT_THAT(result.pr.force, Near(1.3 * 1116 - 1350));
    EXPECT_THAT(result.curve.GetRu(30), Near(30 * (30 / fs - 10)));
    // The condition is chosen by the data's own switch; the case still asks for both.
    EXPECT_EQ(blocks.analysisCase.GetQuake(), QuakeMode::NormalAndSeismic);
    // A printout shows these, and must not give the planned Fs of the earlier, normal run.
    EXPECT_EQ(blocks.analysisCase.plannedFs, (ConditionPair{kNotSet, 1.3}));

    CTeikouData copy;
    copy.Copy(blocks.data);
    // The choice of condition is not copied, although the source has it set.
    EXPECT_FALSE(copy.seismic);
}

TEST(TeikouData, KeepsNothingOfAnEarlierRun) {
    Analysis blocks = TwoBlocks();
    // 1.5 lies below the Fs of 1.875, so Pr = 1080 - 1350 = -270 and nothing can cross it; without
    // a planned Fs there is no Pr at all. The full run before each leaves six cross points that
    // must vanish, while Ru stays, as it does not depend on the planned Fs.
    for (const double plannedFs : {1.5, kNotSet}) {
        blocks.Calculate(kPlannedFs);
        const ResistanceResult& result = blocks.Calculate(plannedFs);
        EXPECT_THAT(result.curve.GetRu(30), Near(480));
        EXPECT_THAT(result.pr, FieldsAre(Near(isvalids(plannedFs) ? -270 : kNotSet), kNotSet, kNotSet));
        EXPECT_EQ(blocks.data.GetCrossSize(), 0);
    }
    blocks.Calculate(kPlannedFs);
    // Without a slip surface there is no mass, so even Fs and the outline of the previous run have
    // to be cleared.
    blocks.analysisCase.SelectOnly(ShapeKind::SlideFace, CCase::kNoIndex);
    EXPECT_EQ(blocks.Calculate(kPlannedFs).fs, kNotSet);
    EXPECT_EQ(blocks.data.GetCrossSize(), 0);
    EXPECT_TRUE(blocks.data.GetOutline().IsEmpty());
}

TEST(ResistanceResult, CountsEveryCrossingOnceAndReportsTheTwoNearestTheToe) {
    // Eleven teeth of height 20, each with a vertex at half its height on the way up.
    Point2DArray saw = {{0, 0}};
    for (double x = 0; x < 44; x += 4) {
        saw.insert(saw.end(), {{x + 1, 10}, {x + 2, 20}, {x + 4, 0}});
    }
    const ResistanceResult toeOnLeft(1.0, 10, RuCurve(saw, true));
    // The two ends of the curve, and in each tooth Pr = 10 at 1 and 3 m and 0.7 Pr = 7 at 0.7 and
    // 3.3 m from its start. The crossing at 1 m is a vertex shared by two segments and would count
    // twice if each reported it.
    EXPECT_EQ(toeOnLeft.crossPoints.size(), 2u + 11 * 4);
    EXPECT_THAT(toeOnLeft.pr, FieldsAre(10, Near(1), Near(3)));
    // With the toe on the right the last tooth counts, which starts at x = 40.
    EXPECT_THAT(ResistanceResult(1.0, 10, RuCurve(saw, false)).pr, FieldsAre(10, Near(41), Near(43)));
    // Ru at x = 1, the middle of this stretch, is exactly Pr. A value on the limit belongs to the
    // higher zone, as does the 14 = 0.7 * 20 of the curve below.
    EXPECT_EQ(toeOnLeft.GetAreaCode(0, 2), PileZone::WedgeOrShear);

    const ResistanceResult touching(1.0, 20, RuCurve({{0, 0}, {1, 14}, {2, 20}, {4, 0}}, true));
    // The peak only touches Pr, which gives one crossing and leaves the second unset.
    EXPECT_THAT(touching.pr, FieldsAre(20, Near(2), kNotSet));
    EXPECT_EQ(touching.GetAreaCode(0, 2), PileZone::ConditionalWedge);
}

TEST(MassOutline, EndsAtTheCrackExceptForTheLastTwoShinJanbuVariants) {
    for (const Side side : test::kBothSides) {
        Analysis slide(test::LoadExample("loaded_slope", side), "亀裂", 1.2);
        // Held across the runs below, so GetOutline has to give the data's own outline, which each
        // run refills. The head is looked up afresh at each call for the same reason.
        const MassOutline& mass = slide.data.GetOutline();
        const auto head = [&] { return side == Side::AsWritten ? mass.slipLine.Right() : mass.slipLine.Left(); };
        EXPECT_EQ(head(), CDPoint(XOn(side, 46), 17.5));
        EXPECT_EQ(CShape(mass.ground).GetShapeRange()->Length(), 46 - 15);

        // At 45 degrees the crack runs 13 m down to the level part of the slip surface, and one slice hangs over it.
        slide.analysisCase.generalCrack.dip = 45;
        slide.Calculate(1.2);
        const double bottomX = 33;
        EXPECT_THAT(head().x, Near(XOn(side, bottomX)));
        // The margin takes in a boundary standing at bottomX itself; two boundaries enclose one
        // slice.
        EXPECT_EQ(std::ranges::count_if(mass.boundaries,
                                        [&](const Segment& line) { return XOn(side, line.from.x) > bottomX - 1e-6; }),
                  2);

        slide.analysisCase.SetSikiSelect(Formula::ShinJanbu);
        slide.analysisCase.shinJanbuVariant = ShinJanbuVariant::Single;
        // The variant has a crack of its own, so the slip line running on to (48, 20) is not for
        // want of one.
        slide.analysisCase.shinJanbuCrack = slide.analysisCase.generalCrack;
        slide.Calculate(1.2);
        EXPECT_EQ(head(), CDPoint(XOn(side, 48), 20));
        EXPECT_TRUE(mass.crack);
    }
}

TEST(MassOutline, TheWaterLineIsFlaggedUpToWhereItLeavesTheMass) {
    test::Section section = test::LoadSection(kTwoBlocks);
    CCase& wet = section.Case("c");
    // The case in the JSON names no water level, so one is selected here.
    wet.SelectOnly(ShapeKind::WaterLevel, 0);
    CSliceList slices;
    slices.SetSliceArray(section.conditions, wet);
    EXPECT_THAT(KeisanSuii(nullptr, slices), IsEmpty());

    const std::vector<CDPoint> line = KeisanSuii(wet.GetActiveWaterLevel(section.conditions), slices);
    std::vector<CDPoint> flagged;
    std::ranges::copy_if(line, std::back_inserter(flagged), &CDPoint::GetFlag);
    EXPECT_EQ(flagged.front(), CDPoint(0, 3));
    // The base rises by 0.75 a metre from x = 30 and meets the level of 3 m at 30 + 3 / 0.75 = 34.
    // The line itself goes on to the end of the mass at 42, unflagged.
    EXPECT_EQ(flagged.back(), CDPoint(34, 3));
    EXPECT_EQ(line.back(), CDPoint(42, 3));
    EXPECT_TRUE(std::ranges::is_sorted(line, {}, &CDPoint::x));
}

TEST(GraphScale, ChoosesRoundTicksAndOneScaleForBothAxesOfTheSection) {
    EXPECT_THAT(GetScale({-7, 53}, 1).Values(), ElementsAre(0, 10, 20, 30, 40, 50));
    EXPECT_THAT(GetScale({0, 0.9}, 1).Values(), ElementsAre(0));
    EXPECT_EQ(GetScale({0, 1e6}, 1).step, 10000);
    EXPECT_EQ(GetScale({0, 2.5}, 0.1).Label(1), "1.0");
    // The axis gets 5 % of the range as headroom. Below, it gets the same only if the curve goes
    // under 0, so an axis that starts at 0 stays there.
    EXPECT_THAT(FitRuAxis({0, 100}).range, FieldsAre(0, 105));
    EXPECT_THAT(FitRuAxis({-20, 80}).range, FieldsAre(-25, 85));

    // The width of 100 m becomes 110 with its margins and fills 400 units, so 200 units of height
    // show 55 m. The height is negative where y points upwards, and only its size counts.
    const SectionAxes flat = FitSectionAxes({.left = 0, .top = 2, .right = 100, .bottom = 0}, {400, -200});
    EXPECT_THAT(flat.x.range, FieldsAre(-5, 105));
    EXPECT_THAT(flat.y.range.Length(), Near(55));
    EXPECT_EQ(flat.y.ticks.step, 10);
    // A tiny section is not enlarged without limit: the height stays at 2 m, and the common scale
    // makes the width 4 m.
    const SectionAxes tiny = FitSectionAxes({.left = 0, .top = 1, .right = 1, .bottom = 0}, {400, 200});
    EXPECT_THAT(tiny.y.range.Length(), Near(2));
    EXPECT_THAT(tiny.x.range.Length(), Near(4));
}

/// Both figures in pixels: the slices in the upper 300, the Ru graph in the next 300 and the pile rows in the last 90.
ui::Image Figures(const CTeikouData& data, FigureMode mode) {
    ui::Image image(600, 690);
    CDC& dc = image.GetDC();
    const auto mapping = dc.Select();
    if (mode != FigureMode::Word) {
        dc.SetMapMode(ui::MapMode::Twips);
    }
    // The corners are given in pixels and converted under the map mode set above, so the figures
    // cover the same pixels in every mode and the checks can share their coordinates.
    data.DrawGraph(dc, {dc.DPtoLP({0, 0}), dc.DPtoLP({600, 300})}, dc, {dc.DPtoLP({0, 300}), dc.DPtoLP({600, 690})},
                   mode);
    return image;
}

/// The pixel column of an x of the two blocks: their axis runs from -2.1 to 44.1 m.
double Column(double x) {
    return 90 + 480 * (x + 2.1) / 46.2;
}

/// How each of the three pile rows is filled at x: '#' solid, '/' hatched or ' '.
std::string BandsAt(const ui::Image& image, double x) {
    std::string bands;
    for (const int y : {615, 645, 675}) {
        int inked = 0;
        // The 14 pixels span about 1.35 m, so x must keep some 0.7 m away from the edge of a band,
        // or two fillings would mix.
        for (int i = -7; i < 7; ++i) {
            inked += image.GetPixel(static_cast<int>(Column(x)) + i, y) != kWhite;
        }
        bands += inked == 14 ? '#' : inked > 0 ? '/' : ' ';
    }
    return bands;
}

TEST(TeikouFigures, PutTheBandsUnderTheirPartOfTheSlideInEveryMode) {
    const Analysis blocks = TwoBlocks();
    for (const FigureMode mode : {FigureMode::Screen, FigureMode::Print, FigureMode::Word}) {
        const ui::Image image = Figures(blocks.data, mode);
        // The points lie on either side of the limits at 17.5, 25, 32 and 35. Stretches for
        // restraining piles fill the third row, conditional ones hatch the first, and those above
        // Pr fill the first two.
        for (const auto& [x, bands] : {std::pair{16.5, "  #"},
                                       {18.5, "/  "},
                                       {24.0, "/  "},
                                       {26.0, "## "},
                                       {31.0, "## "},
                                       {33.5, "/  "},
                                       {41.0, "  #"}}) {
            EXPECT_EQ(BandsAt(image, x), bands) << x;
        }
        EXPECT_THAT(image.GetTexts(),
                    IsSupersetOf({"Y (m)", "Ru(kN/m)", "500", "Pr", "0.7Pr", "くさび杭", "抑 え 杭"}));

        // The head of the slip line, (42, 9), on a y axis that starts at -0.7 m.
        const CRect head = CRect::Around({Column(42), 255 - 9.7 * 480 / 46.2}, 3);
        // Red is used on the screen and for Word, but not in print.
        EXPECT_EQ(image.CountPixels(kRed, head) > 0, mode != FigureMode::Print);
    }
}

TEST(TeikouFigures, ShowRuInTheChosenUnitAndNoBandsWhenNoPileIsNeeded) {
    Analysis blocks = TwoBlocks();
    CUnitFilter::EnableSIUnit(false);
    const ui::Image inTf = Figures(blocks.data, FigureMode::Screen);
    // 480 kN/m are about 49 tf/m, so the top tick becomes 50 in place of 500. The bands depend on
    // x alone and stay where they were.
    EXPECT_THAT(inTf.GetTexts(), IsSupersetOf({"Ru(tf/m)", "50", "Pr"}));
    EXPECT_THAT(inTf.GetTexts(), Not(Contains("500")));
    EXPECT_EQ(BandsAt(inTf, 26), "## ");

    // The planned Fs is now below the 1.875 of the slope, so Pr is negative and even the row of
    // restraining piles stays empty.
    blocks.Calculate(1.5);
    const ui::Image safe = Figures(blocks.data, FigureMode::Screen);
    EXPECT_THAT(safe.GetTexts(), Not(Contains("Pr")));
    EXPECT_EQ(BandsAt(safe, 26), "   ");
}

}  // namespace
