/*
 * Fills in the conditions of nine countermeasure kinds in one example document, then drives their
 * dialogs, printouts and stored records through the same steps. A table maps a kind to its state,
 * its case and its calculate button, so that a test can loop over the kinds. The fixture writes
 * the conditions straight into the document's hub, and its helpers open a kind, walk its tabs and
 * run a script while the dialog is still open. The later fixture saves that document once,
 * overwrites single numbers in copies of the bytes, reseals them and checks that a copy is either
 * refused or fully usable.
 */
#include <QTabBar>
#include <cstring>
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "earthwork/counterweight_fill/morido_data.h"
#include "earthwork/planned_line/study/project_line_data.h"
#include "earthwork/road/kiri_mori_data.h"
#include "earthwork/soil_removal/haido_data.h"
#include "host/document/document_file.h"
#include "host/output/report.h"
#include "piles/effective_resistance/teikou_data.h"
#include "piles/groundwater_lowering/tika_suii_data.h"
#include "piles/kick_up/haneage_data.h"
#include "piles/pile_range/kuihani_data.h"
#include "platform/base/archive.h"
#include "platform/base/scoped.h"
#include "platform/input/units/unit_filter.h"
#include "platform/input/view/view_inf.h"
#include "support/journey.h"
#include "support/sheet_driver.h"

namespace {

using enum CountermeasureKind;
using test::Window;
using testing::_;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The cases of the example.
constexpr int kBeforeWorks = 0;
constexpr int kAfterCut = 1;
constexpr int kAfterFill = 2;

// Stored as the planned safety factor by the design methods. The last test finds it again in the
// records by its bytes, so it should stay a value that is easy to tell from the other conditions.
constexpr double kPlannedFs = 1.15;

// Gives the member template one plain signature, so that the table below can hold a pointer to it
// for each data type while the kind is chosen at run time.
template <class Data>
KindState& StateOf(CTaisakukou& hub, CountermeasureKind kind) {
    return hub.StateOf<Data>(kind);
}

// The defaults fit the kinds that start from the ground before the works. A kind that studies a
// planned line names its own case and button.
struct StoredKind {
    CountermeasureKind kind;
    KindState& (*state)(CTaisakukou&, CountermeasureKind);
    int caseIndex = kBeforeWorks;
    const char* calculate = "計算";
};

// The two planned lines share one data type and are told apart by their kind alone, so the kind
// has to be passed along with the state function.
const StoredKind kStoredKinds[] = {
    {SoilRemoval, StateOf<CHaidoData>},
    {CounterweightFill, StateOf<CMoridoData>},
    {RoadCutAndFill, StateOf<CKiriMoriData>},
    {GroundwaterLowering, StateOf<CTikaSuiiData>},
    {PileKickUp, StateOf<CHaneageData>},
    {EffectiveResistance, StateOf<CTeikouData>},
    {PileRange, StateOf<CKuihaniData>},
    {PlannedCutLine, StateOf<CProjectLineData>, kAfterCut, "計算開始"},
    {PlannedFillLine, StateOf<CProjectLineData>, kAfterFill, "計算開始"},
};

// The result of the search is dereferenced unchecked, so the kind must stand in the table.
const StoredKind& Find(CountermeasureKind kind) {
    return *std::ranges::find(kStoredKinds, kind, &StoredKind::kind);
}

/// A document in which every tab of every stored kind has conditions that give results.
class EveryKind : public testing::Test {
protected:
    EveryKind() {
        // The fill's toe and the kick-up rule below refer to Specified1, which takes its cohesion
        // and friction angle from this first entry.
        host.Conditions().specifiedStrengths[0] = {10, 25};
        DesignEarthworks();
        DesignPilesAndDrains();
        // Two heights give two rows. The second, 22, is the one that the caption test expects as
        // 22.0000.
        DesignStages(PlannedCutLine, kAfterCut, {26, 22});
        DesignStages(PlannedFillLine, kAfterFill, {12, 15});
    }

    template <class Data>
    Data& DataOf(CountermeasureKind kind) {
        return host.Hub().StateOf<Data>(kind).data;
    }
    CCase& CaseAt(int index) { return host.Doc().Cases().GetAt(index); }

