/*
 * Runs a circle search for each water stage of a reservoir slope and compares the results with
 * separate calculations. The fixture joins a section, a case and a table of levels; a run then
 * gives each stage a mesh, its extreme values and the indices of the circles that have them.
 * Several tests rebuild the circles from a stage's mesh and recalculate them as fixed slip
 * surfaces. Others follow the shown stage, the conditions dialog, the CAD output and the stored
 * calculation record, which is also read back cut short and with bytes changed. Meshes exist only
 * after a run that was not stopped.
 */
#include "reservoir/arc/tansui_arc.h"

#include <random>

#include <gmock/gmock.h>

#include "platform/base/archive.h"
#include "platform/cad/grp_save.h"
#include "platform/calc/search/arc_set.h"
#include "platform/calc/stability.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/slide_face.h"
#include "support/driver.h"
#include "support/round_trip.h"
#include "support/sections.h"
#include "support/sheet_driver.h"

namespace {

using test::LoadBytes;
using test::StoredBytes;

/// The reservoir slope with its circle search, stages at 130, 115 and 100 m rising and falling without pitches.
class ArcStages : public testing::TestWithParam<test::Side> {
protected:
    ArcStages() : section(test::LoadExample("reservoir_slope", GetParam())), workingCase(section.Case("円弧探索")) {
        arc.SetArcCase(&arcCase);
        CTansuiData& model = arc.Model();
        // The model works on workingCase itself: a run leaves reservoir conditions there, which
        // some tests read afterwards.
        model.SetData(nullptr, section.conditions, workingCase);
        model.residualMode = 0;
        model.methodCode = 2;
        // Levels stand in every other row and the rows between keep their defaults. The table
        // gives three stages rising and three falling, so index 1 is the 115 m stage in both
        // directions.
        for (const auto& [row, level] : {std::pair{0, 130.0}, {2, 115.0}, {4, 100.0}}) {
            model.rows[static_cast<std::size_t>(row)] = {level, 1, 0.0, 1, 0.0, row == 0 ? 40.0 : 30.0, 0};
        }
        model.standardWater.plannedFs = 1.2;
        model.standardWater.kh2 = 0.1;
    }

    // Returns false when a needed condition is missing. True does not promise results: a run
    // stopped by its flag returns true as well, with stages that have no mesh, so callers check
    // the mesh before they use it.
    bool Run() { return arc.Keisan(CArcSetRadius(*workingCase.search), {}); }

    /// The stage's values of a circle, calculated as the given slip surface of a case at that stage.
    FsPr FixedSurface(const CTansui& stage, bool falling, const CRepMeshPoint& circle, PrForm form) {
        CCase fixed = section.Case("円弧探索");
        // Without its search the case is calculated for the one surface handed over in the
        // options.
        fixed.search.reset();
        fixed.SetSikiSelect(Formula::Reservoir);
        fixed.SetQuake(QuakeMode::NormalOnly);
        fixed.SetIsBunbo(form);
        fixed.plannedFs = {1.2, kNotSet};
        // A rising stage is steady: the level before equals the level and no residual water is
        // left. A falling stage starts from the level before it, and its ratio is turned from
        // percent into a share, so 40 becomes 0.4.
        fixed.reservoir = {.method = ReservoirMethod::ReviseStandard,
                           .level = stage.level,
                           .direction = falling ? ReservoirStageDirection::Falling : ReservoirStageDirection::Rising,
                           .levelBefore = falling ? stage.levelBefore : stage.level,
                           .residualRatio = falling ? stage.residualRatio / 100 : 0.0,
                           .seismicCoefficient = stage.seismicCoefficient};
        // The options hold only a pointer to the surface, so it has to be a named object that
        // outlives the calculation.
        const CSpSlideFace surface = circle.TransSpSlide();
        return CalculateStability(section.conditions, fixed, {.slipSurface = &surface}).result;
    }

    /// The circle of the least Fs among the stage's records.
    CRepMeshPoint Least(const CTansui& stage) {
        CArcCase records;
        records.SetKey(arc.StageKey());
        records.SelectResultMesh(*stage.mesh, stage.children, 0);
        // The circle is returned by value because the list points into the local records, which
        // end with this function. An index of -1, meaning no extreme, becomes a huge number here
        // and makes at() throw.
        return *records.SerialResult().at(static_cast<std::size_t>(stage.extremes[0]));
    }

