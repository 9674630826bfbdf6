#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "earthwork/counterweight_fill/morido_data.h"
#include "earthwork/soil_removal/haido_data.h"
#include "host/document/document_file.h"
#include "host/drawing/section_drawing.h"
#include "host/output/case_text.h"
#include "kept_studies.h"
#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/base/files.h"
#include "platform/calc/search/arc_set.h"
#include "platform/input/soils/geology.h"
#include "platform/ui/drawing/image.h"
#include "reservoir/model/tansui.h"
#include "saved_studies.h"
#include "support/journey.h"
#include "support/journey_steps.h"
#include "support/paths.h"
#include "support/sections.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr size_t kVersionOffset = 8;
constexpr size_t kRecordsOffset = 12;

/// The document's bytes, which must open to the same bytes.
std::string Saved(Document& document) {
    const std::string bytes = StoreDocument(document);
    EXPECT_EQ(StoreDocument(*LoadDocument(bytes)), bytes);
    return bytes;
}

std::string SavedExample(const CString& name) {
    Document document(test::LoadExample(name));
    return StoreDocument(document);
}

/// The landslide with the conditions of a cut and of a fill, and a case registered from each.
std::string SavedDesign() {
    const auto design = [](const char* title, const char* sweptValue, double x, Sweep sweep) {
        test::ExpectDialog(title, [=](test::Window& dialog) {
            test::TypeAll(dialog, {{"法勾配", 1.5}, {"法高", 4}, {"小段幅", 2}, {"小段勾配", 0}, {"X =", x}});
            test::TypeSweep(dialog, sweptValue, sweep);
            dialog.Click("計算");
            test::Register(dialog);
            dialog.Click("閉じる");
        });
    };
    test::Journey host;
    design("排土工計算", "基面高変化", 118, {126, 130, 2});
    host.Open(CountermeasureKind::SoilRemoval, "現況");

    test::ExpectDialog("盛土地層の新規作成", [](test::Window& dialog) {
        test::TypeFillSoil(dialog);
        dialog.Click("OK");
    });
    design("押さえ盛土工計算", "天端高変化", 10, {104, 108, 2});
    host.Open(CountermeasureKind::CounterweightFill, "現況");

    EXPECT_EQ(host.Doc().Cases().GetSize(), 6);
    return StoreDocument(host.Doc());
}

/// ACADS 1(a) with a coarse search of 3 × 3 centres and 9 radii, calculated, so that the document holds an arc case
/// with its key, its settings and every circle.
std::string SavedSearch() {
    std::string json = ReadFileBytes(test::ExamplePath("acads_1a.json"));
    json = ReplaceAll(json, "\"centre_pitch\": 0.5", "\"centre_pitch\": 10");
    json = ReplaceAll(json, "\"radius_pitch\": 0.25", "\"radius_pitch\": 3");
    Document document(test::LoadSection(json));
    for (CCase& analysisCase : document.Cases()) {
        document.Calculate(analysisCase);
    }
    const CArcCase* search = document.Searches().Find(*document.Cases().begin());
    EXPECT_TRUE(search && search->GetResultMesh() && search->GetResultMesh()->circles.size() > 10);
    const std::string bytes = StoreDocument(document);
    EXPECT_EQ(StoreDocument(*LoadDocument(bytes)), bytes);
    return bytes;
}

/// The reservoir example with the conditions of a drawdown study and a residual water-level line.
std::string SavedReservoir() {
    Document document(test::LoadExample("reservoir_slope"));
    CTansuiData& data = document.Hub().StateOf<CTansuiData>(CountermeasureKind::Reservoir).data;
    data.rows[0] = {130, 1, kNotSet, 1, 10, 40, 0};
    data.rows[4] = {100, 1, 10, 1, kNotSet, kNotSet, 0};
    data.standardWater.kh1 = 0.15;
    data.residualLine.SetPoints({{30, 100}, {60, 115}, {160, 134}});
    data.bedrockLine.SetPoints({{0, 88}, {160, 124}});
    const std::string bytes = StoreDocument(document);
    EXPECT_EQ(StoreDocument(*LoadDocument(bytes)), bytes);
    return bytes;
}

