#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "common/study/earthwork_volumes.h"
#include "common/study/fill_properties.h"
#include "common/study/slip_pieces.h"
#include "common/study/sweep.h"
#include "support/sections.h"

namespace {

using testing::ElementsAre;

TEST(Sweep, RunsFromStartToEndAndAlwaysEndsWithTheEnd) {
    EXPECT_THAT((Sweep{2, 5, 1}.Values()), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT((Sweep{0, 5, 2}.Values()), ElementsAre(0, 2, 4, 5));
    EXPECT_THAT((Sweep{2, 5, 0}.Values()), ElementsAre(2, 5));
    EXPECT_THAT((Sweep{5, 2, 1}.Values()), ElementsAre(2));
    EXPECT_THAT((Sweep{3, 3, 0}.Values()), ElementsAre(3));
    // Ten times 0.1 falls just short of 1.
    EXPECT_EQ((Sweep{0, 1, 0.1}.Values().size()), 12u);
}

TEST(Sweep, RefusesWhatCannotEnd) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const Sweep refused[] = {{0, 1, -0.5},         {5, 2, -1},         {0, 1, kInfinity}, {0, kInfinity, 1},
                             {std::nan(""), 1, 1}, {1e20, 2e20, 1e-3}, {0, 100'000, 1},   {kNotSet, 1, 0}};
    for (const Sweep& sweep : refused) {
        EXPECT_FALSE(sweep.IsUsable()) << sweep.start << " to " << sweep.end << " by " << sweep.pitch;
    }
    EXPECT_EQ((Sweep{1, 100'000, 1}.Values().size()), 100'000u);
}

TEST(EarthworkVolumes, AreTheAreasBetweenTheLines) {
    const CShape level({{0, 0}, {10, 0}});
    const struct {
        const char* name;
        CShape planned;
        CShape reference;
        EarthworkVolumes expected;
    } cases[] = {
        {"within a millimetre", CShape({{0, 0.0009}, {10, -0.0005}}), level, {0, 0}},
        {"no overlap", CShape({{20, 5}, {30, 5}}), level, {}},
        {"ditch and bank", CShape({{0, 0}, {2, -1}, {4, 0}, {7, 2}, {10, 0}}), level, {2, 6}},
        {"a crossing inside one interval is netted", CShape({{0, -1}, {10, 3}}), level, {0, 10}},
        {"trench with two vertical walls", CShape({{0, 0}, {2, 0}, {2, -3}, {6, -1}, {6, 0}, {10, 0}}), level, {8, 0}},
        {"right to left, step in the reference",
         CShape({{10, 1}, {0, 1}}),
         CShape({{0, 0}, {4, 0}, {4, 3}, {10, 3}}),
         {12, 4}},
    };
    for (const auto& c : cases) {
        const EarthworkVolumes volumes = GetCutPutW(c.planned, c.reference);
        EXPECT_DOUBLE_EQ(volumes.cut, c.expected.cut) << c.name;
        EXPECT_DOUBLE_EQ(volumes.fill, c.expected.fill) << c.name;
    }
}

/// A fill of φ = 30° whose head rises at 70°.
struct SandFill final : FillProperties {
    ExtensionMode toe;

    int GetPropIndex() const override { return 0; }
    double GetPropFai() const override { return 30; }
    ExtensionMode GetToeMode() const override { return toe; }
    ExtensionMode GetHeadMode() const override { return {ExtensionShape::GivenAngle, ExtensionStrength::Specified2}; }
    double GetMattanShita() const override { return 10; }
    double GetToubuShita() const override { return 70; }
};

TEST(FillExtension, TranslatesTheUsersChoices) {
    const std::pair<ExtensionMode, StretchEnd> toes[] = {
        {{ExtensionShape::OwnDirection, ExtensionStrength::Stratum},
         {StretchShape::OwnDirection, kNotSet, StrengthType::Stratum}},
        {{ExtensionShape::GivenAngle, ExtensionStrength::BackCalculated},
         {StretchShape::FromHorizontal, 10, StrengthType::BackCalculated}},
        {{ExtensionShape::PassiveFromHorizontal, ExtensionStrength::Specified1},
         {StretchShape::FromHorizontal, 30, StrengthType::Specified1}},
        {{ExtensionShape::PassiveFromEnd, ExtensionStrength::Specified2},
         {StretchShape::FromEndSegment, 30, StrengthType::Specified2}},
    };
    SandFill fill;
    for (const auto& [mode, expected] : toes) {
        fill.toe = mode;
        EXPECT_EQ(ExtensionThrough(fill),
                  (StretchParam{{StretchShape::FromHorizontal, 70, StrengthType::Specified2}, expected}));
    }
}

TEST(SlipPieces, APieceThatCannotBeCalculatedIsNeverTheLeastSafe) {
    test::Section section = test::LoadExample("landslide");
    const StudyContext context{nullptr, &section.conditions, &section.Case("現況")};
    const CSpSlideFace inTheAir({{0, 200}, {50, 210}});

    const SlipPieces pieces = {inTheAir, *context.SlipSurface(), *context.SlipSurface()};
    EXPECT_EQ(ChooseSlipPiece(pieces, SlipFaceChoice::MinimumFs, context, {}), &pieces[1]);
    EXPECT_EQ(ChooseSlipPiece({inTheAir}, SlipFaceChoice::MinimumFs, context, {}), nullptr);
}

}  // namespace