    // The order of the members matters. The working case is initialised from the section, and arc,
    // which is given the address of arcCase, is declared last so that it is destroyed first.
    test::Section section;
    CCase workingCase;
    CArcCase arcCase;
    CTansuiArc arc;
};

TEST_P(ArcStages, EachStagesLeastFsIsThatOfItsCircleAsAFixedSurfaceAtThatLevel) {
    ASSERT_TRUE(Run());
    const CTansuiBase& method = arc.Model().standardWater;
    ASSERT_EQ(method.up.size(), 3u);
    ASSERT_EQ(method.down.size(), 3u);
    // Counts the stages that have results: three rising and three falling.
    EXPECT_EQ(arc.IsResult(), 6);
    for (const bool falling : {false, true}) {
        for (const auto& stage : falling ? method.down : method.up) {
            ASSERT_TRUE(stage->mesh) << stage->level;
            ASSERT_GE(stage->extremes[0], 0) << stage->level;
            // Every circle of the stage is calculated as the fixed surface of that stage: the least is the least.
            CArcCase records;
            records.SetKey(arc.StageKey());
            records.SelectResultMesh(*stage->mesh, stage->children, 0);
            const auto all = records.SerialResult();
            // The first, middle and last circles stand for the whole list; of 100 circles these
            // are 0, 50 and 99. The index of the least, checked above, shows that the list is not
            // empty, so the subtraction cannot wrap.
            for (const std::size_t i : {std::size_t{0}, all.size() / 2, all.size() - 1}) {
                const FsPr fixed = FixedSurface(*stage, falling, *all[i], PrForm::AddToResistance);
                EXPECT_NEAR(all[i]->values[0].fs, fixed.fs, 1e-8) << stage->level << " " << i;
                EXPECT_LE(stage->fs, fixed.fs);
            }
            // Ties the stored index to the stored value: the circle at extremes[0] has to give the
            // stage's Fs when it is calculated alone.
            const FsPr least = FixedSurface(*stage, falling, Least(*stage), PrForm::AddToResistance);
            EXPECT_NEAR(stage->fs, least.fs, 1e-8) << stage->level;
            EXPECT_FALSE(isvalids(stage->fsSeismic));
        }
    }
    // A drawdown that leaves 40 % of the water in the slope is no safer than the steady stage at its level.
    EXPECT_LE(method.down[1]->fs, method.up[1]->fs + 1e-9);
}

TEST_P(ArcStages, ByAResidualLineAboveTheBedrockEachCircleHasTheFsOfItsFixedSurface) {
    CTansuiData& model = arc.Model();
    // In this mode the water left after a drawdown comes from a drawn line instead of a ratio.
    model.residualMode = 1;
    model.residualLine.SetPoints(test::PointsOn(GetParam(), {{30, 100}, {60, 115}, {100, 126}, {160, 134}}));
    model.bedrockLine.SetPoints(test::PointsOn(GetParam(), {{0, 86}, {60, 92}, {160, 122}}));
    ASSERT_TRUE(Run());
    // The fall from 130 m to 115 m.
    const CTansui& stage = *model.standardWater.down[1];
    ASSERT_TRUE(stage.mesh);
    CArcCase records;
    records.SetKey(arc.StageKey());
    records.SelectResultMesh(*stage.mesh, stage.children, 0);
    const auto circles = records.SerialResult();
    ASSERT_FALSE(circles.empty());
    // The water of the stage: the residual line fitted to the ground, never below the steady line at 115 m.
    CCase fixed = section.Case("円弧探索");
    fixed.search.reset();
    fixed.SetSikiSelect(Formula::Reservoir);
    fixed.SetQuake(QuakeMode::NormalOnly);
    // Taken after the run, because the run puts the residual line it used into the working case.
    // Only the level is set to this stage's own; the two checks below make sure that the rest
    // belongs to a drawdown from 130 m with a line.
    fixed.reservoir = workingCase.reservoir;
    fixed.reservoir.level = stage.level;
    ASSERT_EQ(fixed.reservoir.levelBefore, 130);
    ASSERT_FALSE(fixed.reservoir.residualLine.empty());
    for (const CRepMeshPoint* circle : circles) {
        const CSpSlideFace surface = circle->TransSpSlide();
        const double fs = CalculateStability(section.conditions, fixed, {.slipSurface = &surface}).result.fs;
        EXPECT_NEAR(circle->values[0].fs, fs, 1e-8) << circle->circle.centreX << " " << circle->circle.radius;
        // No circle kept runs below the bedrock, which does not slide.
        const CSpWaterLevel rock(model.bedrockLine.GetPoints());
        for (double x = circle->circle.leftX; x <= circle->circle.rightX; x += 0.5) {
            const double dx = x - circle->circle.centreX;
            // The lower half of the circle: with the centre at 150 m, a radius of 50 m and dx = 30
            // m, the arc is at 150 - 40 = 110 m. At the ends rounding can make the difference
            // under the root slightly negative, which the maximum with 0 catches.
            const double arcY = circle->circle.centreY -
                                std::sqrt(std::max(0.0, circle->circle.radius * circle->circle.radius - dx * dx));
            // Where the bedrock line has no height at x there is nothing to compare.
            if (isvalids(rock.GetY(x))) {
                EXPECT_GE(arcY, rock.GetY(x) - 1e-6) << x;
            }
        }
    }
    // No tolerance: the stage's Fs has to be the very number stored with its circle.
    EXPECT_NEAR(stage.fs, records.SerialResult()[static_cast<std::size_t>(stage.extremes[0])]->values[0].fs, 0.0);
}

TEST_P(ArcStages, ThePrFormChosenReachesTheSearch) {
    // Selects the form that takes Pr from the driving side, as the comparison at the end shows.
    arc.Model().prFormula = 1;
    ASSERT_TRUE(Run());
    const CTansui& stage = *arc.Model().standardWater.up.front();
    // extremes[1] is the index of the circle with the greatest Pr, as extremes[0] is that of the
    // least Fs.
    ASSERT_GE(stage.extremes[1], 0);
    CArcCase records;
    records.SetKey(arc.StageKey());
    records.SelectResultMesh(*stage.mesh, stage.children, 0);
    const CRepMeshPoint& greatest = *records.SerialResult().at(static_cast<std::size_t>(stage.extremes[1]));
    const FsPr taken = FixedSurface(stage, false, greatest, PrForm::TakeFromDriving);
    const FsPr added = FixedSurface(stage, false, greatest, PrForm::AddToResistance);
    ASSERT_TRUE(isvalids(taken.pr) && isvalids(added.pr));
    // The two forms must differ clearly for this circle; otherwise the last check would pass
    // whichever form the search had used.
    ASSERT_GT(std::abs(taken.pr - added.pr), 1e-3);
    EXPECT_NEAR(stage.pr, taken.pr, 1e-8);
}

TEST_P(ArcStages, TheSeismicConditionNeedsKh1AndOnTheStandardWaterSurfaceABackCalculatedFs) {
    CTansuiBase& method = arc.Model().standardWater;
    // Turns on the seismic condition. The first run is refused for want of Kh₁, the second for
    // want of the back-calculated Fs, and neither leaves results.
    method.situation = 1;
    method.plannedFsSeismic = 1.0;
    EXPECT_FALSE(Run());
    method.kh1 = 0.15;
    EXPECT_FALSE(Run());
    EXPECT_EQ(arc.IsResult(), 0);
    // λ = Fs / F: with the back-calculated Fs that of the present slope's critical circle, λ = 1.
    CCase present = section.Case("円弧探索");
    present.SetQuake(QuakeMode::SeismicOnly);
    // The same coefficient as kh1 above. With another one the Fs found here would differ from the
    // F of the run, and their quotient would not be 1.
    present.kh = 0.15;
    CRepeateKey key = CRepeateKey::FromCase(present);
    const CRepMesh mesh = CArcSetRadius(*present.search).CalcRepeate(section.conditions, present, key);
    method.backFs = mesh.GetMinMaxInfo().minFsSeismic.value;
    ASSERT_TRUE(Run());
    // The run leaves the λ it worked out in the working case.
    EXPECT_NEAR(workingCase.reservoir.correction, 1.0, 1e-12);
    const CTansui& stage = *method.up.front();
    // Kh₁ on a rising stage; the stage's seismic Fs is that of its circle by λ = 1.
    ASSERT_TRUE(isvalids(stage.fsSeismic));
    EXPECT_LE(stage.fsSeismic, stage.fs);
}

TEST_P(ArcStages, AStopLeavesTheLaterStagesWithoutResultsAndTheShownSearchEmpty) {
    // Set before the run starts, so that not even the first stage is calculated.
    std::atomic<bool> stop = true;
    ASSERT_TRUE(arc.Keisan(CArcSetRadius(*workingCase.search), {.stop = &stop}));
    const CTansuiBase& method = arc.Model().standardWater;
    ASSERT_EQ(method.up.size(), 3u);
    for (const auto* stages : {&method.up, &method.down}) {
        for (const auto& stage : *stages) {
            EXPECT_FALSE(stage->mesh);
            EXPECT_FALSE(isvalids(stage->fs));
        }
    }
    // Showing a stage without a mesh shows no search, and drawing it finds nothing to draw.
    arc.SetDrawWaterLevel(2, 0, 1);
    EXPECT_FALSE(arc.ShownSearch().IsArcCalcExist());
}

TEST_P(ArcStages, AShownStageHoldsACopyOfItsMeshWithTheCircleOfTheExtreme) {
    ASSERT_TRUE(Run());
    const CTansui& stage = *arc.Model().standardWater.down[1];
    // The arguments are the index of the stage, the extreme (0 for the least Fs, 1 for the
    // greatest Pr) and the direction (0 rising, 1 falling). An index of -1 shows no stage.
    arc.SetDrawWaterLevel(1, 0, 1);
    const CRepMeshPoint* shown = arc.ShownSearch().GetCurrentSelectPoint();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->values[0].fs, stage.fs);
    EXPECT_EQ(arc.Model().standardWater.currentDown, stage.level);
    // The same stage with its other extreme: the selection moves to the circle of the greatest Pr.
    arc.SetDrawWaterLevel(1, 1, 1);
    EXPECT_EQ(arc.ShownSearch().GetCurrentSelectPoint()->values[0].pr, stage.pr);
    // Clearing the results empties the shown search too, so that nothing of the old stages is drawn.
    arc.ClearResult();
    EXPECT_FALSE(arc.ShownSearch().IsArcCalcExist());
    EXPECT_EQ(arc.IsResult(), 0);
}