/// The reservoir example with the stages of its circle search calculated: 130 and 100 m, rising and falling.
std::unique_ptr<Document> ReservoirArcDocument() {
    auto document = std::make_unique<Document>(test::LoadExample("reservoir_slope"));
    CCase& searched = *document->Cases().Find("円弧探索");
    EXPECT_TRUE(test::ReservoirStudyOf(*document).Prepare(searched, nullptr, document->Parts()));
    CTansuiData& model = test::ReservoirArcOf(*document).Model();
    model.residualMode = 0;
    model.rows[0] = {130, 1, kNotSet, 1, 0.0, 40, 0};
    model.rows[4] = {100, 1, 0.0, 1, kNotSet, kNotSet, 0};
    model.standardWater.plannedFs = 1.2;
    EXPECT_TRUE(test::ReservoirArcOf(*document).Keisan(CArcSetRadius(*searched.search), {}));
    EXPECT_EQ(test::ReservoirArcOf(*document).IsResult(), 4);
    return document;
}

std::string SavedReservoirArc() {
    const auto document = ReservoirArcDocument();
    const std::string bytes = StoreDocument(*document);
    EXPECT_EQ(StoreDocument(*LoadDocument(bytes)), bytes);
    return bytes;
}

/// The changed bytes with a checksum that fits them, so that the readers of the records meet the damage.
std::string Resealed(const std::string& bytes) {
    return WithChecksum(std::string_view(bytes).substr(0, bytes.size() - 4));
}

/// Calculates and draws the first trial of the stored cut and of the stored fill, where their conditions give one.
void TryStudies(Document& document, CCase workingCase, CDC& dc, const ViewInf& view) {
    CHaidoData& cut = document.Hub().StateOf<CHaidoData>(CountermeasureKind::SoilRemoval).data;
    CMoridoData& fill = document.Hub().StateOf<CMoridoData>(CountermeasureKind::CounterweightFill).data;
    static const CGeologyArray noGeology;
    fill.fill.SetData(nullptr, document.Conditions(), workingCase, noGeology, CountermeasureKind::CounterweightFill);
    fill.fill.Confirm(fill.fill.settings);
    for (CStudyData* data : std::initializer_list<CStudyData*>{&cut, &fill}) {
        data->SetData(nullptr, document.Conditions(), workingCase);
        if (data->Selected().CheckInputData() && data->Selected().SetDataArray() > 0) {
            data->Keisan(0);
            data->Selected().SetActiveNum(0);
            data->Draw(dc, view);
        }
    }
}

/// Does with a document all that the window does without being asked, and calculates its cases and its studies.
void Use(Document& document) {
    ui::Image picture(120, 100);
    const ViewInf view = FitSection(document.Conditions(), {120, 100});
    for (CCase& analysisCase : document.Cases()) {
        DrawSection(picture.GetDC(), view, document, analysisCase);
        document.Calculate(analysisCase);
    }
    if (document.Cases().GetSize() > 0) {
        TryStudies(document, document.Cases().GetAt(0), picture.GetDC(), view);
        CCase workingCase = document.Cases().GetAt(0);
        CTansuiData& reservoir = document.Hub().StateOf<CTansuiData>(CountermeasureKind::Reservoir).data;
        reservoir.SetData(nullptr, document.Conditions(), workingCase);
        if (CTansuiBase* method = reservoir.GetTansuiBase();
            method && reservoir.SetDataArray(*method, nullptr, nullptr)) {
            if (!method->down.empty()) {
                reservoir.KeisanDown(0, *method);
            }
            reservoir.SetActiveTansui(1, 0);
            reservoir.Draw(picture.GetDC(), view);
        }
    }
    CTansuiArc& stages = test::ReservoirArcOf(document);
    if (stages.IsResult() > 0) {
        stages.SetDrawWaterLevel(0, 0, stages.Model().GetArrayDownNum() > 0 ? 1 : 0);
        stages.Draw(picture.GetDC(), view, true);
    }
    EXPECT_TRUE(test::UseStudies(document));
    CaseListTable(document);
    StoreDocument(document);
}

