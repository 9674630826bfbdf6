#include <gmock/gmock.h>

#include "anchor/staged_cut/project_cut_anc_data.h"
#include "earthwork/counterweight_fill/morido_data.h"
#include "earthwork/planned_line/study/project_line_data.h"
#include "earthwork/road/kiri_mori_data.h"
#include "earthwork/soil_removal/haido_data.h"
#include "geotextile/flow/geotext_kind_data.h"
#include "hub/anchor_workflow_rows.h"
#include "hub/sample_kinds.h"
#include "newmark/model/newmark.h"
#include "newmark/model/newmark_for_ra.h"
#include "piles/effective_resistance/teikou_data.h"
#include "piles/groundwater_lowering/tika_suii_data.h"
#include "piles/kick_up/haneage_data.h"
#include "piles/pile_range/kuihani_data.h"
#include "platform/base/document_version.h"
#include "platform/reinforcement/anchor_data.h"
#include "platform/reinforcement/anchor_driver.h"
#include "reservoir/model/tansui.h"
#include "residential_land/model/takuchi_data.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/simple/simple_seepage_data.h"
#include "support/round_trip.h"

namespace test {
namespace {

using enum CountermeasureKind;

std::vector<CountermeasureKind> AllKinds() {
    std::vector<CountermeasureKind> kinds;
    for (int code = 24; code >= 0; --code) {
        if (code != 6 && code != 9) {
            kinds.push_back(static_cast<CountermeasureKind>(code));
        }
    }
    return kinds;
}

/// Where the record of each kind is to stand, as the rows of the kinds are to say.
std::optional<Storage> StorageOf(CountermeasureKind kind) {
    switch (kind) {
        case GroundwaterByDate:
        case AnchorWorkflow: return std::nullopt;
        case SoilRemoval:
        case CounterweightFill:
        case RoadCutAndFill:
        case GroundwaterLowering:
        case PileKickUp: return Storage{.sinceVersion = 0, .copiesWorkingCopy = true};
        case PlannedCutLine:
        case PlannedFillLine:
        case StagedCutWithAnchors: return Storage{.sinceVersion = 300, .copiesWorkingCopy = true};
        case SimpleAnchorCheck: return Storage{.sinceVersion = 300};
        case NewmarkByHost: return Storage{.sinceVersion = 390};
        case Seepage: return Storage{.sinceVersion = 398};
        case SimpleSeepage: return Storage{.sinceVersion = 407};
        case NewmarkOfResult: return Storage{.sinceVersion = 410};
        case FirstAnchorDriver:
        case SecondAnchorDriver:
        case ThirdAnchorDriver: return Storage{.sinceVersion = 424};
        case ResidentialLand: return Storage{.sinceVersion = 451};
        case Geotextile: return Storage{.sinceVersion = 460};
        default: return Storage{};
    }
}

std::vector<KindRow> AllRows() {
    std::vector<KindRow> rows;
    for (const CountermeasureKind kind : AllKinds()) {
        rows.push_back(
            {.kind = kind, .menuCaption = "", .makeState = MakeState<SampleData>(), .stored = StorageOf(kind)});
    }
    return rows;
}

/// Gives the data of each kind its code as their value.
void NumberTheKinds(CTaisakukou& hub) {
    for (const CountermeasureKind kind : AllKinds()) {
        hub.StateOf<SampleData>(kind).data.value = static_cast<int>(kind);
    }
}

TEST(HubStorage, EachVersionHoldsExactlyItsKindsInTheFixedOrder) {
    const std::vector<double> order{0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 23, 24};
    const std::pair<int, int> countOfVersion[] = {{299, 8},  {300, 12}, {389, 12}, {390, 13}, {397, 13}, {398, 14},
                                                  {406, 14}, {407, 15}, {409, 15}, {410, 16}, {423, 16}, {424, 19},
                                                  {450, 19}, {451, 20}, {459, 20}, {460, 21}};
    CTaisakukou hub(AllRows());
    NumberTheKinds(hub);
    for (const auto& [version, count] : countOfVersion) {
        const auto scope = UseDocVersion(version);
        CArchive ar = CArchive::ForLoading(StoredBytes(hub));
        std::vector<double> stored;
        while (ar.BytesLeft() > 0) {
            stored.push_back(ar.Load<double>());
        }
        EXPECT_THAT(stored, testing::ElementsAreArray(order.data(), static_cast<size_t>(count))) << version;

        CTaisakukou loaded(AllRows());
        LoadBytes(loaded, StoredBytes(hub));
        EXPECT_EQ(StoredBytes(loaded), StoredBytes(hub));
    }
}

/// Gives the data of a kind a planned Fs of their own, and returns their record.
template <class Data>
std::string MarkedRecord(CTaisakukou& hub, CountermeasureKind kind) {
    Data& data = hub.StateOf<Data>(kind).data;
    const double mark = 1.5 + static_cast<int>(kind) / 100.0;
    if constexpr (std::same_as<Data, CKuihaniData>) {
        data.checks.kickUpPlannedFs.normal = mark;
    } else if constexpr (std::same_as<Data, CTeikouData> || std::same_as<Data, CAnchorData>) {
        data.plannedFs = mark;
    } else if constexpr (std::same_as<Data, CGeotextKindData>) {
        data.driver.data.plannedFs = mark;
    } else if constexpr (std::same_as<Data, CProjectCutAncData>) {
        data.SetPFsN(mark);
    } else if constexpr (std::same_as<Data, CTansuiData>) {
        data.standardWater.plannedFs = mark;
    } else if constexpr (std::same_as<Data, CTakuchiData>) {
        data.kh = mark;
    } else {
        data.plannedFs.normal = mark;
    }
    return StoredBytes(data);
}

/// Names the case of a Newmark study after its kind, and returns its record; none before the version that has it.
template <class Model>
std::string MarkedNewmark(CTaisakukou& hub, CountermeasureKind kind) {
    Model& model = hub.StateOf<Model>(kind).data;
    model.caseName = Format("ケース%d", static_cast<int>(kind));
    return QuillonGetDocVer() >= kFirstVersionWithNewmark ? StoredBytes(model) : std::string();
}

/// Gives the seepage study a tolerance of its own and the simple setting a point and a name, and returns their records,
/// which follow each other; nothing for a version before they were stored.
std::string MarkedSeepage(CTaisakukou& hub) {
    if (QuillonGetDocVer() < kFirstVersionWithSeepage) {
        return {};
    }
    CSeepageKindData& data = hub.StateOf<CSeepageKindData>(Seepage).data;
    data.driver.set.tolerance = 0.016;
    CSimpleSeepageData& simple = hub.StateOf<CSimpleSeepageData>(SimpleSeepage).data;
    simple.simple.points = {{12.5, 101.0}};
    simple.simple.name = "盛土内";
    return StoredBytes(data) + StoredBytes(simple);
}

/// Gives a check of the anchor workflow a planned Fs of its own, and returns its record.
std::string MarkedDriver(CTaisakukou& hub, CountermeasureKind kind) {
    CAnchorDriver& driver = WorkflowDriver(hub, kind);
    driver.data.plannedFs = 1.5 + static_cast<int>(kind) / 100.0;
    return StoredBytes(driver);
}

// Saved documents rely on these records, so a new one among them must come with a way to read the old files.
TEST(HubStorage, TheBuiltKindsAreAllStoredAndCopied) {
    CTaisakukou hub;
    // The records of the kinds before the geotextile check, as the version in force stores them.
    const auto recordsBeforeGeotextile = [&hub] {
        return MarkedRecord<CHaidoData>(hub, SoilRemoval) + MarkedRecord<CMoridoData>(hub, CounterweightFill) +
               MarkedRecord<CKiriMoriData>(hub, RoadCutAndFill) +
               MarkedRecord<CTikaSuiiData>(hub, GroundwaterLowering) + MarkedRecord<CHaneageData>(hub, PileKickUp) +
               MarkedRecord<CTansuiData>(hub, Reservoir) + MarkedRecord<CTeikouData>(hub, EffectiveResistance) +
               MarkedRecord<CKuihaniData>(hub, PileRange) + MarkedRecord<CProjectLineData>(hub, PlannedCutLine) +
               MarkedRecord<CProjectLineData>(hub, PlannedFillLine) +
               MarkedRecord<CAnchorData>(hub, SimpleAnchorCheck) +
               MarkedRecord<CProjectCutAncData>(hub, StagedCutWithAnchors) +
               MarkedNewmark<CNewmark>(hub, NewmarkByHost) + MarkedSeepage(hub) +
               MarkedNewmark<CNewmarkForRA>(hub, NewmarkOfResult) + MarkedDriver(hub, FirstAnchorDriver) +
               MarkedDriver(hub, SecondAnchorDriver) + MarkedDriver(hub, ThirdAnchorDriver);
    };
    const std::string recordsBefore = recordsBeforeGeotextile();
    const std::string residentialLand = MarkedRecord<CTakuchiData>(hub, ResidentialLand);
    const std::string geotextile = MarkedRecord<CGeotextKindData>(hub, Geotextile);
    const std::string records = recordsBefore + residentialLand + geotextile;
    EXPECT_TRUE(StoredBytes(hub) == records);
    {
        const auto older = UseDocVersion(kFirstVersionWithResidentialLand - 1);
        const std::string olderRecords = recordsBeforeGeotextile() + geotextile;
        EXPECT_TRUE(StoredBytes(hub) == olderRecords);
        CTaisakukou old;
        LoadBytes(old, olderRecords);
        EXPECT_EQ(old.StateOf<CTakuchiData>(ResidentialLand).data.kh, kNotSet);
        EXPECT_EQ(old.StateOf<CGeotextKindData>(Geotextile).data.driver.data.plannedFs, 1.74);
    }

    CTaisakukou loaded;
    LoadBytes(loaded, records);
    CTaisakukou copy;
    copy.CopyAll(loaded);
    EXPECT_TRUE(StoredBytes(copy) == records);

    EXPECT_EQ(loaded.StateOf<CSeepageKindData>(Seepage).data.driver.set.tolerance, 0.016);
    EXPECT_EQ(loaded.StateOf<CSimpleSeepageData>(SimpleSeepage).data.simple.name, "盛土内");
    {
        const auto older = UseDocVersion(kFirstVersionWithSeepage - 1);
        const std::string olderRecords = recordsBeforeGeotextile() + MarkedRecord<CGeotextKindData>(hub, Geotextile);
        EXPECT_TRUE(StoredBytes(hub) == olderRecords);
        CTaisakukou old;
        LoadBytes(old, olderRecords);
        EXPECT_EQ(old.StateOf<CSeepageKindData>(Seepage).data.driver.set.tolerance, CZepseSettings{}.tolerance);
        EXPECT_TRUE(old.StateOf<CSimpleSeepageData>(SimpleSeepage).data.simple.points.empty());
    }

    // A document of a version before a record holds none of it, and loads: the reservoir came first, then the checks
    // of the workflow, then the staged cut with anchors, then the batch values of every anchor design, then
    // the geotextile check.
    {
        // The case before the cut of the top-down check and the search conditions of each check came last of all:
        // the checks' records are shorter without them, and come back without a case before the cut.
        WorkflowDriver(hub, ThirdAnchorDriver).construction.preCutCase.emplace().SetCaseName("切土前");
        const std::string withPreCut = StoredBytes(hub);
        const auto older = UseDocVersion(kFirstVersionWithPreCutCase - 1);
        const std::string without = StoredBytes(hub);
        EXPECT_LT(without.size(), withPreCut.size());
        EXPECT_TRUE(without == recordsBeforeGeotextile() + MarkedRecord<CGeotextKindData>(hub, Geotextile));
        CTaisakukou old;
        LoadBytes(old, without);
        EXPECT_FALSE(WorkflowDriver(old, ThirdAnchorDriver).construction.preCutCase);
        EXPECT_TRUE(StoredBytes(old) == without);
        WorkflowDriver(hub, ThirdAnchorDriver).construction.preCutCase.reset();
    }
    EXPECT_EQ(copy.StateOf<CNewmarkForRA>(NewmarkOfResult).data.caseName, "ケース18");
    {
        // A document from before the Newmark studies holds none of them, and loads without them.
        const auto older = UseDocVersion(kFirstVersionWithNewmark - 1);
        const std::string olderRecords = recordsBeforeGeotextile() + geotextile;
        EXPECT_TRUE(StoredBytes(hub) == olderRecords);
        CTaisakukou old;
        LoadBytes(old, olderRecords);
        EXPECT_TRUE(old.StateOf<CNewmarkForRA>(NewmarkOfResult).data.caseName.empty());
        EXPECT_TRUE(StoredBytes(old) == olderRecords);
    }
    {
        const auto older = UseDocVersion(kFirstVersionWithGeotextile - 1);
        const std::string olderRecords = recordsBeforeGeotextile();
        EXPECT_TRUE(StoredBytes(hub) == olderRecords);
        CTaisakukou old;
        LoadBytes(old, olderRecords);
        EXPECT_FALSE(isvalids(old.StateOf<CGeotextKindData>(Geotextile).data.driver.data.plannedFs));
        EXPECT_EQ(loaded.StateOf<CGeotextKindData>(Geotextile).data.driver.data.plannedFs, 1.74);
    }
    const auto withoutBatchValues = UseDocVersion(kFirstVersionWithBatchTemplate - 1);
    const std::string lastButOne = StoredBytes(hub);
    EXPECT_LT(lastButOne.size(), recordsBefore.size());
    {
        CTaisakukou old;
        LoadBytes(old, lastButOne);
        EXPECT_TRUE(StoredBytes(old) == lastButOne);
    }
    const std::string drivers = lastButOne.substr(lastButOne.size() - 3 * MarkedDriver(hub, FirstAnchorDriver).size());
    const std::string stagedCut = StoredBytes(hub.StateOf<CProjectCutAncData>(StagedCutWithAnchors).data);
    const std::string before = lastButOne.substr(0, lastButOne.size() - drivers.size() - stagedCut.size());
    {
        const auto older = UseDocVersion(kFirstVersionWithStagedCutAnchors - 1);
        // The checks as that version stores them, without what later versions add to their steps.
        const std::string driversThen = StoredBytes(WorkflowDriver(hub, FirstAnchorDriver)) +
                                        StoredBytes(WorkflowDriver(hub, SecondAnchorDriver)) +
                                        StoredBytes(WorkflowDriver(hub, ThirdAnchorDriver));
        EXPECT_TRUE(StoredBytes(hub) == before + driversThen);
        CTaisakukou old;
        LoadBytes(old, before + driversThen);
        EXPECT_EQ(old.StateOf<CProjectCutAncData>(StagedCutWithAnchors).data.GetPFsN(), kNotSet);
        EXPECT_EQ(WorkflowDriver(old, FirstAnchorDriver).data.plannedFs, 1.5 + 19 / 100.0);
    }
    {
        const auto older = UseDocVersion(kFirstVersionWithAnchorDrivers - 1);
        EXPECT_TRUE(StoredBytes(hub) == before);
        CTaisakukou old;
        LoadBytes(old, before);
        EXPECT_EQ(WorkflowDriver(old, FirstAnchorDriver).data.plannedFs, kNotSet);
    }
    const auto older = UseDocVersion(kFirstVersionWithReservoir - 1);
    const std::string withoutReservoir = StoredBytes(hub);
    EXPECT_EQ(withoutReservoir.size(), before.size() - MarkedRecord<CTansuiData>(hub, Reservoir).size());
    CTaisakukou old;
    LoadBytes(old, withoutReservoir);
    EXPECT_EQ(old.StateOf<CHaneageData>(PileKickUp).data.plannedFs.normal, 1.54);
    EXPECT_EQ(old.StateOf<CTeikouData>(EffectiveResistance).data.plannedFs, 1.57);
    EXPECT_FALSE(isvalids(old.StateOf<CTansuiData>(Reservoir).data.standardWater.plannedFs));
}

TEST(HubStorage, OnlyACopyDuringARegistrationTakesOpenDialogsAndOnlyThoseOfSomeKinds) {
    constexpr double kTyped = 99.0;
    CTaisakukou source(AllRows());
    NumberTheKinds(source);
    SampleData workingCopy;
    workingCopy.value = kTyped;
    for (const CountermeasureKind kind : AllKinds()) {
        source.StateOf<SampleData>(kind).workingCopy = &workingCopy;
    }

    CTaisakukou plain(AllRows());
    CTaisakukou registering(AllRows());
    plain.CopyAll(source);
    registering.CopyAllFromAddCase(source);

    std::vector<int> tookWorkingCopy;
    for (const CountermeasureKind kind : AllKinds()) {
        const bool hasData = kind != GroundwaterByDate && kind != AnchorWorkflow;
        EXPECT_EQ(plain.StateOf<SampleData>(kind).data.value, hasData ? static_cast<int>(kind) : 0);
        if (registering.StateOf<SampleData>(kind).data.value == kTyped) {
            tookWorkingCopy.push_back(static_cast<int>(kind));
        }
    }
    EXPECT_THAT(tookWorkingCopy, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 10, 11, 13));
}

TEST(HubStorage, AKindIsCopiedWholeOrByItsConditions) {
    const std::vector<KindRow> rows{ModalRow(SoilRemoval),
                                    ModalRow<Registration::FlagOfHubData, Keeping::Whole>(PlannedCutLine)};
    CTaisakukou source(rows);
    CTaisakukou copy(rows);
    source.StateOf<SampleData>(SoilRemoval).data.caseRegistered = true;
    source.StateOf<SampleData>(PlannedCutLine).data.caseRegistered = true;
    copy.CopyAll(source);
    EXPECT_FALSE(copy.StateOf<SampleData>(SoilRemoval).data.caseRegistered);
    EXPECT_TRUE(copy.StateOf<SampleData>(PlannedCutLine).data.caseRegistered);
}

}  // namespace
}  // namespace test