TEST_P(ArcStages, NewConditionsEraseTheOldResultsOnlyAfterTheQuestion) {
    ASSERT_TRUE(Run());
    constexpr char kQuestion[] = "設定を有効にすると、古い計算結果を消去します。";
    const auto change = [&](DialogResult answer) {
        // The script for the dialog is set up first, because the call that opens the dialog
        // returns only when it is closed.
        test::ExpectDialog("計算式の選択と計算条件", [&](test::Window& dialog) {
            // The sheet counts its rows from 1, so row 3 is rows[2], the 115 m level.
            test::SheetDriver(dialog, "湛水標高(m)").Type("湛水標高(m)", 3, "120");
            // Has to be expected before the click, which raises the question and waits for the
            // answer.
            test::ExpectMessage(kQuestion, answer);
            dialog.Click("計算画面へ");
            // After No the conditions dialog stays open and has to be cancelled; after Yes it
            // closes by itself.
            if (answer == IDNO) {
                dialog.Click("ｷｬﾝｾﾙ");
            }
        });
        return arc.ShowTansuiJoukenDlg();
    };
    EXPECT_EQ(change(IDNO), IDCANCEL);
    EXPECT_EQ(arc.Model().rows[2].level, 115);
    EXPECT_EQ(arc.IsResult(), 6);
    // Taken, the new table has no stages yet: the old meshes belong to the old one.
    EXPECT_EQ(change(IDYES), IDOK);
    EXPECT_EQ(arc.Model().rows[2].level, 120);
    EXPECT_EQ(arc.IsResult(), 0);
    EXPECT_FALSE(arc.ShownSearch().IsArcCalcExist());
}