    /// Opens the kind, says "OK" to all that comes first or between, and calculates on every tab.
    void Calculate(const StoredKind& stored, const test::Script& afterEachRun) {
        // A tab without the button is skipped. The script runs right after the click with the
        // dialog still open, so it sees the results of that very tab.
        VisitEveryTab(stored, [&](Window& dialog) {
            if (dialog.IsShown(stored.calculate)) {
                dialog.Click(stored.calculate);
                afterEachRun(dialog);
            }
        });
    }

    /// Opens the kind, says "OK" to all that comes first or between, and runs the script on every tab.
    void VisitEveryTab(const StoredKind& stored, const test::Script& onEachTab) {
        // The handler must be in place before the kind is opened, because the dialogs are answered
        // while that call runs. A dialog with a close button is taken for the calculation itself,
        // and the others are confirmed.
        test::AnswerUnexpected([&](Window& dialog) {
            if (dialog.IsShown("閉じる")) {
                OnEveryTab(dialog, onEachTab);
            } else if (dialog.IsShown("OK") && dialog.IsEnabled("OK")) {
                dialog.Click("OK");
            }
            // Closes the calculation once its tabs are done, and also a dialog that OK did not
            // close or that has no enabled OK.
            if (dialog.IsOpen()) {
                dialog.Close();
            }
        });
        ViewInf view = host.ViewInfo();
        host.Doc().OpenCountermeasure(stored.kind, CaseAt(stored.caseIndex), host.View(), view);
        // The handler holds references to this call's arguments, so it must not stay installed
        // after the return.
        test::AnswerUnexpected({});
    }

    Report Print(const StoredKind& stored) {
        // The kind only picks the case here. What the report shows of a study comes from the
        // document's state at the time of the call.
        return ComposeReport(host.Doc(), CaseAt(stored.caseIndex), ReportFormat::Pdf);
    }

    test::Journey host{"staged_works"};

private:
    static void OnEveryTab(Window& dialog, const test::Script& script) {
        const auto* tabs = dialog.Wnd().Widget().findChild<QTabBar*>();
        // A dialog without a tab bar counts as one tab, and the script runs once.
        for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
            if (tabs) {
                // The tab bar may be hidden after a calculation, and the conditions button brings
                // it back before the next tab is chosen.
                if (!tabs->isVisible()) {
                    dialog.Click("条件設定");
                }
                dialog.SelectTab(TrimString(tabs->tabText(tab).toStdString()));
            }
            script(dialog);
        }
    }

    // Tabs of one kind differ in little more than their sweep, given as first value, last value
    // and pitch: {22, 24, 2} gives the rows 22 and 24. The rest of the slope is fixed here.
    static void DesignSteps(SteppedSlopeConditions& conditions, const Sweep& sweep, double flatY, CDPoint daylight) {
        conditions.sweep = sweep;
        conditions.slope = {.gradient = 1.5,
                            .height = 4,
                            .bermWidth = 1,
                            .bermGradient = 2,
                            .flatElevation = flatY,
                            .flatWidth = 8,
                            .daylight = daylight};
    }

    void DesignEarthworks() {
        CHaidoData& cut = DataOf<CHaidoData>(SoilRemoval);
        DesignSteps(cut.kimenTaka.conditions, {22, 24, 2}, 24, {78, 30});
        DesignSteps(cut.kimenHaba.conditions, {6, 8, 2}, 24, {78, 30});
        DesignSteps(cut.noriTaka.conditions, {3, 4, 1}, 24, {78, 30});
        DesignSteps(cut.noriKoubai.conditions, {1, 2, 1}, 24, {78, 30});

        CMoridoData& fill = DataOf<CMoridoData>(CounterweightFill);
        // These numbers come back in two tests: the printout must show 19.50, 21.50, 4.00 and
        // 32.0000, and the last test looks for the bytes of 19.5 and 32.
        fill.fill.settings.soil = {.layerName = "押さえ", .gammaSat = 21.5, .gammaT = 19.5, .phi = 32, .cohesion = 4};
        fill.fill.settings.toe = {{ExtensionShape::PassiveFromHorizontal, ExtensionStrength::Specified1}};
        DesignSteps(fill.tenbaTaka.conditions, {14, 16, 2}, 16, {18, 10});
        DesignSteps(fill.tenbaHaba.conditions, {10, 12, 2}, 16, {18, 10});
        DesignSteps(fill.noriTaka.conditions, {3, 4, 1}, 16, {18, 10});
        DesignSteps(fill.noriKoubai.conditions, {1, 2, 1}, 16, {18, 10});

        CKiriMoriData& road = DataOf<CKiriMoriData>(RoadCutAndFill);
        // Copies the fill's settings, so it must follow the lines that set its soil and toe.
        road.fill.settings = fill.fill.settings;
        const RoadFormation formation{{3, 2}, {3, 2}};
        road.suihei.conditions = {SweptCoordinate::Position, {50, 52, 2}, 20, formation};
        road.hyoukou.conditions = {SweptCoordinate::Elevation, {19, 20, 1}, 50, formation};
        cut.plannedFs.normal = fill.plannedFs.normal = road.plannedFs.normal = kPlannedFs;
    }

