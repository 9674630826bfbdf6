/*
 * Tests the dialog that edits a library of unsaturated soil curves, kept as one file per
 * characteristic, and the graph of those curves. A test first writes its files with PutUsp, then
 * builds a Setting, which lists the folder in its constructor, and queues the user's script before
 * DoModal. The dialog writes some edits to disk while it is still open, so the tests compare the
 * files as well as the library and the soil.
 */
#include "seepage/library/huhowa_dlg.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "seepage/file_limit.h"
#include "seepage/library/huhowa_graph.h"
#include "seepage/library/usp_library.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr const char* kSetting = "不飽和浸透特性設定";
constexpr const char* kNaming = "不飽和浸透特性　名称設定";
constexpr const char* kAskStore = "変更内容を保存しますか？";

// Kind k owns the curves at 2k and 2k + 1: kind 0 fills 0 and 1, kind 1 fills 2 and 3. A kind
// beyond the array makes `at` throw instead of writing outside it.
void PutUsp(const CString& file, const CString& name, int kind, const std::vector<CDPoint>& first,
            const std::vector<CDPoint>& second) {
    CSeepageProp prop;
    prop.curveName = name;
    prop.curves.at(static_cast<size_t>(kind * 2)) = first;
    prop.curves.at(static_cast<size_t>(kind * 2 + 1)) = second;
    WriteUspFile(kind, prop, file);
}

// EXPECT_TRUE is used because a fatal ASSERT cannot stand in a function that returns a value.
// After a failed read the test goes on with whatever `prop` then holds.
CSeepageProp ReadBack(const CString& file) {
    CSeepageProp prop;
    EXPECT_TRUE(ReadUspFile(prop, file)) << file;
    return prop;
}

/// The dialog over a library listed from the folder, for a soil that has chosen `chosen`.
struct Setting {
    // The dialog is given `library` and `soil` by SetData and is declared after them, so it is
    // destroyed first and does not outlive what it works on.
    CUspLibrary library;
    CSeepageProp soil;
    CZepHuhowaDlg dialog;

    explicit Setting(int kind = 0, CString chosen = {}) {
        // The folder is read here, so a file written after construction is not in the list.
        library.ListAll();
        library.kind = kind;
        soil.curveName = std::move(chosen);
        dialog.SetData(library, soil);
        dialog.SetKind(kind);
    }
};

// Queues the answers for the naming dialog and must be called before the click that opens it. The
// file is typed without its extension: "loam" becomes loam.usp.
void Name(const char* file, const char* name) {
    ExpectDialog(kNaming, [file, name](Window& naming) {
        naming.Type("保存ファイル名", file);
        naming.Type("浸透特性名称", name);
        naming.Click("OK");
    });
}

TEST(HuhowaDlg, ARegisteredCharacteristicIsTypedOnBothTabsAndGivenToTheSoil) {
    Setting setting;
    ExpectDialog(kSetting, [](Window& window) {
        Name("loam", "ローム");
        window.Click("新規登録");
        // After the name come the kind and then, for each of the two curves, its number of points
        // followed by the points. A new entry has no points, so three zeros remain.
        EXPECT_EQ(ReadCp932File(UspPath("loam.usp")), "ローム\r\n    0\r\n    0\r\n    0\r\n") << "written at once";
        EXPECT_EQ(window.Text("浸透特性名称"), "ローム");
        SheetDriver theta(window, "θ");
        theta.Type("ψ", 1, "0");
        theta.Type("θ", 1, "0.43");
        theta.Type("ψ", 2, "-1");
        theta.Type("θ", 2, "0.2421");
        window.SelectTab("ψ-Kr");
        EXPECT_EQ(ReadBack("loam.usp").curves[0], (std::vector<CDPoint>{{0.0, 0.43}, {-1.0, 0.242}}))
            << "leaving the tab wrote the file, with the table's 3 decimals";
        SheetDriver kr(window, "Kr");
        kr.Type("ψ", 1, "0");
        kr.Type("Kr", 1, "1");
        kr.Type("ψ", 2, "-1");
        kr.Type("Kr", 2, "0.0013591");
        EXPECT_EQ(kr.Text("Kr", 2), "1.359e-03") << "Kr in exponent form, 3 decimals";
        window.Click("OK");
    });
    EXPECT_EQ(setting.dialog.DoModal(), IDOK);
    EXPECT_TRUE(setting.dialog.IsLibraryChanged());
    EXPECT_EQ(setting.soil.curveName, "ローム");
    EXPECT_EQ(setting.soil.curveFile, "loam.usp");
    EXPECT_EQ(setting.library.files[0], CStringArray{"loam.usp"});
    // The tab that is open at OK is stored with the typed values, 1.3591e-3, although its cell
    // shows 1.359e-03. The θ curve, stored when its tab was left, has the rounded 0.242.
    const CSeepageProp stored = ReadBack("loam.usp");
    EXPECT_EQ(stored.curves[1], (std::vector<CDPoint>{{0.0, 1.0}, {-1.0, 1.3591e-3}})) << "Kr as typed";
    // Saving from the Kr tab must not lose the θ curve of the other tab.
    EXPECT_EQ(stored.curves[0].size(), 2U);
}