TEST(Document, ComesBackUnchangedAndCalculatesTheSame) {
    for (const char* example : {"landslide", "fredlund_krahn", "loaded_slope", "acads_1a"}) {
        Document original(test::LoadExample(example));
        EXPECT_FALSE(original.IsModified());
        test::FillCheckOf(original).SetNinnihanteiCheck(FillCheckStep::Importance, true);
        const std::string bytes = StoreDocument(original);

        const auto loaded = LoadDocument(bytes);
        EXPECT_EQ(StoreDocument(*loaded), bytes) << example;
        EXPECT_TRUE(test::FillCheckOf(*loaded).GetNinnihanteiCheck(FillCheckStep::Importance));
        EXPECT_EQ(loaded->Results().GetSize(), original.Cases().GetSize());
        for (CCase& analysisCase : loaded->Cases()) {
            loaded->Calculate(analysisCase);
        }
        EXPECT_EQ(TextReport(*loaded), TextReport(original));
    }
}

TEST(Document, KeepsOneStoredResultPerCaseAndNoneThatIsStale) {
    Document document(test::LoadExample("landslide"));
    CCase& present = *document.Cases().Find("現況");
    const int stored = document.Results().GetSize();

    document.Calculate(present);
    EXPECT_EQ(document.Results().GetSize(), stored);

    document.ChooseSlipSurface(present, *document.Conditions().FindShape(ShapeKind::SlideFace, "深い円弧"));
    EXPECT_EQ(present.results, FsPr{});
    EXPECT_EQ(document.Results().GetSize(), stored - 1);

    EXPECT_EQ(document.CreateCase("現況"), nullptr);
}

// A search that Cancel cuts short has the least Fs of the circles it reached, which would pass for the case's: the
// case keeps the result and the circles of its last complete search, or stays without one.
TEST(Document, ASearchCutShortLeavesTheCaseAsItWas) {
    const auto document = LoadDocument(SavedSearch());
    CCase& searched = *document->Cases().begin();
    const FsPr complete = searched.results;
    ASSERT_TRUE(isvalids(complete.fs));
    const CRepMesh& mesh = *document->Searches().Find(searched)->GetResultMesh();
    const std::size_t circles = mesh.circles.size();
    const std::string saved = StoreDocument(*document);
    document->SetModified(false);

    const std::atomic<bool> stop = true;
    EXPECT_EQ(document->Calculate(searched, {.stop = &stop}), CalcFault::None);
    EXPECT_TRUE(document->WasLastSearchCutShort());
    EXPECT_EQ(searched.results, complete);
    const CRepMesh* kept = document->Searches().Find(searched)->GetResultMesh();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->cancelled);
    EXPECT_EQ(kept->circles.size(), circles);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(StoreDocument(*document), saved);

    document->ClearSearchResults(searched);
    document->Calculate(searched, {.stop = &stop});
    EXPECT_EQ(searched.results, FsPr{});
    EXPECT_FALSE(document->Searches().Find(searched)->IsArcCalcExist());

    // A search that runs to its end is not cut short, whatever was pressed after it: its result is the case's.
    EXPECT_EQ(document->Calculate(searched), CalcFault::None);
    EXPECT_FALSE(document->WasLastSearchCutShort());
    EXPECT_EQ(searched.results, complete);
}

TEST(Document, ACircleThatMissesTheGroundLeavesOnlyItsOwnCaseWithoutResult) {
    Document document(
        test::LoadSection(ReplaceAll(ReadFileBytes(test::ExamplePath("landslide.json")), "[35, 190]", "[35, 290]")));
    EXPECT_EQ(document.Calculate(*document.Cases().Find("深い円弧")), CalcFault::OutsideSection);
    EXPECT_EQ(document.Cases().Find("深い円弧")->results, FsPr{});
    EXPECT_NEAR(document.Cases().Find("現況")->results.fs, 1.020, 0.001);
}