    void DesignPilesAndDrains() {
        CTikaSuiiData& water = DataOf<CTikaSuiiData>(GroundwaterLowering);
        water.heikou.conditions.range = water.kusabi.conditions.range = {.up = 0, .down = 2, .pitch = 2};
        water.kusabi.Wedge() = {{30, 9}, {50, 15}};

        // One rule serves the three kick-up tabs and the check of the pile range.
        const KickUpRule rule{AngleMode::Given, 35, KickUpStrength::Specified1};
        CHaneageData& kickUp = DataOf<CHaneageData>(PileKickUp);
        kickUp.hyoukou.conditions = {{18, 20, 2}, rule, {}};
        kickUp.suihei.conditions = {{46, 50, 4}, rule, {}};
        kickUp.kakudo.conditions = {{20, 30, 10}, rule, {50, 11}};
        water.plannedFs.normal = kickUp.plannedFs.normal = kPlannedFs;

        CKuihaniData& range = DataOf<CKuihaniData>(PileRange);
        range.byPosition.conditions = {{46, 50, 4}, true, 300};
        range.byElevation.conditions.sweep = {18, 20, 2};
        // The pile range is given no planned safety factor, so the last test damages the friction
        // angle of 25 instead.
        range.checks = {.kickUp = rule, .lower = {.angle = 20, .frictionAngle = 25}, .showsSoilAbove = true};

        DataOf<CTeikouData>(EffectiveResistance).plannedFs = 1.3;
    }

    void DesignStages(CountermeasureKind kind, int plannedCase, std::vector<double> heights) {
        CProjectLineData& data = DataOf<CProjectLineData>(kind);
        // The planned case supplies the ground after the works and the base case the ground before
        // them. The heights and the factor are written last, so that nothing the two calls set up
        // can replace them.
        data.SetData(nullptr, host.Conditions(), CaseAt(plannedCase));
        data.SetBaseCase(CaseAt(kBeforeWorks));
        data.conditions.heights = std::move(heights);
        data.plannedFs.normal = kPlannedFs;
    }
};

/// A table as lines of text, the headings first.
CStringArray Lines(const std::vector<ReportTable>& tables, const CString& caption) {
    const auto table = std::ranges::find(tables, caption, &ReportTable::caption);
    if (table == tables.end()) {
        // No lines at all means that the report has no such table, which a test below uses to
        // check its absence.
        return {};
    }
    CStringArray lines{Join(table->headings, "|")};
    for (const std::vector<ReportCell>& row : table->rows) {
        // An empty cell still gets its separator, so a row whose last two cells are empty ends in
        // two bars.
        CStringArray texts;
        std::ranges::transform(row, std::back_inserter(texts), &ReportCell::text);
        lines.push_back(Join(texts, "|"));
    }
    return lines;
}