/// What a CAD file receives, entity by entity.
class CadRecord : public CGrpSave {
public:
    // The kind is a letter for the writing call. The height is that of the start, first point,
    // centre or text position, which is enough to recognise a water line by its level.
    struct Entity {
        cad::Layer layer;
        char kind;
        double y;
    };
    std::vector<Entity> entities;

    bool WriteLine(cad::Point from, cad::Point) override { return Add('L', from.y); }
    bool WritePolyline(std::span<const cad::Point> points) override { return Add('P', points.front().y); }
    bool WritePolygon(std::span<const cad::Point> points) override { return Add('G', points.front().y); }
    bool WriteArc(cad::Point center, double, double, double) override { return Add('A', center.y); }
    bool WriteCircle(cad::Point center, double) override { return Add('C', center.y); }
    bool WriteText(const cad::Text& text) override { return Add('T', text.at.y); }

private:
    // Notes the layer that is current at the moment of writing. Returning true reports success, so
    // that the export carries on.
    bool Add(char kind, double y) {
        entities.push_back({GetLayer(), kind, y});
        return true;
    }
};

TEST_P(ArcStages, TheCadFileHasTheShownStagesWaterOnLayer2AndItsMeshOnLayer5) {
    ASSERT_TRUE(Run());
    arc.SetDrawWaterLevel(-1, -1, 0);
    CadRecord none;
    EXPECT_EQ(arc.DXFSave(none, section.conditions.GetExtent()), 0);
    EXPECT_TRUE(none.entities.empty());
    arc.SetDrawWaterLevel(1, 0, 0);
    CadRecord cad;
    EXPECT_EQ(arc.DXFSave(cad, section.conditions.GetExtent()), 1);
    ASSERT_FALSE(cad.entities.empty());
    // The water line is written before the mesh, at the level of the shown stage.
    EXPECT_EQ(cad.entities.front().layer, cad::Layer::WaterLevel);
    EXPECT_EQ(cad.entities.front().y, 115);
    // On layer 5 a mark for each centre of the stage's mesh that has a typical circle.
    const CRepMesh& mesh = *arc.Model().standardWater.up[1]->mesh;
    int typical = 0;
    for (int centre = 0; centre < mesh.GetCentreCount(); ++centre) {
        typical += mesh.GetTypical(centre) ? 1 : 0;
    }
    // Without this, a mesh with no typical circle would pass the comparison below as 0 = 0.
    EXPECT_GT(typical, 0);
    EXPECT_EQ(
        std::count_if(cad.entities.begin(), cad.entities.end(),
                      [](const CadRecord::Entity& e) { return e.layer == cad::Layer::SearchMesh && e.kind == 'C'; }),
        typical);
    // One entity on this layer means that the water of the other five stages is left out.
    EXPECT_EQ(std::count_if(cad.entities.begin(), cad.entities.end(),
                            [](const CadRecord::Entity& e) { return e.layer == cad::Layer::WaterLevel; }),
              1);
}

