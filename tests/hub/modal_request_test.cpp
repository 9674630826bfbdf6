#include <gmock/gmock.h>

#include "hub/sample_kinds.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

using enum CountermeasureKind;
using ModalRequest = HubFixture;

TEST_F(ModalRequest, TheDialogWorksOnACopyThatIsDrawnPrintedAndTakenBackOnOk) {
    CTaisakukou hub({ModalRow(SoilRemoval)});
    auto& state = hub.StateOf<SampleData>(SoilRemoval);
    ExpectPicker();
    ExpectDialog("見本", [&](Window& dialog) {
        EXPECT_TRUE(hub.dialogInUse);
        EXPECT_TRUE(Draws(hub));
        EXPECT_EQ(hub.GetReportSource()->GetReportContent().title, "見本の帳票");
        state.workingCopy->workingCase->plannedFs.normal = 9.0;
        dialog.Type("値", 3.5);
        dialog.Click("OK");
    });
    Ask(hub, SoilRemoval);

    EXPECT_EQ(state.data.value, 3.5);
    EXPECT_EQ(state.data.workingCase->GetCaseName(), "現況") << "the data must not point at a freed case";
    EXPECT_EQ(current.plannedFs.normal, 1.2);
    EXPECT_EQ(results.GetAt(0).plannedFs.normal, 1.2);
    EXPECT_FALSE(hub.dialogInUse);
    EXPECT_FALSE(Draws(hub));
    EXPECT_EQ(hub.GetReportSource(), nullptr);
}

TEST_F(ModalRequest, RegisteredCasesReachTheHostOnceWhicheverButtonEndsTheDialog) {
    struct {
        CountermeasureKind kind;
        const char* button;
        int added;
        bool flag;
    } const cases[] = {{SoilRemoval, "ｷｬﾝｾﾙ", 2, false},
                       {PileRange, "OK", 0, false},
                       {CounterweightFill, "ｷｬﾝｾﾙ", 2, true},
                       {SoilRemoval, "OK", 2, true},
                       {SoilRemoval, "OK", 2, true}};
    CTaisakukou hub({ModalRow(SoilRemoval), ModalRow<Registration::FlagOfWorkingCopy>(CounterweightFill),
                     ModalRow<Registration::None>(PileRange)});
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("kind %d, %s", static_cast<int>(c.kind), c.button));
        const int before = results.GetSize();
        hub.caseRegistered = false;
        ExpectPicker();
        ExpectDialog("見本", [&](Window& dialog) {
            dialog.Click("登録");
            dialog.Click("登録");
            dialog.Click(c.button);
        });
        Ask(hub, c.kind);
        EXPECT_EQ(results.GetSize(), before + c.added);
        EXPECT_EQ(hub.caseRegistered, c.flag);
        EXPECT_EQ(hub.registeredCases.GetSize(), 0);
    }
}

TEST_F(ModalRequest, CancelKeepsTheHubsDataUnlessTheKindNamesACopyToTake) {
    SampleData resultCopy;
    resultCopy.value = 7.0;
    resultCopy.cases.Add(current);
    CTaisakukou hub({ModalRow(SoilRemoval),
                     ModalRow(GroundwaterByDate, {.accepted = [&](SampleDlg&, DialogResult) { return &resultCopy; }})});
    for (const CountermeasureKind kind : {SoilRemoval, GroundwaterByDate}) {
        ExpectPicker();
        ExpectDialog("見本", [&](Window& dialog) {
            hub.StateOf<SampleData>(kind).workingCopy->value = 1.0;
            dialog.Click("ｷｬﾝｾﾙ");
        });
        Ask(hub, kind);
    }
    EXPECT_EQ(hub.StateOf<SampleData>(SoilRemoval).data.value, 0.0);
    EXPECT_EQ(hub.StateOf<SampleData>(GroundwaterByDate).data.value, 7.0);
    EXPECT_EQ(results.GetSize(), 2);
}

TEST_F(ModalRequest, OpensNothingWithoutAKindACaseOrAPick) {
    CTaisakukou hub({ModalRow(SoilRemoval), {NewmarkByHost, "", MakeState<SampleData>()}});
    EXPECT_THAT(hub.GetMenuEntries(), testing::ElementsAre(testing::Field(&CTaisakukou::MenuEntry::kind, SoilRemoval)));
    for (const int code : {-1, 1, 6, 9, 15, 25}) {
        Ask(hub, static_cast<CountermeasureKind>(code));
        EXPECT_FALSE(Draws(hub));
    }

    ExpectPicker("ｷｬﾝｾﾙ");
    Ask(hub, SoilRemoval);
    EXPECT_EQ(hub.currentKind, SoilRemoval);

    hub.currentCase = nullptr;
    hub.ShowDlg(Request());
    EXPECT_FALSE(hub.dialogInUse);
}

TEST_F(ModalRequest, TheDialogGetsTheViewThatTheHostNamesOrElseTheGivenOne) {
    CTaisakukou hub({ModalRow(SoilRemoval)});
    for (const bool namesView : {true, false}) {
        mainWindow.namesView = namesView;
        ExpectPicker();
        ExpectDialog("見本", [](Window& dialog) { dialog.Click("OK"); });
        Ask(hub, SoilRemoval);
        EXPECT_EQ(hub.StateOf<SampleData>(SoilRemoval).data.view, namesView ? &mainWindow.caseView : &givenView);
    }
    EXPECT_THAT(mainWindow.viewsAskedFor, testing::ElementsAre("現況", "現況"));
}

TEST_F(ModalRequest, ThePickedRowKeepsOnlyTheCrackThatItsFormulaReads) {
    current.generalCrack.x = 104.0;
    current.shinJanbuCrack.x = 105.0;
    results.DeleteAll();
    StoreResult(Formula::Fellenius);
    StoreResult(Formula::Janbu);
    StoreResult(Formula::ShinJanbu).shinJanbuVariant = ShinJanbuVariant::Together;
    const std::pair<double, double> kept[] = {{kNotSet, kNotSet}, {104.0, kNotSet}, {kNotSet, 105.0}};

    CTaisakukou hub({ModalRow(SoilRemoval)});
    for (int row = 1; row <= 3; ++row) {
        ExpectDialog("計算結果の選択", [row](Window& picker) {
            SheetDriver(picker, "計算式").SelectRow(row);
            picker.Click("OK");
        });
        ExpectDialog("見本", [](Window& dialog) { dialog.Click("OK"); });
        Ask(hub, SoilRemoval);
        const CCase& picked = *hub.StateOf<SampleData>(SoilRemoval).data.workingCase;
        EXPECT_EQ(std::pair(picked.generalCrack.x, picked.shinJanbuCrack.x), kept[row - 1]) << "row " << row;
    }
}

}  // namespace
}  // namespace test