TEST(Document, OneSavedBeforeTheReservoirOpensWithAllItHeld) {
    std::string older;
    {
        const auto scope = UseDocVersion(kFirstVersionWithReservoir - 1);
        older = SavedDesign();
    }
    const auto loaded = LoadDocument(older);
    const auto current = LoadDocument(SavedDesign());
    EXPECT_EQ(loaded->Cases().GetSize(), 6);
    const auto record = [](Document& document, auto kind, auto* data) {
        using Data = std::remove_pointer_t<decltype(data)>;
        CArchive ar = CArchive::ForStoring();
        document.Hub().StateOf<Data>(kind).data.Serialize(ar);
        return ar.Bytes();
    };
    EXPECT_EQ(record(*loaded, CountermeasureKind::SoilRemoval, static_cast<CHaidoData*>(nullptr)),
              record(*current, CountermeasureKind::SoilRemoval, static_cast<CHaidoData*>(nullptr)));
    EXPECT_EQ(record(*loaded, CountermeasureKind::CounterweightFill, static_cast<CMoridoData*>(nullptr)),
              record(*current, CountermeasureKind::CounterweightFill, static_cast<CMoridoData*>(nullptr)));
    // Saved again, it gets the reservoir record, and comes back unchanged.
    const std::string again = StoreDocument(*loaded);
    EXPECT_EQ(StoreDocument(*LoadDocument(again)), again);
}

TEST(Document, KeepsTheReservoirStagesOfTheCircleSearchWithTheirMeshes) {
    const auto original = ReservoirArcDocument();
    const auto loaded = LoadDocument(StoreDocument(*original));
    EXPECT_EQ(test::ReservoirStudyOf(*loaded).CaseName(), "円弧探索");
    const CTansuiBase& before = test::ReservoirArcOf(*original).Model().standardWater;
    const CTansuiBase& after = test::ReservoirArcOf(*loaded).Model().standardWater;
    ASSERT_EQ(after.up.size(), 2u);
    ASSERT_EQ(after.down.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(after.down[i]->mesh);
        EXPECT_EQ(after.down[i]->mesh->circles, before.down[i]->mesh->circles);
        EXPECT_EQ(after.down[i]->fs, before.down[i]->fs);
    }
    // A change of the search's conditions leaves no stage searched under the old ones.
    loaded->ClearSearchResults(*loaded->Cases().Find("円弧探索"));
    EXPECT_EQ(test::ReservoirArcOf(*loaded).IsResult(), 0);
}

TEST(Document, OneSavedBeforeTheReservoirStagesOfTheSearchOpensWithAllItHeld) {
    const auto original = ReservoirArcDocument();
    std::string older;
    {
        const auto scope = UseDocVersion(kFirstVersionWithReservoirArc - 1);
        older = StoreDocument(*original);
    }
    const auto loaded = LoadDocument(older);
    EXPECT_EQ(loaded->Cases().GetSize(), 2);
    EXPECT_EQ(test::ReservoirArcOf(*loaded).IsResult(), 0);
    EXPECT_TRUE(loaded->Searches().Find(*loaded->Cases().Find("円弧探索"))->IsArcCalcExist());
    const std::string again = StoreDocument(*loaded);
    EXPECT_EQ(StoreDocument(*LoadDocument(again)), again);
}

TEST(Document, EveryTruncationOfTheReservoirStagesIsAnError) {
    const std::string bytes = SavedReservoirArc();
    const std::string records = bytes.substr(kRecordsOffset, bytes.size() - kRecordsOffset - 4);
    // The stages stand at the end of the records; every length inside them, and a sample before.
    for (size_t length = 0; length < records.size(); length += length + 40000 < records.size() ? 97 : 3) {
        CArchive ar = CArchive::ForLoading(records.substr(0, length));
        EXPECT_THROW(Document().Serialize(ar), DataError) << length;
    }
}