INSTANTIATE_TEST_SUITE_P(BothSides, ArcStages, testing::ValuesIn(test::kBothSides));

// A suite of its own with the same fixture, so that the record tests can be instantiated for one
// side only.
class StoredArcStages : public ArcStages {};

TEST_P(StoredArcStages, TheRecordKeepsTheMeshesAndEveryDamageIsRefusedOrLeavesUsableStages) {
    ASSERT_TRUE(Run());
    const std::string bytes = StoredBytes(arc);
    // Serialize stores the conditions only; the calculation record is the other.
    CArchive ar = CArchive::ForStoring();
    arc.Serialize_CalcResult(ar);
    const std::string record = ar.Bytes();
    EXPECT_GT(record.size(), bytes.size());

    // A separate circle case, so that what is loaded can come only from the record and not from
    // the case of the first object.
    CArcCase otherCase;
    CTansuiArc loaded;
    loaded.SetArcCase(&otherCase);
    CArchive in = CArchive::ForLoading(record);
    loaded.Serialize_CalcResult(in);
    // Reading has to end exactly where writing ended; bytes left over would be taken for whatever
    // follows the record in a larger archive.
    EXPECT_EQ(in.BytesLeft(), 0u);
    const CTansuiBase& before = arc.Model().standardWater;
    const CTansuiBase& after = loaded.Model().standardWater;
    ASSERT_EQ(after.down.size(), before.down.size());
    for (std::size_t i = 0; i < before.down.size(); ++i) {
        // Compared exactly, since storing a number and reading it back must not change it.
        EXPECT_EQ(after.down[i]->fs, before.down[i]->fs);
        EXPECT_EQ(after.down[i]->extremes, before.down[i]->extremes);
        ASSERT_TRUE(after.down[i]->mesh);
        EXPECT_EQ(after.down[i]->mesh->circles, before.down[i]->mesh->circles);
        EXPECT_FALSE(after.down[i]->children);
    }

    // Cuts at 0, 11, 22 and so on, each shorter than the record. Every one has to be refused with
    // a DataError.
    for (std::size_t length = 0; length < record.size(); length += 11) {
        CTansuiArc target;
        target.SetArcCase(&otherCase);
        CArchive cut = CArchive::ForLoading(record.substr(0, length));
        EXPECT_THROW(target.Serialize_CalcResult(cut), DataError) << length;
    }
    // The fixed seed gives the same damage in every run, so a failure can be repeated.
    std::mt19937 random(475);
    for (int round = 0; round < 150; ++round) {
        std::string damaged = record;
        // Changes one to three bytes. A random byte may equal the old one or only alter a number,
        // so a load that succeeds is allowed too.
        for (unsigned changes = 1 + random() % 3; changes > 0; --changes) {
            damaged[random() % damaged.size()] = static_cast<char>(random());
        }
        CTansuiArc target;
        target.SetArcCase(&otherCase);
        try {
            CArchive damagedIn = CArchive::ForLoading(damaged);
            target.Serialize_CalcResult(damagedIn);
        } catch (const DataError&) {
            // DataError is the one accepted way to refuse; another exception would end the test as
            // a failure.
            continue;
        }
        // What loads has at most the stages that its table gives, each with a mesh or none.
        const CTansuiBase* method = target.Model().GetTansuiBase();
        ASSERT_TRUE(method);
        for (const auto* stages : {&method->up, &method->down}) {
            for (const auto& stage : *stages) {
                // A stage may have no Fs, but one that counts as valid must be finite.
                EXPECT_TRUE(!isvalids(stage->fs) || std::isfinite(stage->fs));
            }
        }
    }
}

