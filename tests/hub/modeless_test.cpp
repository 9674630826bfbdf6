#include <gmock/gmock.h>

#include "hub/sample_kinds.h"
#include "residential_land/model/takuchi_data.h"

namespace test {
namespace {

using enum CountermeasureKind;

constexpr CountermeasureKind kModelessKinds[] = {SimpleAnchorCheck, StagedCutWithAnchors, Seepage,   SimpleSeepage,
                                                 AnchorWorkflow,    ResidentialLand,      Geotextile};

std::vector<KindRow> ModelessRows() {
    std::vector<KindRow> rows;
    for (const CountermeasureKind kind : kModelessKinds) {
        rows.push_back(ModelessRow(kind));
    }
    return rows;
}

bool IsOpen(CountermeasureKind kind) {
    return IsWindowOpen(SampleModelessDlg::TitleOf(kind));
}

SampleModelessDlg& DialogOf(CountermeasureKind kind) {
    return dynamic_cast<SampleModelessDlg&>(FindWindow(SampleModelessDlg::TitleOf(kind)).Wnd());
}

class Modeless : public HubFixture {
protected:
    /// The stored result differs from the current case, so that a test can tell which one a dialog got.
    Modeless() { results.GetAt(0).SetSikiSelect(Formula::FelleniusRevise); }

    SampleModelessDlg& Open(CountermeasureKind kind) {
        if (kind != SimpleSeepage && kind != ResidentialLand) {
            ExpectPicker();
        }
        Ask(hub, kind);
        return DialogOf(kind);
    }