TEST(Document, TheChecksumIsTheStandardCrc32) {
    EXPECT_EQ(WithChecksum("123456789"), "123456789\x26\x39\xF4\xCB");
}

/// A mesh of the most circles that a search keeps, spread over the centres of `like`, each with the values that a
/// search under an anchor check gives it.
CRepMesh MostKeptCircles(const CRepMesh& like) {
    CRepMesh mesh{.centres = like.centres};
    const int centres = mesh.centres.GetSize();
    const auto count = static_cast<int>(CRepMesh::kMaxKeptCircles);
    mesh.circles.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        CRepMeshPoint& point = mesh.circles.emplace_back();
        const double k = i % 1000;
        point.centre = static_cast<std::int32_t>(static_cast<long long>(i) * centres / count);
        point.circle = {25 + k / 100, 50, 20 + k / 1000, 30, 52};
        point.Of(Condition::Normal) = {1.2 + k / 1e4, 30 + k, 400 + k, 330 + k};
        point.Of(Condition::Seismic) = {0.9 + k / 1e4, 60 + k, 380 + k, 420 + k};
        point.reinforced[0].fs = 1.5 + k / 1e4;
        point.reinforced[0].pr = 10 + k;
        point.reinforced[0].ph = 20 + k;
        point.reinforced[0].ps = 5 + k;
        point.maxDepth = 3 + k / 1e3;
        point.kyPeak = 0.2 + k / 1e5;
    }
    mesh.firstOfCentre.assign(static_cast<std::size_t>(centres) + 1, 0);
    for (const CRepMeshPoint& point : mesh.circles) {
        ++mesh.firstOfCentre[static_cast<std::size_t>(point.centre) + 1];
    }
    for (std::size_t i = 1; i < mesh.firstOfCentre.size(); ++i) {
        mesh.firstOfCentre[i] += mesh.firstOfCentre[i - 1];
    }
    mesh.circleCount = count;
    return mesh;
}

// Whatever is saved opens again: a search that keeps 2,000,000 circles with 19 values each.
TEST(Document, ASearchOfTheMostKeptCirclesSavesAndOpensAgain) {
    const std::unique_ptr<Document> document = LoadDocument(SavedSearch());
    const CCase& analysisCase = *document->Cases().begin();
    CArcCase* search = document->Searches().Find(analysisCase);
    ASSERT_TRUE(search && search->GetResultMesh());
    search->SetResultMesh(MostKeptCircles(*search->GetResultMesh()));
    const test::TempFolder folder;
    const CString path = folder.Path("most.qln");
    SaveDocument(*document, path);
    // More than any other file may take, and so more than was read before.
    const CString bytes = ReadFileBytes(path, kLargestDocumentBytes);
    EXPECT_GT(bytes.size(), kLargestFileBytes);
    EXPECT_LT(bytes.size(), kLargestDocumentBytes);
    const std::unique_ptr<Document> opened = OpenDocument(path);
    const CArcCase* reopened = opened->Searches().Find(*opened->Cases().begin());
    ASSERT_TRUE(reopened && reopened->GetResultMesh());
    EXPECT_TRUE(reopened->GetResultMesh()->circles == search->GetResultMesh()->circles);
}

// A document that could not be opened again is not saved: the old file stays, and so do the changes.
TEST(Document, OneTooLargeToOpenIsNotSavedAndTheOldFileStays) {
    const std::unique_ptr<Document> document = LoadDocument(SavedSearch());
    const test::TempFolder folder;
    const CString path = folder.Path("old.qln");
    SaveDocument(*document, path);
    const std::string old = ReadFileBytes(path);
    document->SetModified(true);
    EXPECT_THAT([&] { SaveDocument(*document, path, old.size() - 1); },
                ThrowsMessage<DataError>(HasSubstr("保存しても開けなくなる")));
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_TRUE(document->IsModified());
}