TEST_F(EveryKind, APrintoutNamesTheRowThatItDraws) {
    // The second row of each kind's first tab. Effective resistance is left out on purpose of the
    // lookup: it has no row to select, and its figure keeps the plain caption.
    const std::map<CountermeasureKind, CString> secondRows = {
        {SoilRemoval, "基面高(m) = 24.0000"},
        {CounterweightFill, "天端高(m) = 16.0000"},
        {RoadCutAndFill, "センター位置 (m) = 52.0000"},
        {GroundwaterLowering, "変化量Δh (m) = 0.0000"},
        {PileKickUp, "標高(m) = 20.0000"},
        {PileRange, "距離X (m) = 50.0000"},
        {PlannedCutLine, "切土標高(m) = 22.0000"},
        {PlannedFillLine, "盛土標高(m) = 15.0000"},
    };
    for (const StoredKind& stored : kStoredKinds) {
        const auto row = secondRows.find(stored.kind);
        CStringArray captions;
        Calculate(stored, [&](Window& dialog) {
            if (row != secondRows.end()) {
                // The sheet is found by a heading, which differs between the kinds that start
                // before the works and the planned lines.
                test::SheetDriver(dialog, stored.caseIndex == kBeforeWorks ? "常時 Fs" : "施工時安全率Fs").SelectRow(2);
            }
            captions.push_back(Print(stored).figures.at(0).caption);
        });
        // Only the first tab's caption is compared. The other tabs still have to print at least
        // one figure, since the lookup above throws without one.
        EXPECT_EQ(captions.at(0), row == secondRows.end() ? "断面図" : "断面図（計算結果 No.2：" + row->second + "）");
    }
    EXPECT_THAT(test::Messages(), testing::IsEmpty()) << "every tab has complete conditions";
}

TEST_F(EveryKind, APitchThatRoundsTo0ShowsSoBeforeAnythingIsCalculated) {
    // Counts the tabs that were really tested, so that a field that is no longer found fails the
    // test instead of passing unnoticed.
    std::map<CountermeasureKind, int> pitches;
    for (const StoredKind& stored : kStoredKinds) {
        VisitEveryTab(stored, [&](Window& dialog) {
            if (!dialog.IsShown("ピッチ") || !dialog.IsEnabled("ピッチ")) {
                return;
            }
            ++pitches[stored.kind];
            const std::string pitch = dialog.Text("ピッチ");
            // Tabs with this button use the pitch to fill in a list of values, so the zero is met
            // there and not at the calculation.
            const bool refusesZero = dialog.IsShown("等ピッチで代入");
            const char* button = refusesZero ? "等ピッチで代入" : stored.calculate;
            const int repaints = host.repaints;
            dialog.Type("ピッチ", "0.00001");
            test::ExpectMessage("0.00001 は、この欄の桁数に丸めると 0.0");
            // The first click only reports the rounding and leaves the rounded zero in the field.
            // The message must be announced before the click that raises it.
            dialog.Click(button);
            EXPECT_EQ(host.repaints, repaints) << "nothing is calculated on " << dialog.CurrentTab();
            EXPECT_THAT(dialog.Text("ピッチ"), testing::MatchesRegex("0\\.0+")) << dialog.CurrentTab();
            if (refusesZero) {
                // With the zero now visible, a second click is refused for a missing pitch.
                test::ExpectMessage("ピッチが指定されていません。");
                dialog.Click(button);
            }
            // Puts the valid pitch back, so that the tabs that follow do not meet this one's zero.
            dialog.Type("ピッチ", pitch);
        });
    }
    // The map is ordered by kind, so the pairs must follow the order of the enumeration. Effective
    // resistance has no pitch and thus no entry.
    EXPECT_THAT(pitches, ElementsAre(testing::Pair(SoilRemoval, 4), testing::Pair(CounterweightFill, 4),
                                     testing::Pair(RoadCutAndFill, 2), testing::Pair(GroundwaterLowering, 2),
                                     testing::Pair(PileKickUp, 3), testing::Pair(PileRange, 2),
                                     testing::Pair(PlannedCutLine, 1), testing::Pair(PlannedFillLine, 1)));
}