TEST(HuhowaDlg, ACurveEndsAtTheFirstIncompleteRowAndKeepsWhatTheTableShows) {
    // The third row lacks its second value and ends the curve. The fourth row is complete but is
    // dropped too, since rows are not closed up over a gap. The last argument is the curve's index
    // and decides the rounding of the columns.
    EXPECT_EQ(PointsOfRows({{0.0, 0.4}, {-1.0, 0.3}, {-2.0, kNotSet}, {-3.0, 0.1}}, 0),
              (std::vector<CDPoint>{{0.0, 0.4}, {-1.0, 0.3}}));
    // θ shows 3 decimals, Kr 3 decimals of its mantissa.
    EXPECT_EQ(PointsOfRows({{-1.23456, 0.2421318}}, 0), (std::vector<CDPoint>{{-1.235, 0.242}}));
    // Rounding the mantissa keeps 1.359e-3; three fixed decimals would leave 0.001.
    EXPECT_EQ(PointsOfRows({{-1.0, 1.359075e-3}}, 1), (std::vector<CDPoint>{{-1.0, 1.359e-3}}));
    // At index 2 the first column is θ, cut to three decimals, and the second is Kr, where 2.5e-7
    // survives because of the exponent form.
    EXPECT_EQ(PointsOfRows({{0.2421318, 2.5e-7}}, 2), (std::vector<CDPoint>{{0.242, 2.5e-7}}));
}

TEST(HuhowaDlg, AFailedCreationSaysSoAndAddsNoEntry) {
    PutUsp("sand.usp", "砂", 0, {{0.0, 0.43}}, {{0.0, 1.0}});
    Setting setting(0, "砂");
    ExpectDialog(kSetting, [](Window& window) {
        // The name ローム alone takes 6 bytes in CP932, so a limit of 4 stops the write within the
        // first line. The limit is set inside the script, after sand.usp has been written, and
        // ends with the script.
        const FileSizeLimit limit(4);
        Name("loam", "ローム");
        ExpectMessage("不飽和浸透特性を保存できませんでした。");
        window.Click("新規登録");
        EXPECT_EQ(window.Text("浸透特性名称"), "砂");
        window.Click("ｷｬﾝｾﾙ");
    });
    setting.dialog.DoModal();
    EXPECT_FALSE(setting.dialog.IsLibraryChanged());
    EXPECT_EQ(setting.library.files[0], CStringArray{"sand.usp"});
    // A failed creation must leave no partial file behind, and the entry chosen before stays
    // chosen and unchanged.
    EXPECT_FALSE(std::filesystem::exists(UspPath("loam.usp")));
    EXPECT_EQ(ReadBack("sand.usp").curves[0], (std::vector<CDPoint>{{0.0, 0.43}}));
}

TEST(HuhowaDlg, ChangingTheKindStoresTheEditUnderTheKindAndFileItWasLoadedFrom) {
    // The entry at index 0 of kind 0 is sand; at index 0 of kind 1 stands another file, which must stay as it is.
    PutUsp("sand.usp", "砂", 0, {{0.0, 0.43}}, {{0.0, 1.0}});
    PutUsp("clay.usp", "粘土", 1, {{0.38, 1.0}}, {{0.38, 0.0}});
    const std::string clay = ReadFileBytes(UspPath("clay.usp"));
    Setting setting(0, "砂");
    ExpectDialog(kSetting, [](Window& window) {
        SheetDriver(window, "θ").Type("θ", 1, "0.41");
        // When the question appears, the button of kind 1 has already been clicked. Yes must still
        // write to sand.usp as kind 0, before the list of kind 1 is shown.
        ExpectMessage(kAskStore, IDYES);
        window.Click("θ-Kr , θ-ψ");
        EXPECT_EQ(window.Text("浸透特性名称"), "") << "no entry of kind 1 has the name 砂";
        // The tabs follow the kind: the first one is now θ-Kr instead of ψ-θ.
        EXPECT_EQ(window.CurrentTab(), "θ-Kr");
        window.Click("ｷｬﾝｾﾙ");
    });
    setting.dialog.DoModal();
    // The whole file is compared byte by byte, so a rewrite with other number formatting would be
    // noticed too.
    EXPECT_EQ(ReadFileBytes(UspPath("clay.usp")), clay);
    const CSeepageProp sand = ReadBack("sand.usp");
    EXPECT_EQ(sand.curves[0], (std::vector<CDPoint>{{0.0, 0.41}}));
    // The first 10 bytes are the name, 3 in UTF-8, the line end, 2, and the kind in a field of 5.
    EXPECT_EQ(ReadCp932File(UspPath("sand.usp")).substr(0, 10), "砂\r\n    0") << "still kind 0";
}