// Root writes into a read-only folder, so the writes fail where no file can be: under a file, and over a folder.
TEST(Document, AFailedSaveSaysWhyAndKeepsTheOldFile) {
    const std::unique_ptr<Document> document = test::NewmarkStudyDocument(6);
    const test::TempFolder folder;
    const CString path = folder.Path("old.qln");
    SaveDocument(*document, path);
    const std::string old = ReadFileBytes(path);
    MakeFolder(folder.Path("folder.qln"));
    document->ClearSearchResults(*document->Cases().Find("円弧探索"));
    document->SetModified(true);
    for (const CString& target : {path + "/under.qln", folder.Path("folder.qln")}) {
        EXPECT_THAT([&] { SaveDocument(*document, target); },
                    ThrowsMessage<FileError>(testing::AllOf(HasSubstr(target), HasSubstr("ファイルに書き込めません"))));
        EXPECT_TRUE(document->IsModified());
    }
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_TRUE(IsFileRead(path));
    EXPECT_EQ(FindFiles(folder.Path()), CStringArray{"old.qln"});
}

TEST(Document, RefusesAChangedByteAndALaterVersion) {
    std::string bytes = SavedExample("landslide");
    ++bytes[kVersionOffset];
    EXPECT_THAT([&] { LoadDocument(bytes); }, ThrowsMessage<ArchiveError>(HasSubstr("チェックサム")));
    EXPECT_THAT([&] { LoadDocument(Resealed(bytes)); },
                ThrowsMessage<ArchiveError>(HasSubstr(Format("%d", kCurrentDocVersion + 1))));
}

/// Numbers that damage or a hostile hand may leave in a field: huge, negative, zero and the not-set value.
constexpr double kHostileNumbers[] = {-1e300, 1e300, -1.0, 0.0, -9e32};

bool FiniteOrNotSet(double value) {
    return !isvalids(value) || std::isfinite(value);
}

/// Every stage of the document's reservoir study, calculated: false where one gives a number that is not finite.
bool CalculatesFinitely(Document& document) {
    CCase workingCase = document.Cases().GetAt(0);
    CTansuiData& reservoir = document.Hub().StateOf<CTansuiData>(CountermeasureKind::Reservoir).data;
    reservoir.SetData(nullptr, document.Conditions(), workingCase);
    CTansuiBase* method = reservoir.GetTansuiBase();
    if (!method || !reservoir.SetDataArray(*method, nullptr, nullptr)) {
        return true;
    }
    bool finite = true;
    const auto check = [&finite](const CTansui& stage) {
        finite = finite && FiniteOrNotSet(stage.fs) && FiniteOrNotSet(stage.pr) && FiniteOrNotSet(stage.fsSeismic) &&
                 FiniteOrNotSet(stage.prSeismic);
    };
    for (std::size_t i = 0; i < method->up.size(); ++i) {
        reservoir.KeisanUp(static_cast<int>(i), *method);
        check(*method->up[i]);
    }
    for (std::size_t i = 0; i < method->down.size(); ++i) {
        reservoir.KeisanDown(static_cast<int>(i), *method);
        check(*method->down[i]);
    }
    return finite;
}

/// Where a record stands in a document's bytes, which hold it once.
std::size_t RecordIn(const std::string& bytes, const std::string& record) {
    const std::size_t at = bytes.find(record);
    EXPECT_NE(at, std::string::npos);
    EXPECT_EQ(bytes.rfind(record), at);
    return at;
}