TEST_F(EveryKind, APrintoutHasTheFillThatGaveItsRowsWhateverWasSetSince) {
    Calculate(Find(CounterweightFill), [&](Window&) {
        FillSettings& settings = host.Hub().StateOf<CMoridoData>(CounterweightFill).workingCopy->fill.settings;
        // Empties the settings for the length of this block only. The report must still show the
        // fill that the rows were calculated with, and the next tab needs the real settings again.
        const ScopedValue changed(settings, FillSettings{});
        const Report report = Print(Find(CounterweightFill));
        EXPECT_THAT(Lines(report.results, "盛土の土質定数"), ElementsAre(_, EndsWith("|19.50|21.50|4.00|32.0000")));
        // The toe's angle follows from the fill's friction angle of 32: 45 - 32 / 2 = 29.
        EXPECT_THAT(Lines(report.results, "盛土内のすべり面"),
                    ElementsAre(_, "末端|水平からの角度 (45°－φ/2)|29.0000|指定1", "頭部|すべり面を延長||地層値"));
    });
}

TEST_F(EveryKind, APrintoutOfStagesHasAStratumThatOnlyTheExistingGroundHas) {
    const StoredKind& cut = Find(PlannedCutLine);
    CStringArray soils;
    const auto read = [&](Window&) { soils = Lines(Print(cut).results, "土質定数（現況地形）"); };
    Calculate(cut, read);
    EXPECT_THAT(soils, testing::IsEmpty());

    CConditionList& list = host.Conditions();
    auto& existing = dynamic_cast<CSpTopograph&>(*list.GetShape(ShapeKind::Topograph, 0));
    // The pointer is cleared first, and the list then assigns the strata of the existing ground
    // anew. The study is calculated again afterwards, so that the printout reflects the change.
    existing.GetPolyArray().GetAt(0).SetPropPtr(2, nullptr);
    list.SetStratumPropOfTopograph(existing.GetPolyArray());
    Calculate(cut, read);
    EXPECT_THAT(soils, testing::Contains("盛土|19.00|20.00|5.00|30.0000"));
}

TEST_F(EveryKind, APrintoutHasTheSoilsAndStrengthsOfItsCaseInTheUsersUnits) {
    CConditionList& list = host.Conditions();
    // Chosen to give round numbers in tonnes-force, at 9.80665 kN each: 19.6133 becomes 2.000,
    // 17.65197 becomes 1.800 and 0.980665 becomes 0.100. Angles are not converted.
    list.GetStratumProp(0) = {"粘土", "", {}, 19.6133, 17.65197, 24, 9.80665, 0.980665, 12, true};
    auto& surface = dynamic_cast<CSpSlideFace&>(*list.GetShape(ShapeKind::SlideFace, 0));
    // Two neighbouring segments get the same strength and are printed as one range, 30 to 58. The
    // second specified strength is used by none and prints as such.
    surface.SetStrengthType(1, StrengthType::Specified1);
    surface.SetStrengthType(2, StrengthType::Specified1);
    list.specifiedStrengths = {{{19.6133, 25}, {0, 30}}};

    // Switched only after the conditions are set, which are in SI units. The tables of conditions
    // need no calculation beforehand.
    CUnitFilter::EnableSIUnit(false);
    const std::vector<ReportTable> tables = Print(Find(SoilRemoval)).conditions;
    EXPECT_THAT(Lines(tables, "土質定数（現況地形）"),
                ElementsAre(HasSubstr("γt (tf/m3)|γsat (tf/m3)|c (tf/m2)|φ (°)"),
                            "粘土|1.800|2.000|1.000|24.0000|0.100|12.000", "風化岩|2.039|2.141|5.099|30.0000||"));
    EXPECT_THAT(Lines(tables, "すべり面強度（想定すべり面）"),
                ElementsAre(HasSubstr("c (tf/m2)"), "指定1|2.000|25.0000|30.000 ～ 58.000",
                            "指定2|0.000|30.0000|(なし)", "地層値|地層値|地層値|24.000 ～ 30.000\n58.000 ～ 72.000"));
}

