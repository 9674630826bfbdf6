#include "anchor/workflow/anchor_link_import.h"

#include <gmock/gmock.h>

#include "anchor/tendon/talvex_link.h"
#include "fixtures.h"
#include "platform/base/files.h"
#include "support/paths.h"
#include "workflow_fixture.h"

namespace test {
namespace {

using testing::HasSubstr;

constexpr char kNoProgram[] = "アンカー設計ソフト「Talvex」（別売り）をお持ちの方は、";
constexpr char kNoFile[] = "この機能は「Talvex」(自動計算)が起動中のみ有効です。";

/// A program registered in a folder of its own, with the file that it would leave beside itself.
class LinkedProgram {
public:
    explicit LinkedProgram(std::optional<std::string> file) {
        const CString program = m_folder.Path("talvex");
        ReplaceFile(program, "program");
        if (file) {
            ReplaceFile(m_folder.Path("tmpQuillonInput.xml"), *file);
        }
        RegisterTalvexPath(program);
        EXPECT_EQ(_GetRegistratedTalvexPath(), program);
    }

private:
    TempFolder m_folder;
};

std::string SampleFile() {
    return ReadFileBytes(ExamplePath("anchor_link/tmpQuillonInput.xml"));
}

std::vector<std::string> Column(Window& dialog, int col) {
    return SheetDriver(dialog, "Talvex").ColumnTexts(col);
}

TEST(AnchorLinkImport, TheSampleComparesAndReplacesThePlacementOfAllChecks) {
    Journey host;
    host.Calculate("現況");
    LinkedProgram program(SampleFile());
    Window panel = OpenPanel(host);
    ASSERT_TRUE(Driver(host, 19).CalcFsFix() && Driver(host, 20).CalcFsFix());
    ExpectDialog("アンカー配置", [](Window& confirm) {
        // The sample was made for the landslide's case: Fellenius with Pr added to the resistance, its Pr and p.Fs.
        EXPECT_THAT(Column(confirm, 1),
                    testing::ElementsAre("フェレニウス式（修正含む）", "抵抗加算", "997.0", "1.20", "－"));
        EXPECT_THAT(Column(confirm, 3), testing::ElementsAre("一致", "一致", "一致", "一致", "－"));
        EXPECT_EQ(SheetDriver(confirm, "Talvex").ForeColor(3, 1), 0xC00000u);
        confirm.Click("OK");
    });
    panel.Click("Talvexから取得");
    for (int mode : {19, 20, 21}) {
        const CAnchorDriver& driver = Driver(host, mode);
        EXPECT_FALSE(driver.IsResultExistSomewhere()) << mode;
        const std::vector<const CAnchor*> anchors = driver.data.areas.AllAnchors();
        ASSERT_EQ(anchors.size(), 3u) << mode;
        EXPECT_EQ(anchors[2]->forceMode, 1);
        EXPECT_EQ(anchors[1]->tDirect, 220.0);
        // Ta of the worked tendon: min(0.60·458, 0.75·390, 5·40.2·0.8, π·115·5·0.6/2.5) = 160.8 kN.
        EXPECT_EQ(anchors[0]->tendonSettings.tendon.standardName, "F40TA");
        EXPECT_NEAR(CalcAllowableForces(anchors[2]->tendonSettings, anchors[2]->lengthBody).td, 160.8, 1e-9);
        // The head goes onto the straight face at its x: y = 112 + (50 − 44)·14/40.
        EXPECT_NEAR(anchors[0]->head.y, 114.1, 1e-9);
        // Each anchor tightens with its own φ = 19°, tan 19° = 0.344328.
        EXPECT_EQ(anchors[0]->phi, 19.0);
        EXPECT_NEAR(anchors[0]->tanPhi, 0.344328, 1e-12);
    }
    // The first calculation needs nothing more, also with the friction angles of the anchors.
    CAnchorDriver& driver = Driver(host, 19);
    driver.data.frictionFromSlip = 0;
    CString refusal;
    EXPECT_TRUE(driver.data.IsHaitiDataCheck(&refusal)) << refusal;
    ASSERT_TRUE(driver.CalcFsFix());
    EXPECT_TRUE(isvalids(driver.GetCurrentResult()->normal.fs));
}

TEST(AnchorLinkImport, SaysWhatIsMissingAndChangesNothing) {
    Journey host;
    Window panel = OpenPanel(host);
    {
        const CString setting = JoinPath(GetAppPathFolder(), "SystemData/TalvexLink.txt");
        MakeFolder(GetFileDirectory(setting));
        ReplaceFile(setting, "");
        ExpectMessage(kNoProgram);
        panel.Click("Talvexから取得");
    }
    {
        LinkedProgram program(std::nullopt);
        ExpectMessage(kNoFile);
        panel.Click("Talvexから取得");
    }
    const std::pair<std::string, const char*> broken[] = {
        {"<!DOCTYPE q [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><QuillonInput>&e;</QuillonInput>", "文書型宣言"},
        {"<QuillonInput><FILE_VERSION>3</FILE_VERSION><AnchorPlacement><Range><UpperX>nan</UpperX></Range>"
         "</AnchorPlacement></QuillonInput>",
         "数値ではありません"},
        {"<QuillonInput><AnchorPlacement>" +
             [] {
                 std::string ranges;
                 for (int i = 0; i < 21; ++i) {
                     ranges += "<Range/>";
                 }
                 return ranges;
             }() +
             "</AnchorPlacement></QuillonInput>",
         "20 まで"},
        {"<QuillonInput><AnchorPlacement>", "閉じていません"},
    };
    for (const auto& [file, why] : broken) {
        LinkedProgram program(file);
        ExpectMessage(why);
        panel.Click("Talvexから取得");
        EXPECT_EQ(Driver(host, 19).data.areas.AllAnchors().size(), 3u) << why;
    }
}

TEST(AnchorLinkImport, AnOldFileOnlyAsksAndDecliningKeepsEverything) {
    Journey host;
    LinkedProgram program(
        "<QuillonInput><FILE_VERSION>two</FILE_VERSION><AnchorPlacement><Range><UpperX>84</UpperX>"
        "<UpperY>126</UpperY><LowerX>44</LowerX><LowerY>112</LowerY><Anchor><X>50</X><Y>114</Y>"
        "</Anchor></Range></AnchorPlacement></QuillonInput>");
    Window panel = OpenPanel(host);
    ASSERT_TRUE(Driver(host, 19).CalcFsFix());
    ExpectMessage("このコマンドを実行すると、配置設定・結果をクリアします。よろしいですか？", IDCANCEL);
    panel.Click("Talvexから取得");
    EXPECT_TRUE(Driver(host, 19).IsResultExistSomewhere());
    EXPECT_EQ(Driver(host, 19).data.areas.AllAnchors().size(), 3u);

    ExpectMessage("このコマンドを実行すると、配置設定・結果をクリアします。よろしいですか？", IDOK);
    panel.Click("Talvexから取得");
    EXPECT_EQ(Driver(host, 20).data.areas.AllAnchors().size(), 1u);
}

TEST(AnchorLinkImport, ComparisonRules) {
    CaseDesignConditions bishop{.formulaName = "Bishop", .bishop = true, .prType = 1, .pr = 100.0, .plannedFs = 1.2};
    LinkDesignConditions file{.version = 3, .anteiType = 1, .prType = 1, .pr = 100.0 + 5e-10, .plannedFs = 1.2 + 1e-9};
    std::vector<LinkComparisonRow> rows = CompareDesignConditions(file, bishop);
    EXPECT_EQ(rows[0].agrees, true);
    EXPECT_EQ(rows[2].agrees, true);
    EXPECT_EQ(rows[3].agrees, false);
    file.anteiType = 0;
    file.pr = kNotSet;
    rows = CompareDesignConditions(file, bishop);
    EXPECT_EQ(rows[0].agrees, false);
    EXPECT_EQ(rows[2].agrees, std::nullopt);
    EXPECT_EQ(rows[2].file, "－");
    // Fo is read for Janbu only.
    const CXmlNode root = CXmlNode::Parse("<q><FILE_VERSION>3</FILE_VERSION><AnteiType>1</AnteiType><Fo>1.1</Fo></q>");
    EXPECT_EQ(ReadLinkFileConditions(root).fo, kNotSet);
    const CXmlNode janbu = CXmlNode::Parse("<q><FILE_VERSION>3</FILE_VERSION><AnteiType>2</AnteiType><Fo>1.1</Fo></q>");
    EXPECT_EQ(ReadLinkFileConditions(janbu).fo, 1.1);
}

// A version is compared by its whole part and a design value is shown; numbers that no int or design value holds are
// refused with the tag, and the program's own not-set value reads as not set.
TEST(AnchorLinkImport, RefusesNumbersThatDoNotFitTheirField) {
    const auto read = [](const std::string& tags) {
        return ReadLinkFileConditions(CXmlNode::Parse("<q>" + tags + "</q>"));
    };
    for (const char* version : {"1e20", "3e9", "-9e32", "-2147483649"}) {
        try {
            read(Format("<FILE_VERSION>%s</FILE_VERSION>", version));
            ADD_FAILURE() << version << " was taken";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(Format("FILE_VERSION の値「%s」", version))) << version;
        }
    }
    EXPECT_EQ(read("<FILE_VERSION>3.99</FILE_VERSION>").version, 3.99);
    const std::string v3 = "<FILE_VERSION>3</FILE_VERSION><AnteiType>2</AnteiType>";
    for (const char* tag : {"Pr", "Fo", "PFs"}) {
        EXPECT_THROW(read(v3 + Format("<%s>1e300</%s>", tag, tag)), DataError) << tag;
        EXPECT_THROW(read(v3 + Format("<%s>-1e30</%s>", tag, tag)), DataError) << tag;
    }
    EXPECT_EQ(read(v3 + "<Pr>-1e308</Pr><PFs>1.2</PFs>").pr, kNotSet);
    EXPECT_EQ(read(v3 + "<Pr>-1e308</Pr><PFs>1.2</PFs>").plannedFs, 1.2);
}

TEST(AnchorLinkImport, TheCaseGivesTheCorrectionFactorOfItsSlipSurfaceForJanbuOnly) {
    // Ground y = −x; about (5, 10) with R = 14 the arc meets it at the ends of a chord L = 2·√(14² − 15²/2) = 18.2757
    // and lies d = 14 − 15/√2 = 3.3934 below it: d/L = 0.185678, and with c and φ, b1 = 0.5:
    // f0 = 1 + 0.5·(0.185678 − 1.4·0.185678²) = 1.068706.
    for (const Side side : kBothSides) {
        Slope slope({{{{-30, 30}, {30, -30}, {30, -60}, {-30, -60}}}}, side);
        slope.analysisCase.SetSikiSelect(Formula::Janbu);
        EXPECT_FALSE(isvalids(ReadCaseDesignConditions(slope.list, slope.analysisCase, nullptr).fo))
            << "no slip surface, no f0";
        slope.SetCircle({5, 10}, 14);
        const CaseDesignConditions janbu = ReadCaseDesignConditions(slope.list, slope.analysisCase, nullptr);
        ASSERT_TRUE(janbu.janbu);
        // The slices sample the depth at their edges and middles, 1° apart at most.
        EXPECT_NEAR(janbu.fo, 1.068706, 2e-4);
        const std::vector<LinkComparisonRow> rows =
            CompareDesignConditions({.version = 3, .anteiType = 2, .fo = 1.0687}, janbu);
        EXPECT_NE(rows[4].current, "－");
        slope.analysisCase.SetSikiSelect(Formula::Bishop);
        EXPECT_FALSE(isvalids(ReadCaseDesignConditions(slope.list, slope.analysisCase, nullptr).fo));
    }
}

}  // namespace
}  // namespace test
