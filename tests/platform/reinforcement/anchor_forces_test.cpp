#include <cmath>

#include <gtest/gtest.h>

#include "anchor_wedge.h"
#include "fixtures.h"
#include "platform/base/angle.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/reinforcement/element_forces.h"

namespace test {
namespace {

using namespace wedge;

/// The model anchor from the middle of the face.
CAnchor MakeAnchor(const Slope& slope, double theta = 20.0) {
    CAnchor anchor = ModelAnchor();
    anchor.head = slope.On({5, 5});
    anchor.theta = theta;
    return anchor;
}

class AnchorOnWedge : public testing::TestWithParam<Side> {
protected:
    AnchorOnWedge() {
        slope.SetSlip(kPlane);
        slices.SetSliceArray(slope.list, slope.analysisCase);
    }

    MassReinforcement Reinforce(Formula formula, const std::vector<CAnchor>& anchors, const ElementSettings& settings,
                                double plannedFs = kNotSet) {
        method = MakeMethod(formula);
        method->Load(slices.GetMass(), {});
        return ReinforceMass(anchors, settings, slices.GetMass(), *method, false, plannedFs, PrForm::AddToResistance);
    }

    Slope slope{{{kOutline}}, GetParam()};
    CSliceList slices;
    std::unique_ptr<CCalcBase> method;
};

INSTANTIATE_TEST_SUITE_P(BothSides, AnchorOnWedge, testing::ValuesIn(kBothSides));

const ElementSettings kFromSlip{.effect = 2, .form = ReinforcementForm::Relief, .frictionFromSlip = true};

TEST_P(AnchorOnWedge, FindsTheCrossingAndTheAnglesOfTheAnchor) {
    // The anchor y = 5 - tan20·(x - 5) meets y = x/2 at x = (5 + 5·tan20) / (0.5 + tan20).
    const double t20 = std::tan(ToRadians(20));
    const double x = (5 + 5 * t20) / (0.5 + t20);
    const MassReinforcement outcome = Reinforce(Formula::Fellenius, {MakeAnchor(slope)}, kFromSlip);
    const ElementOutcome& where = outcome.elements.at(0);
    EXPECT_EQ(where.state, AnchorState::Effective);
    EXPECT_NEAR(where.crossing.x, slope.On({x, 0}).x, 1e-9);
    EXPECT_NEAR(where.crossing.y, x / 2, 1e-9);
    EXPECT_NEAR(where.distance, (x - 5) / std::cos(ToRadians(20)), 1e-9);
    EXPECT_NEAR(where.values.alpha, kAlpha, 1e-9);
    EXPECT_NEAR(where.values.beta, kAlpha + 20, 1e-9);
    EXPECT_NEAR(where.values.po, 120.0, 1e-12);
    EXPECT_NEAR(where.tanPhi, kTan30, 1e-12);
}

TEST_P(AnchorOnWedge, FelleniusAddsTheTermsOfEachFormulaAndEffect) {
    const double beta = ToRadians(kAlpha + 20);
    const double ph = 120 * std::cos(beta);
    const double ps = 120 * std::sin(beta) * kTan30;
    struct Case {
        ReinforcementForm form;
        int effect;
        double fs;
    };
    const Case cases[] = {
        {ReinforcementForm::Relief, 0, kResisting / (kDriving - ph)},
        {ReinforcementForm::Relief, 1, (kResisting + ps) / kDriving},
        {ReinforcementForm::Relief, 2, (kResisting + ps) / (kDriving - ph)},
        {ReinforcementForm::Resistance, 0, (kResisting + ph) / kDriving},
        {ReinforcementForm::Resistance, 1, (kResisting + ps) / kDriving},
        {ReinforcementForm::Resistance, 2, (kResisting + ph + ps) / kDriving},
    };
    for (const Case& c : cases) {
        const MassReinforcement outcome =
            Reinforce(Formula::Fellenius, {MakeAnchor(slope)},
                      {.effect = c.effect, .form = c.form, .frictionFromSlip = true}, 1.5);
        EXPECT_NEAR(outcome.solution.fs, c.fs, kExact) << static_cast<int>(c.form) << c.effect;
        const double ownPh = c.effect == 1 ? 0.0 : ph;
        const double ownPs = c.effect == 0 ? 0.0 : ps;
        EXPECT_NEAR(outcome.solution.ph, ownPh, 1e-9);
        EXPECT_NEAR(outcome.solution.ps, ownPs, 1e-9);
        EXPECT_NEAR(outcome.solution.strengthAfter, kResisting, 1e-9);
        // Pr at p.Fs = 1.5, added to the resistance.
        const double pr = c.form == ReinforcementForm::Relief ? 1.5 * (kDriving - ownPh) - (kResisting + ownPs)
                                                              : 1.5 * kDriving - (kResisting + ownPh + ownPs);
        EXPECT_NEAR(outcome.solution.pr, pr, 1e-8);
    }
}

TEST_P(AnchorOnWedge, BishopAndJanbuDivideTheTighteningByNAlpha) {
    const double beta = ToRadians(kAlpha + 20);
    const double pull = 120 * std::cos(beta);
    const double pressed = 120 * std::sin(beta) * kTan30;

    // Bishop on a plane: Fs·mα = (c·b + W·tanφ + Po·sinβ·tanφ) / (ΣT − Ph), mα = cosα + sinα·tanφ/Fs.
    const double bishop = ((kVertical + pressed) / (kDriving - pull) - kSin * kTan30) / kCos;
    const MassReinforcement b = Reinforce(Formula::Bishop, {MakeAnchor(slope)}, kFromSlip);
    EXPECT_NEAR(b.solution.fs, bishop, kExact);
    const double mAlpha = kCos + kSin * kTan30 / bishop;
    EXPECT_NEAR(b.elements[0].values.nAlpha, mAlpha, 1e-9);
    EXPECT_NEAR(b.elements[0].values.ps, pressed / mAlpha, 1e-8);
    EXPECT_NEAR(b.solution.strengthAfter, kVertical / mAlpha, 1e-8);

    // Janbu on a plane (f0 = 1): T = W·tanα, Ph = Po·cosβ/cosα, nα = cosα·mα.
    const double k = (kVertical + pressed) / (kWeight * 0.5 - pull / kCos);
    const double janbu = (k - kSin * kCos * kTan30) / (kCos * kCos);
    const MassReinforcement j = Reinforce(Formula::Janbu, {MakeAnchor(slope)}, kFromSlip);
    EXPECT_NEAR(j.solution.fs, janbu, kExact);
    EXPECT_NEAR(j.solution.ph, pull / kCos, 1e-9);
    EXPECT_NEAR(j.elements[0].values.nAlpha, kCos * (kCos + kSin * kTan30 / janbu), 1e-9);
}

TEST_P(AnchorOnWedge, TheStateOfAnAnchorDecidesWhetherItCounts) {
    const double withAnchor = Reinforce(Formula::Fellenius, {MakeAnchor(slope)}, kFromSlip).solution.fs;

    CAnchor inBody = MakeAnchor(slope);
    inBody.lengthFree = 2.0;  // the crossing lies 3.08 m from the head
    MassReinforcement outcome = Reinforce(Formula::Fellenius, {inBody}, kFromSlip);
    EXPECT_EQ(outcome.elements[0].state, AnchorState::InBody);
    EXPECT_NEAR(outcome.solution.fs, withAnchor, kExact);

    CAnchor inside = MakeAnchor(slope);
    inside.lengthFree = 1.0;
    inside.lengthBody = 1.0;
    outcome = Reinforce(Formula::Fellenius, {inside}, kFromSlip);
    EXPECT_EQ(outcome.elements[0].state, AnchorState::WithinMass);
    EXPECT_NEAR(outcome.solution.fs, kResisting / kDriving, kExact);
    EXPECT_FALSE(isvalids(outcome.elements[0].values.po));

    CAnchor below = MakeAnchor(slope);
    below.head = slope.On({-5, 0});
    outcome = Reinforce(Formula::Fellenius, {below}, kFromSlip);
    EXPECT_EQ(outcome.elements[0].state, AnchorState::Outside);
    EXPECT_NEAR(outcome.solution.fs, kResisting / kDriving, kExact);

    CAnchor unused = MakeAnchor(slope);
    unused.use = 0;
    EXPECT_NEAR(Reinforce(Formula::Fellenius, {unused}, kFromSlip).solution.fs, kResisting / kDriving, kExact);
}

TEST_P(AnchorOnWedge, OddInputGivesNoNumberFromTheNotSetValue) {
    const auto fsWith = [&](auto change, Formula formula = Formula::Fellenius) {
        CAnchor anchor = MakeAnchor(slope);
        change(anchor);
        return Reinforce(formula, {anchor}, kFromSlip).solution.fs;
    };
    for (const Formula formula : {Formula::Fellenius, Formula::Bishop, Formula::Janbu}) {
        EXPECT_EQ(fsWith([](CAnchor& a) { a.a = 0.0; }, formula), kNotSet);
        EXPECT_EQ(fsWith([](CAnchor& a) { a.a = kNotSet; }, formula), kNotSet);
        EXPECT_EQ(fsWith([](CAnchor& a) { a.tDirect = kNotSet; }, formula), kNotSet);
        EXPECT_EQ(fsWith([](CAnchor& a) { a.forceMode = -1; }, formula), kNotSet);
        EXPECT_EQ(fsWith([](CAnchor& a) { a.theta = kNotSet; }, formula), kNotSet);
        EXPECT_EQ(fsWith([](CAnchor& a) { a.lengthBody = kNotSet; }, formula), kNotSet);
        // Formula 0 with a pull that exceeds the driving force has no Fs.
        EXPECT_EQ(fsWith([](CAnchor& a) { a.tDirect = 1e6; }, formula), kNotSet);
    }

    // A vertical anchor crosses at (5, 2.5), 2.5 m down; β = α + 90°, so its pull drives: Ph = −Po·sinα.
    const double beta = ToRadians(kAlpha + 90);
    const double fs = fsWith([](CAnchor& a) { a.theta = 90.0; });
    EXPECT_NEAR(fs, (kResisting + 120 * std::sin(beta) * kTan30) / (kDriving - 120 * std::cos(beta)), kExact);
    EXPECT_LT(120 * std::cos(beta), 0.0);

    // tanφ entered, not from the slip surface: the entered 0.5 counts.
    CAnchor entered = MakeAnchor(slope);
    const double b20 = ToRadians(kAlpha + 20);
    EXPECT_NEAR(Reinforce(Formula::Fellenius, {entered}, {.effect = 1}).solution.fs,
                (kResisting + 120 * std::sin(b20) * 0.5) / kDriving, kExact);
    entered.tanPhi = kNotSet;
    EXPECT_EQ(Reinforce(Formula::Fellenius, {entered}, {.effect = 1}).solution.fs, kNotSet);
    EXPECT_NEAR(Reinforce(Formula::Fellenius, {entered}, {.effect = 0}).solution.fs,
                kResisting / (kDriving - 120 * std::cos(b20)), kExact);
}

TEST_P(AnchorOnWedge, InclinationSettingsAndHorizontalAngle) {
    // Two anchors at 20° from (3, 3) and (7, 7): both cross the plane, whose α is the same everywhere, so the plotted
    // and the simple average give α too; a given α of 30° gives β = 50°.
    CAnchor upper = MakeAnchor(slope);
    upper.head = slope.On({7, 7});
    CAnchor lower = MakeAnchor(slope);
    lower.head = slope.On({3, 3});
    for (const InclinationMode mode : {InclinationMode::PlottedAverage, InclinationMode::SimpleAverage}) {
        const MassReinforcement outcome =
            Reinforce(Formula::Fellenius, {lower, upper}, {.inclination = mode, .frictionFromSlip = true});
        EXPECT_NEAR(outcome.elements[0].values.alpha, kAlpha, 1e-9);
        EXPECT_NEAR(outcome.elements[1].values.beta, kAlpha + 20, 1e-9);
    }
    const MassReinforcement given =
        Reinforce(Formula::Fellenius, {lower},
                  {.inclination = InclinationMode::Given, .givenAlpha = 30, .effect = 0, .frictionFromSlip = true});
    EXPECT_NEAR(given.solution.fs, kResisting / (kDriving - 120 * std::cos(ToRadians(50))), kExact);
    EXPECT_EQ(Reinforce(Formula::Fellenius, {lower}, {.inclination = InclinationMode::Given, .frictionFromSlip = true})
                  .solution.fs,
              kNotSet);

    // αH = 60° halves Po; with its switch off it does not count.
    lower.alphaHOn = 1;
    lower.alphaH = 60;
    EXPECT_NEAR(Reinforce(Formula::Fellenius, {lower}, kFromSlip).elements[0].values.po, 60.0, 1e-9);
    lower.alphaHOn = 0;
    EXPECT_NEAR(Reinforce(Formula::Fellenius, {lower}, kFromSlip).elements[0].values.po, 120.0, 1e-9);
}

TEST_P(AnchorOnWedge, PrAfterInstallationAndTheSeismicCondition) {
    const double beta = ToRadians(kAlpha + 20);
    const double pull = 120 * std::cos(beta);
    const double pressed = 120 * std::sin(beta) * kTan30;
    const std::vector<CAnchor> anchors{MakeAnchor(slope)};
    const double pfs = 1.5;
    const double mp = kCos + kSin * kTan30 / pfs;  // mα at p.Fs, where Pr is taken
    method = MakeMethod(Formula::Bishop);
    method->Load(slices.GetMass(), {});
    for (const PrForm prForm : {PrForm::AddToResistance, PrForm::TakeFromDriving}) {
        const MassReinforcement b = ReinforceMass(anchors, kFromSlip, slices.GetMass(), *method, false, pfs, prForm);
        const double s = (kVertical + pressed) / mp;
        const double t = kDriving - pull;
        const double pr = prForm == PrForm::AddToResistance ? pfs * t - s : t - s / pfs;
        EXPECT_NEAR(b.solution.pr, pr, 1e-8) << static_cast<int>(prForm);
    }
    // Janbu, f0 = 1 on a plane: S and T horizontal, nα = cosα·mα at p.Fs.
    method = MakeMethod(Formula::Janbu);
    method->Load(slices.GetMass(), {});
    const MassReinforcement j =
        ReinforceMass(anchors, kFromSlip, slices.GetMass(), *method, false, pfs, PrForm::AddToResistance);
    EXPECT_NEAR(j.solution.pr, pfs * (kWeight * 0.5 - pull / kCos) - (kVertical + pressed) / (kCos * mp), 1e-8);

    // Fellenius, seismic Kh = 0.2: N = W cosα − Kh W sinα, Te = Kh W cosα.
    method = MakeMethod(Formula::Fellenius);
    const double kh = 0.2;
    method->Load(slices.GetMass(), {.quake = true, .kh = kh});
    const MassReinforcement f =
        ReinforceMass(anchors, kFromSlip, slices.GetMass(), *method, true, pfs, PrForm::AddToResistance);
    const double s = 10 * 20 / kCos + kWeight * (kCos - kh * kSin) * kTan30;
    EXPECT_NEAR(f.solution.fs, (s + pressed) / (kDriving + kh * kWeight * kCos - pull), 1e-8);
}

TEST(AllowableForce, FollowsTheTendonAndTheBody) {
    // Tus 600 kN, Tys 400 kN at rank A (0.60, 0.75), allowable factor 0.9: Ta1 = 0.9·min(360, 300) = 270.
    // La 4 m, U 50 mm, τb 0.8: Tab = 160; dA 135 mm, τ 0.2, Fs 2.5: Tag = π·135·4·0.2/2.5 = 135.72.
    TendonSettings settings{.tendon = {.standardName = "E", .u = 50, .dA = 135, .tus = 600, .tys = 400},
                            .allowFactor = 0.9,
                            .tau = 0.2,
                            .taub = 0.8,
                            .pullOutFs = 2.5};
    const double tag = std::numbers::pi * 135 * 4 * 0.2 / 2.5;
    AllowableForces forces = CalcAllowableForces(settings, 4.0);
    EXPECT_NEAR(forces.fromTus, 360, 1e-9);
    EXPECT_NEAR(forces.fromTys, 300, 1e-9);
    EXPECT_NEAR(forces.ta1, 270, 1e-9);
    EXPECT_NEAR(forces.tab, 160, 1e-9);
    EXPECT_NEAR(forces.tag, tag, 1e-9);
    EXPECT_NEAR(forces.ta2, tag, 1e-9);
    EXPECT_NEAR(forces.td, tag, 1e-9);

    settings.tysOff = true;  // Tys drops out
    settings.taubOff = true;
    settings.tendon.tys = kNotSet;
    settings.tendon.u = kNotSet;
    forces = CalcAllowableForces(settings, 40.0);
    EXPECT_NEAR(forces.ta1, 0.9 * 360, 1e-9);
    EXPECT_EQ(forces.tab, kNotSet);
    EXPECT_NEAR(forces.ta2, 10 * tag, 1e-9);
    EXPECT_NEAR(forces.td, 0.9 * 360, 1e-9);

    settings.pullOutFs = 0.0;  // no infinity from a safety factor of 0
    EXPECT_EQ(CalcAllowableForces(settings, 4.0).td, kNotSet);
    settings.pullOutFs = 2.5;
    settings.tendon.tus = kNotSet;
    EXPECT_EQ(CalcAllowableForces(settings, 4.0).td, kNotSet);
    EXPECT_EQ(CalcAllowableForces(settings, kNotSet).ta2, kNotSet);

    // A new standard is not valid; one without U and Tys is.
    EXPECT_FALSE(CAnchorElement{}.IsValid());
    EXPECT_TRUE((CAnchorElement{.standardName = "E", .dA = 135, .tus = 600}.IsValid()));
}

}  // namespace
}  // namespace test