TEST(HuhowaDlg, NoToTheKindQuestionPutsTheButtonsBack) {
    PutUsp("sand.usp", "砂", 0, {{0.0, 0.43}}, {{0.0, 1.0}});
    Setting setting(0, "砂");
    ExpectDialog(kSetting, [](Window& window) {
        SheetDriver(window, "θ").Type("θ", 1, "0.41");
        // No means staying with the old kind: the edit is neither stored nor thrown away. It is
        // lost only by the later cancel, which leaves 0.43 in the file.
        ExpectMessage(kAskStore, IDNO);
        window.Click("θ-Kr , θ-ψ");
        EXPECT_TRUE(window.IsChecked("ψ-θ, ψ-Kr"));
        EXPECT_EQ(SheetDriver(window, "θ").Text("θ", 1), "0.410") << "the edit is still there";
        window.Click("ｷｬﾝｾﾙ");
    });
    setting.dialog.DoModal();
    EXPECT_EQ(ReadBack("sand.usp").curves[0], (std::vector<CDPoint>{{0.0, 0.43}}));
}

TEST(HuhowaDlg, ARenameKeepsTheFileAndItsCurvesAndWithoutAnEntryDoesNothing) {
    {
        // This block has a library without entries. It closes before sand.usp is written, and the
        // second Setting lists the folder afresh.
        Setting empty;
        ExpectDialog(kSetting, [](Window& window) {
            window.Click("名称の変更");  // a name dialog here would be unexpected
            window.Click("ｷｬﾝｾﾙ");
        });
        empty.dialog.DoModal();
        EXPECT_FALSE(empty.dialog.IsLibraryChanged());
    }
    PutUsp("sand.usp", "砂", 0, {{0.0, 0.43}, {-1.0, 0.05}}, {{0.0, 1.0}, {-1.0, 1e-4}});
    Setting setting(0, "砂");
    ExpectDialog(kSetting, [](Window& window) {
        ExpectDialog(kNaming, [](Window& naming) {
            // A rename changes only the name inside the file; the file name is shown without its
            // extension and is locked.
            EXPECT_FALSE(naming.IsEnabled("保存ファイル名"));
            EXPECT_EQ(naming.Text("保存ファイル名"), "sand");
            naming.Type("浸透特性名称", "細砂");
            naming.Click("OK");
        });
        window.Click("名称の変更");
        EXPECT_EQ(window.Text("浸透特性名称"), "細砂");
        window.Click("OK");
    });
    EXPECT_EQ(setting.dialog.DoModal(), IDOK);
    EXPECT_EQ(setting.library.names[0], CStringArray{"細砂"});
    EXPECT_EQ(setting.soil.curveName, "細砂");
    EXPECT_EQ(setting.soil.curveFile, "sand.usp");
    // Numbers of points take 5 columns and values 15, in exponent form with 6 decimals. Both
    // curves have to come through the rename with all their points.
    EXPECT_EQ(ReadCp932File(UspPath("sand.usp")),
              "細砂\r\n    0\r\n    2\r\n   0.000000e+00   4.300000e-01\r\n  -1.000000e+00   5.000000e-02\r\n"
              "    2\r\n   0.000000e+00   1.000000e+00\r\n  -1.000000e+00   1.000000e-04\r\n");
}

TEST(HuhowaDlg, DeletingTheOnlyEntryLeavesNothingChosenAndTheTableEmpty) {
    PutUsp("sand.usp", "砂", 0, {{0.0, 0.43}}, {{0.0, 1.0}});
    Setting setting(0, "砂");
    ExpectDialog(kSetting, [](Window& window) {
        ExpectMessage("砂 (sand.usp) を削除します。よろしいですか？", IDOK);
        window.Click("削除");
        EXPECT_EQ(window.Text("浸透特性名称"), "");
        EXPECT_EQ(SheetDriver(window, "θ").Text("θ", 1), "");
        window.Click("ｷｬﾝｾﾙ");
    });
    setting.dialog.DoModal();
    // The dialog was left by cancel, yet the deletion stands: cancel does not bring the file or
    // the entry back.
    EXPECT_TRUE(setting.dialog.IsLibraryChanged());
    EXPECT_FALSE(std::filesystem::exists(UspPath("sand.usp")));
    EXPECT_TRUE(setting.library.names[0].empty());
}