    CTaisakukou hub{ModelessRows()};
};

TEST_F(Modeless, EveryKindOpensTakesClicksAndClosesFromItsOwnHandler) {
    for (const CountermeasureKind kind : kModelessKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        SampleModelessDlg& dialog = Open(kind);
        const bool picks = kind != SimpleSeepage && kind != ResidentialLand;
        const bool isWorkflow = kind == AnchorWorkflow || kind == Geotextile;
        EXPECT_EQ(dialog.workingCase.GetSikiSelect(), picks ? Formula::FelleniusRevise : Formula::Fellenius);
        EXPECT_EQ(dialog.data.view, picks && !isWorkflow ? &mainWindow.caseView : &givenView);
        EXPECT_TRUE(hub.IsUseTaisaku() && hub.dialogInUse && Draws(hub));
        EXPECT_EQ(hub.currentKind, kind);

        hub.SetShapeMousePoint({12.5, 101.0});
        EXPECT_THAT(dialog.clicks, testing::ElementsAre(std::pair(12.5, 101.0)));

        Window(dialog).Click("閉じる");
        EXPECT_FALSE(IsOpen(kind) || hub.IsUseTaisaku() || hub.dialogInUse);
        EXPECT_EQ(hub.currentKind, None);
        EXPECT_EQ(hub.StateOf<SampleData>(kind).workingCopy, nullptr);
        EXPECT_EQ(hub.currentCase, isWorkflow ? nullptr : &current);
        EXPECT_EQ(current.GetSikiSelect(), Formula::Fellenius);
    }
}

TEST_F(Modeless, ACircleSearchSkipsThePickerExceptForResidentialLand) {
    current.search.emplace();
    Ask(hub, Seepage);
    EXPECT_EQ(&DialogOf(Seepage).workingCase, &current);

    current.SetRepSlideFace(*current.GetActiveSlideFace(section.conditions));
    hub.ShowDlg(AnchorWorkflow, Request());
    EXPECT_EQ(hub.currentKind, AnchorWorkflow);
    EXPECT_EQ(&DialogOf(AnchorWorkflow).workingCase, &current);
    hub.DestroyModelessDialog(AnchorWorkflow);
    EXPECT_EQ(current.GetRepSlideFace(), nullptr);

    ExpectDialog("ダイアログ", [](Window& picker) { picker.Click("OK"); });
    Ask(hub, ResidentialLand);
    EXPECT_EQ(&DialogOf(ResidentialLand).workingCase, &current);
}

// The method's own row: after the picker of a circle search its data calculate the current case, not the pick.
TEST_F(Modeless, ResidentialLandKeepsTheCurrentCaseAfterThePicker) {
    CTaisakukou built;
    current.search.emplace();
    ExpectDialog("ダイアログ", [](Window& picker) { picker.Click("OK"); });
    Ask(built, ResidentialLand);
    EXPECT_EQ(built.currentKind, ResidentialLand);
    EXPECT_EQ(built.StateOf<CTakuchiData>(ResidentialLand).data.GetCase(), &current);
    built.DestroyModelessDialog(ResidentialLand);
}

TEST_F(Modeless, CancelInThePickerDropsTheKindButOfAWorkflowTheCase) {
    ExpectPicker("ｷｬﾝｾﾙ");
    Ask(hub, SimpleAnchorCheck);
    EXPECT_EQ(hub.currentKind, None);
    EXPECT_EQ(hub.currentCase, &current);

    hub.currentKind = SoilRemoval;
    ExpectPicker("ｷｬﾝｾﾙ");
    hub.ShowDlg(Geotextile, Request());
    EXPECT_EQ(hub.currentKind, SoilRemoval);
    EXPECT_EQ(hub.currentCase, nullptr);
    EXPECT_FALSE(hub.IsUseTaisaku());
}

TEST_F(Modeless, ACaseWithoutATopographyOpensNothing) {
    current.SetInActiveAll(ShapeKind::Topograph);
    ExpectMessage("データがありません");
    Ask(hub, SimpleSeepage);
    EXPECT_FALSE(hub.IsUseTaisaku() || hub.dialogInUse);
}

TEST_F(Modeless, OnlyTheFirstDialogGetsClicksAndOnlySimpleSeepageGetsMoves) {
    const SampleModelessDlg& land = Open(ResidentialLand);
    const SampleModelessDlg& seepage = Open(Seepage);
    const SampleModelessDlg& simple = Open(SimpleSeepage);
    ui::Image image(8, 8);
    hub.SetShapeMousePoint({1.0, 2.0});
    hub.SetMouseMove(image.GetDC(), viewInfo, {1.0, 2.0});
    EXPECT_EQ(std::tuple(seepage.clicks.size(), simple.clicks.size(), land.clicks.size()), std::tuple(1, 0, 0));
    EXPECT_EQ(std::tuple(seepage.moves, simple.moves, land.moves), std::tuple(0, 1, 0));
}

TEST_F(Modeless, ClosingTheAnchorDialogsLeavesTheOthersAndTheCaseSavedForSeepage) {
    for (const CountermeasureKind kind : kModelessKinds) {
        Open(kind);
    }
    hub.CloseAllModelessDialog();
    for (const CountermeasureKind kind : kModelessKinds) {
        EXPECT_EQ(IsOpen(kind), kind != SimpleAnchorCheck && kind != StagedCutWithAnchors && kind != AnchorWorkflow);
    }
    EXPECT_EQ(current.GetSikiSelect(), Formula::FelleniusRevise);

    CCase& other = section.Case("現況(Janbu)");
    hub.currentCase = &other;
    hub.CloseAllModelessDialog();
    EXPECT_EQ(hub.currentCase, &other) << "a workflow that is closed already has no claim on the current case";
    hub.DestroyModelessDialog(Seepage);
    EXPECT_EQ(current.GetSikiSelect(), Formula::Fellenius);
    EXPECT_EQ(other.GetCaseName(), "現況(Janbu)");
}

TEST_F(Modeless, ASecondRequestLeavesTheOpenDialogAndItsCaseAlone) {
    SampleModelessDlg& dialog = Open(SimpleAnchorCheck);
    dialog.workingCase.kh = 0.25;
    Ask(hub, SimpleAnchorCheck);
    EXPECT_EQ(&DialogOf(SimpleAnchorCheck), &dialog);
    EXPECT_EQ(dialog.workingCase.kh, 0.25);
}

TEST_F(Modeless, ARegistrationFreesTheHostForItsDurationAndItsCasesArriveOnClosing) {
    SampleModelessDlg& dialog = Open(StagedCutWithAnchors);
    dialog.registering = true;
    EXPECT_FALSE(hub.IsUseTaisaku());
    Open(SimpleSeepage);
    EXPECT_TRUE(hub.IsUseTaisaku());

    dialog.data.cases.Add(current);
    hub.DestroyModelessDialog(StagedCutWithAnchors);
    EXPECT_EQ(results.GetSize(), 2);
    EXPECT_EQ(hub.registeredCases.GetSize(), 0);
}

TEST_F(Modeless, NoDialogOutlivesItsHub) {
    {
        CTaisakukou shortLived(ModelessRows());
        ExpectPicker();
        Ask(shortLived, Geotextile);
        Ask(shortLived, ResidentialLand);
    }
    EXPECT_FALSE(IsOpen(Geotextile) || IsOpen(ResidentialLand));
}

}  // namespace
}  // namespace test