/// The document with a hostile number at a byte, resealed: false when it is refused. Otherwise it is drawn, its
/// calculation gives finite numbers by `calculatesFinitely`, and it saves and opens again.
bool UsedWithHostileNumber(const std::string& bytes, std::size_t offset, double hostile,
                           bool (*calculatesFinitely)(Document&)) {
    std::string damaged = bytes;
    std::memcpy(damaged.data() + offset, &hostile, sizeof hostile);
    std::unique_ptr<Document> document;
    try {
        document = LoadDocument(Resealed(damaged));
    } catch (const DataError&) {
        return false;
    }
    ui::Image picture(120, 100);
    const ViewInf view = FitSection(document->Conditions(), {120, 100});
    DrawSection(picture.GetDC(), view, *document, document->Cases().GetAt(0));
    EXPECT_TRUE(calculatesFinitely(*document)) << offset << " " << hostile;
    const std::string saved = StoreDocument(*document);
    EXPECT_EQ(StoreDocument(*LoadDocument(saved)), saved) << offset << " " << hostile;
    return true;
}

// A hostile number written over every offset of the reservoir's record, resealed: the document is refused, or it is
// drawn, its stages calculate to finite numbers, and it saves and opens again.
TEST(Document, AHostileNumberAnywhereInTheReservoirRecordIsRefusedOrCalculatesFinitely) {
    const std::string bytes = SavedReservoir();
    CArchive ar = CArchive::ForStoring();
    LoadDocument(bytes)->Hub().StateOf<CTansuiData>(CountermeasureKind::Reservoir).data.Serialize(ar);
    const std::string record = ar.Bytes();
    const std::size_t at = RecordIn(bytes, record);
    int refused = 0;
    int used = 0;
    for (std::size_t offset = at; offset + sizeof(double) <= at + record.size(); ++offset) {
        for (const double hostile : kHostileNumbers) {
            ++(UsedWithHostileNumber(bytes, offset, hostile, CalculatesFinitely) ? used : refused);
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(used, 0);
}

std::string SavedSeepage() {
    return Saved(*test::SeepageStudyDocument());
}

std::string SavedNewmark() {
    return Saved(*test::NewmarkStudyDocument(40));
}

std::string SavedResidentialLand() {
    return Saved(*test::ResidentialLandDocument());
}

/// A saved document to damage, by the name that a failure shows, with the kinds whose records it holds besides the
/// section's, and how much damage a test's time allows: the rounds of random damage, and the offsets of a record at
/// which a hostile number goes, every one of its first half and the second half spread over the rest.
struct SavedDocument {
    const char* name;
    std::string (*save)();
    std::vector<CountermeasureKind> studies = {};
    int rounds = 1000;
    std::size_t hostileOffsets = 0;
};

std::string SavedLoadedSlope() {
    return SavedExample("loaded_slope");
}

std::string NameOf(const testing::TestParamInfo<SavedDocument>& info) {
    return info.param.name;
}

// One document a test, so that each stays within a test's time and the shards share them out.
class TruncatedDocument : public testing::TestWithParam<SavedDocument> {};
class DamagedDocument : public testing::TestWithParam<SavedDocument> {};

TEST_P(TruncatedDocument, EveryTruncationIsAnError) {
    const std::string bytes = GetParam().save();
    for (const size_t length : {size_t{0}, kVersionOffset, kRecordsOffset, bytes.size() - 1}) {
        EXPECT_THROW(LoadDocument(bytes.substr(0, length)), DataError) << length;
    }
    // The checksum catches them all, but the readers of the records must not rely on it.
    const std::string records = bytes.substr(kRecordsOffset, bytes.size() - kRecordsOffset - 4);
    // Each study's record is cut at every length on its own, and the document around it at a sample of lengths.
    const size_t step = GetParam().studies.empty() ? 1 : 97;
    for (size_t length = 0; length < records.size(); length += step) {
        CArchive ar = CArchive::ForLoading(records.substr(0, length));
        EXPECT_THROW(Document().Serialize(ar), DataError) << length;
    }
    for (const CountermeasureKind kind : GetParam().studies) {
        CArchive whole = CArchive::ForStoring();
        LoadDocument(bytes)->Hub().StateOf(kind).Serialize(whole);
        const std::string record = whole.Bytes();
        ASSERT_NE(bytes.find(record), std::string::npos);
        for (size_t length = 0; length < record.size(); ++length) {
            CArchive ar = CArchive::ForLoading(record.substr(0, length));
            EXPECT_THROW(Document().Hub().StateOf(kind).Serialize(ar), DataError) << length;
        }
    }
}

TEST_P(DamagedDocument, RandomDamageGivesAnErrorOrAUsableDocument) {
    std::mt19937 random(463);
    int refused = 0;
    int used = 0;
    const std::string original = GetParam().save();
    for (int round = 0; round < GetParam().rounds; ++round) {
        std::string bytes = original;
        for (unsigned changes = 1 + random() % 4; changes > 0; --changes) {
            bytes[random() % bytes.size()] = static_cast<char>(random());
        }
        std::unique_ptr<Document> document;
        try {
            document = LoadDocument(Resealed(bytes));
        } catch (const DataError&) {
            ++refused;
            continue;
        }
        Use(*document);
        ++used;
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(used, 0);
}

const SavedDocument kDesign{"Design", SavedDesign};
const SavedDocument kSearch{"Search", SavedSearch};
const SavedDocument kReservoir{"Reservoir", SavedReservoir};
const SavedDocument kLoadedSlope{"LoadedSlope", SavedLoadedSlope};
const SavedDocument kReservoirArc{"ReservoirArc", SavedReservoirArc};
const SavedDocument kSeepage{"Seepage", SavedSeepage, {CountermeasureKind::Seepage}, 300, 240};
const SavedDocument kNewmark{
    "Newmark", SavedNewmark, {CountermeasureKind::NewmarkByHost, CountermeasureKind::NewmarkOfResult}};
const SavedDocument kResidentialLand{
    "ResidentialLand", SavedResidentialLand, {CountermeasureKind::ResidentialLand}, 1000, 1200};

INSTANTIATE_TEST_SUITE_P(Documents, TruncatedDocument,
                         testing::Values(kDesign, kSearch, kReservoir, kSeepage, kNewmark, kResidentialLand), NameOf);
// Random damage also goes through a document of loads.
INSTANTIATE_TEST_SUITE_P(Documents, DamagedDocument,
                         testing::Values(kDesign, kLoadedSlope, kSearch, kReservoir, kReservoirArc, kSeepage, kNewmark,
                                         kResidentialLand),
                         NameOf);

std::string SavedSmallNewmark() {
    return Saved(*test::NewmarkStudyDocument(6));
}

class HostileNumber : public testing::TestWithParam<SavedDocument> {};

// A hostile number written over the kinds' records, resealed: the document is refused, or it is drawn, its studies
// calculate to finite numbers, and it saves and opens again. A long record takes every offset of its head and a
// sample of the rest, so that the test keeps within its time.
TEST_P(HostileNumber, InAStudyRecordIsRefusedOrCalculatesFinitely) {
    const std::string bytes = GetParam().save();
    int refused = 0;
    int used = 0;
    for (const CountermeasureKind kind : GetParam().studies) {
        CArchive ar = CArchive::ForStoring();
        LoadDocument(bytes)->Hub().StateOf(kind).Serialize(ar);
        const std::string record = ar.Bytes();
        const std::size_t at = RecordIn(bytes, record);
        const std::size_t head = GetParam().hostileOffsets / 2;
        const std::size_t stride = std::max<std::size_t>(1, record.size() / std::max<std::size_t>(1, head));
        for (std::size_t offset = 0; offset + sizeof(double) <= record.size(); offset += offset < head ? 1 : stride) {
            for (const double hostile : kHostileNumbers) {
                ++(UsedWithHostileNumber(bytes, at + offset, hostile, test::UseStudies) ? used : refused);
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(used, 0);
}

const SavedDocument kSmallNewmark{
    "Newmark", SavedSmallNewmark, {CountermeasureKind::NewmarkByHost, CountermeasureKind::NewmarkOfResult}, 0, 240};

INSTANTIATE_TEST_SUITE_P(Documents, HostileNumber, testing::Values(kSeepage, kSmallNewmark, kResidentialLand), NameOf);

}  // namespace