TEST_P(StoredArcStages, AStageTableThatNoLongerGivesTheStoredStagesDropsTheirResultsAndReadsOn) {
    ASSERT_TRUE(Run());
    CArchive ar = CArchive::ForStoring();
    arc.Serialize_CalcResult(ar);
    int trailer = 12345;
    // A number stored behind the record shows later whether the reader stopped at the right place.
    ar.Exchange(trailer);
    std::string record = ar.Bytes();

    // The same record with row 3 above row 1: the table gives no stages.
    CTansuiArc edited;
    edited.SetArcCase(&arcCase);
    edited.Model().DataCopy(arc.Model());
    edited.Model().rows[2].level = 140;
    CArchive conditions = CArchive::ForStoring();
    edited.Model().Serialize(conditions);
    CArchive original = CArchive::ForStoring();
    arc.Model().Serialize(original);
    // The edited conditions replace the old ones in place, so their sizes must agree or everything
    // behind them would shift.
    ASSERT_EQ(conditions.Bytes().size(), original.Bytes().size());
    // The record opens with a four-byte number; the conditions follow it, and after them the
    // counts of the stored stages.
    record.replace(4, original.Bytes().size(), conditions.Bytes());

    CTansuiArc loaded;
    loaded.SetArcCase(&arcCase);
    CArchive in = CArchive::ForLoading(record);
    loaded.Serialize_CalcResult(in);
    EXPECT_EQ(loaded.IsResult(), 0);
    int read = 0;
    in.Exchange(read);
    // The results were dropped but still read past, so the trailer comes next.
    EXPECT_EQ(read, 12345);

    // A negative count fails the load.
    std::string negative = ar.Bytes();
    const std::size_t counts = 4 + original.Bytes().size();
    // The fourth byte is the highest of the little-endian count, and 0x80 sets its sign bit: a
    // count of 3 would turn into -2147483645.
    negative[counts + 3] = static_cast<char>(0x80);
    CTansuiArc refused;
    refused.SetArcCase(&arcCase);
    CArchive bad = CArchive::ForLoading(negative);
    EXPECT_THROW(refused.Serialize_CalcResult(bad), DataError);
}

TEST(StoredArcStagesWithoutCase, WithoutACircleCaseTheRecordIsASingleZero) {
    CTansuiArc arc;
    CArchive ar = CArchive::ForStoring();
    arc.Serialize_CalcResult(ar);
    EXPECT_EQ(ar.Bytes(), std::string(4, '\0'));
    CTansuiArc loaded;
    // A value to recognise: the leading zero says that nothing follows, so loading has to leave
    // the model as it was.
    loaded.Model().methodCode = 3;
    CArchive in = CArchive::ForLoading(ar.Bytes());
    loaded.Serialize_CalcResult(in);
    EXPECT_EQ(loaded.Model().methodCode, 3);
}

INSTANTIATE_TEST_SUITE_P(AsWritten, StoredArcStages, testing::Values(test::Side::AsWritten));

}  // namespace