/// Works with damaged copies of that document.
class DamagedDesign : public EveryKind {
protected:
    /// False when the copy is refused. Otherwise the kind is calculated, drawn and registered, and the document must
    /// then still come back from its file.
    bool Use(const std::string& damaged, const StoredKind& stored) {
        try {
            // Replaces the old checksum with one that fits the damaged bytes. Otherwise the load
            // would fail there, and the damage would never reach the readers of the records.
            host.Load(WithChecksum(std::string_view(damaged).substr(0, damaged.size() - kChecksumBytes)));
        } catch (const DataError&) {
            // Only a DataError counts as a refusal. Another exception leaves this method and fails
            // the test.
            return false;
        }
        Calculate(stored, [&](Window& dialog) {
            ui::Image page(64, 64);
            std::ranges::for_each(Print(stored).figures, [&](const ReportFigure& f) { f.draw(page.GetDC()); });
            // Registering carries the study's numbers into the document's cases, so the save below
            // also covers a damaged number that has spread.
            if (dialog.IsShown("ケース登録") && dialog.IsEnabled("ケース登録")) {
                dialog.Click("ケース登録");
            }
        });
        EXPECT_NO_THROW(host.SaveAndReopen());
        return true;
    }

    /// Where the kind's record begins and ends in the original.
    std::pair<size_t, size_t> RecordOf(const StoredKind& stored) {
        // The host may still hold a damaged copy from an earlier round, so the original is loaded
        // before its record is written out and located by its bytes.
        host.Load(original);
        CArchive record = CArchive::ForStoring();
        stored.state(host.Hub(), stored.kind).Serialize(record);
        const size_t begin = original.rfind(record.Bytes());
        return {begin, begin + record.Bytes().size()};
    }

    static constexpr size_t kChecksumBytes = 4;
    // Initialised after the base fixture's constructor has run, so it holds all the conditions
    // designed there.
    const std::string original = StoreDocument(host.Doc());
};

// The raw bytes in memory, zero bytes included, as they are searched for and replaced in the
// stored document.
std::string BytesOf(double value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

TEST_F(DamagedDesign, AnAbsurdNumberInAnyKindGivesAnErrorOrAUsableDocument) {
    const double absurd[] = {1e300, -1e300, 1e-300, 1e9, -1, 0, kNotSet};
    // The fixed seed makes a failure repeatable, and the trace names the value and the byte.
    std::mt19937 random(463);
    int used = 0;
    for (const StoredKind& stored : kStoredKinds) {
        const auto [begin, end] = RecordOf(stored);
        std::vector<size_t> numbers;
        // Numbers may start at any byte of a record, so every offset is tried, and the value is
        // copied out because it may be unaligned. The filter keeps plausible conditions such as 24
        // and drops most chance patterns.
        for (size_t offset = begin; offset + sizeof(double) <= end; ++offset) {
            double value = 0;
            std::memcpy(&value, &original[offset], sizeof value);
            if (value >= 1 && value < 1000 && value == RoundValue(value, 1)) {
                numbers.push_back(offset);
            }
        }
        for (int round = 0; round < 3; ++round) {
            const size_t offset = numbers.at(random() % numbers.size());
            const double value = absurd[random() % std::size(absurd)];
            SCOPED_TRACE(Format("%g at byte %zu", value, offset));
            // The replacement is as long as what it covers, so the rest of the record keeps its
            // place.
            used += Use(std::string(original).replace(offset, sizeof value, BytesOf(value)), stored);
        }
    }
    EXPECT_GT(used, 0);
}

// A case or the section would take these numbers over, and the document could be saved but not opened again.
TEST_F(DamagedDesign, ANumberThatTheSectionWouldRefuseIsRefusedInAStudyToo) {
    const std::pair<CountermeasureKind, double> numbers[] = {
        {SoilRemoval, kPlannedFs},         {CounterweightFill, kPlannedFs}, {RoadCutAndFill, kPlannedFs},
        {GroundwaterLowering, kPlannedFs}, {PileKickUp, kPlannedFs},        {PlannedCutLine, kPlannedFs},
        {CounterweightFill, 19.5},         {CounterweightFill, 32},         {PileRange, 25},
    };
    for (const auto& [kind, value] : numbers) {
        const StoredKind& stored = Find(kind);
        const auto [begin, end] = RecordOf(stored);
        // The search runs backwards from the last place where a whole number fits into the record.
        // It could run on into what stands before the record, which the next line rules out.
        const size_t offset = original.rfind(BytesOf(value), end - sizeof value);
        ASSERT_GE(offset, begin);
        EXPECT_FALSE(Use(std::string(original).replace(offset, sizeof value, BytesOf(1e300)), stored)) << offset;
    }
}

}  // namespace