TEST(HuhowaDlg, TheNameDialogRefusesEmptyFieldsBadCharactersAndATakenFile) {
    PutUsp("sand.usp", "砂", 0, {}, {});
    Setting setting(0, "砂");
    ExpectDialog(kSetting, [](Window& window) {
        ExpectDialog(kNaming, [](Window& naming) {
            naming.Type("浸透特性名称", "ローム");
            ExpectMessage("入力欄は空欄にできません。");
            naming.Click("OK");
            naming.Type("保存ファイル名", "a/b");
            ExpectMessage("ファイル名として使えない文字が含まれています。\n\n\\ / : * ? \" < > | ; ,");
            naming.Click("OK");
            // The blanks around the name are ignored in the comparison, so " sand " meets the
            // existing sand.usp.
            naming.Type("保存ファイル名", " sand ");
            ExpectMessage("このファイル名はすでに使われています。別の名称を使用してください。");
            naming.Click("OK");
            EXPECT_FALSE(naming.IsEnabled("ψ-θ, ψ-Kr")) << "the kind is only shown";
            naming.Click("ｷｬﾝｾﾙ");
        });
        window.Click("新規登録");
        // Cancelling the naming dialog returns to the setting dialog, which needs its own cancel
        // to end DoModal.
        window.Click("ｷｬﾝｾﾙ");
    });
    setting.dialog.DoModal();
    EXPECT_EQ(setting.library.files[0], CStringArray{"sand.usp"});
}

TEST(HuhowaDlg, TheGraphShowsBothCurvesOnRealAndLogarithmicAxes) {
    PutUsp("loam.usp", "ローム", 0, {{0.0, 0.43}, {-1.0, 0.2421}, {-10.0, 0.1}},
           {{0.0, 1.0}, {-1.0, 1.359e-3}, {-10.0, 2e-6}});
    Setting setting(0, "ローム");
    ExpectDialog(kSetting, [](Window& window) {
        ExpectDialog("不飽和浸透特性グラフ", [](Window& graph) {
            EXPECT_TRUE(graph.IsChecked("実数表記"));
            // Both modes are only reached and drawn here; the numbers of the axes are checked in
            // the HuhowaGraph test.
            graph.SavePicture("huhowa_graph_real");
            graph.Click("対数表記");
            graph.SavePicture("huhowa_graph_log");
            graph.Click("閉じる");
        });
        window.Click("グラフ");
        window.SavePicture("huhowa_setting");
        window.Click("ｷｬﾝｾﾙ");
    });
    setting.dialog.DoModal();
}

TEST(HuhowaGraph, LogarithmicAxesRunOverWholeDecadesOfKrAndSuction) {
    CSeepageProp prop;
    prop.curves[0] = {{0.0, 0.43}, {-1.0, 0.2421}, {-10.0, 0.1}};
    prop.curves[1] = {{0.0, 1.0}, {-1.0, 1.359e-3}, {-10.0, 2e-6}};
    CHuhowaGraph graph;
    graph.SetData(prop, 0);
    graph.SetAxisMode(CHuhowaGraph::AxisMode::Log);
    // Axes gives the horizontal axis first, then the vertical one. On a logarithmic axis `low` and
    // `high` are exponents of ten, and ψ, which is negative, goes by its magnitude: -1 gives 0 and
    // -10 gives 1.
    const auto [psi, kr] = graph.Axes(1);
    EXPECT_TRUE(psi.log && psi.magnitude);
    EXPECT_EQ(psi.low, 0.0) << "the suction of 1 m";
    EXPECT_EQ(psi.high, 1.0) << "the suction of 10 m; ψ = 0 has no place on decades";
    EXPECT_FALSE(psi.Share(0.0).has_value());
    // The logarithm of 2e-6 is about -5.7 and is taken down to the whole decade -6.
    EXPECT_EQ(kr.low, -6.0) << "2e-6 lies in the decade from 1e-6";
    EXPECT_EQ(kr.high, 0.0);
    // Share is the position along the axis from 0 to 1: (-3 + 6) / (0 + 6) = 0.5.
    EXPECT_NEAR(*kr.Share(1e-3), 0.5, 1e-12);
    const auto theta = graph.Axes(0).second;
    EXPECT_FALSE(theta.log) << "θ stays linear";
    graph.SetAxisMode(CHuhowaGraph::AxisMode::Real);
    const auto [realPsi, realKr] = graph.Axes(1);
    EXPECT_EQ(realPsi.low, -10.0);
    EXPECT_EQ(realPsi.high, 0.0);
    EXPECT_EQ(realPsi.ticks, (std::vector<double>{-10.0, -8.0, -6.0, -4.0, -2.0, 0.0}));
    EXPECT_EQ(realKr.Label(0.2), "0.2");
}

}  // namespace
}  // namespace test
