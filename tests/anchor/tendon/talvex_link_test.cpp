#include "anchor/tendon/talvex_link.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include "anchor/tendon/stand_in.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/ui/dialog.h"
#include "support/driver.h"
#include "support/paths.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

TEST(TalvexAnswer, ReadsNamesAndNumbersAsTheProgramSendsThem) {
    struct Case {
        const char* answer;
        CAnchorElement expected;
    };
    const Case cases[] = {
        {"SEEE , F型, F40TA, 40.2, 115, 458.0, 390.0", {"SEEE", "F型", "F40TA", 40.2, 115, 458.0, 390.0}},
        // The reading stops at the first number that is missing.
        {"a, b, c,   , 10, 20, 30", {"a", "b", "c", kNotSet, kNotSet, kNotSet, kNotSet}},
        {"a, b, c, 12.5, 90", {"a", "b", "c", 12.5, 90, kNotSet, kNotSet}},
        {"a, b, c, 1, nan, 3, 4", {"a", "b", "c", 1, kNotSet, kNotSet, kNotSet}},
        {"a, b, c, 1 , 2, 3, 4", {"a", "b", "c", 1, kNotSet, kNotSet, kNotSet}},
        // Without commas the names are empty and the numbers are read from the whole text.
        {"7.5", {"", "", "", 7.5, kNotSet, kNotSet, kNotSet}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseTalvexAnswer(c.answer), c.expected) << c.answer;
    }
}

// An answer is a standard only with three names and values above 0 that the tables take; missing values may stay
// not set, as the reading of the Part's answers leaves them.
TEST(TalvexAnswer, RefusesWhatIsNoStandard) {
    for (const char* sound : {"SEEE , F型, F40TA, 40.2, 115, 458.0, 390.0", "a, b, c, 12.5, 90", "a, b, c,   , 10"}) {
        EXPECT_EQ(TalvexAnswerFault(sound), std::nullopt) << sound;
    }
    for (const char* wrong : {"%$#garbage", "7.5", "-40,-115,-458,-390", "a, b, c, 1e308", "a, , c, 1", "a, b,  , 1",
                              "a, b, c, 40.2, 0", "a, b, c, 40.2, 115, 458, 10000"}) {
        EXPECT_NE(TalvexAnswerFault(wrong), std::nullopt) << wrong;
    }
}

/// A dialog with the status beside a button that asks, as the three callers have.
class Asker : public ui::CDialog {
public:
    explicit Asker(TalvexCaller caller) : CDialog(nullptr, "問い合わせ"), m_caller(caller) {
        SetLayout(ui::Column{ui::Row{m_ask, m_status}, ui::Row{ui::Stretch{}, OkButton("OK")}});
        m_ask.OnClick([this] { answer = AskTalvexForTendon(m_caller, m_status, limits); });
    }

    std::optional<CAnchorElement> answer;
    TalvexLimits limits;

private:
    TalvexCaller m_caller;
    ui::Button m_ask{"Talvexから代入"};
    CTalvexStatus m_status;
};

std::optional<CAnchorElement> Ask(TalvexCaller caller, const Script& whileAsking = {}, TalvexLimits limits = {}) {
    Asker asker(caller);
    asker.limits = limits;
    ExpectDialog("問い合わせ", [&](Window& w) {
        if (whileAsking) {
            WhileOpen("問い合わせ", whileAsking);
        }
        w.Click("Talvexから代入");
        w.Click("OK");
    });
    asker.DoModal();
    return asker.answer;
}

/// A click on the status, while it shows.
void ClickStatus(Window& w) {
    if (std::ranges::count(w.Texts(), "Talvex") > 0) {
        w.Click("Talvex");
    }
}

TEST(TalvexLink, TakesTheLastStandardBeforeTheProgramCloses) {
    const StandIn standIn({"SAY READY", "EXPECT TENDON_KIKAKU", "SAY x, y, z, 1, 2, 3, 4", "SAY CANCELED",
                           "SAY SEEE, F型, F40TA, 40.2, 115, 458.0, 390.0", "SAY SERVERCLOSE"});
    EXPECT_EQ(Ask(TalvexCaller::BatchDialog), (CAnchorElement{"SEEE", "F型", "F40TA", 40.2, 115, 458.0, 390.0}));
    EXPECT_EQ(standIn.Heard(), (std::vector<std::string>{"ARG /DDE", "TENDON_KIKAKU"}));
}

TEST(TalvexLink, ACancelInTheProgramTakesNothing) {
    const StandIn standIn({"SAY READY", "EXPECT TENDON_KIKAKU", "SAY a, b, c, 1, 2, 3, 4", "SAY SERVERCANCEL"});
    EXPECT_EQ(Ask(TalvexCaller::WorkflowDialog), std::nullopt);
    EXPECT_TRUE(Messages().empty());
}

TEST(TalvexLink, AProgramKilledInMidConversationEndsTheWaitAtOnce) {
    const StandIn standIn({"SAY READY", "EXPECT TENDON_KIKAKU", "SAY a, b, c, 1, 2, 3, 4", "HANG"});
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> killed;
    const auto killWhenAsked = [&](Window&) {
        if (!killed && standIn.Heard().size() == 2 && standIn.Pid() > 0) {
            kill(standIn.Pid(), SIGKILL);
            killed = Clock::now();
        }
    };
    ExpectMessage("Talvexとの接続が切れました。\n\nプログラムが強制終了されたか、異常終了しました。");
    // The standard it sent before it died is not taken.
    EXPECT_EQ(Ask(TalvexCaller::TendonPage, killWhenAsked), std::nullopt);
    ASSERT_TRUE(killed);
    EXPECT_LT(Clock::now() - *killed, std::chrono::seconds(2));
}

// However the program stops answering, the wait ends at once and says how; an answer that is no standard is not
// taken. The flood is far longer than a line and is not read whole.
TEST(TalvexLink, AProgramThatEndsOrMisbehavesEndsTheWaitAndSaysHow) {
    struct Case {
        std::vector<std::string> script;
        const char* message;
    };
    const Case cases[] = {
        {{"SAY READY", "EXPECT TENDON_KIKAKU", "EXIT 0"}, "プログラムが終了しました (終了コード 0)。"},
        {{"SAY READY", "EXPECT TENDON_KIKAKU", "EXIT 7"}, "プログラムが終了しました (終了コード 7)。"},
        {{"EXIT 2"}, "プログラムが終了しました (終了コード 2)。"},
        {{"SAY READY", "EXPECT TENDON_KIKAKU", "FLOOD 50000000"}, "プログラムの応答が長すぎるため"},
        {{"SAY READY", "EXPECT TENDON_KIKAKU", "SAY x, y, z, -40, 115", "SAY SERVERCLOSE"},
         "見かけの周長 U の値 -40 は範囲外です"},
        {{"SAY READY", "EXPECT TENDON_KIKAKU", "SAY garbage", "SAY SERVERCLOSE"}, "何も変更していません"},
    };
    for (const Case& c : cases) {
        const StandIn standIn(c.script);
        ExpectMessage(c.message);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Ask(TalvexCaller::WorkflowDialog), std::nullopt) << c.message;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << c.message;
    }
}

TEST(TalvexLink, TheStatusCancelsBothWaits) {
    // While it waits for the standard: the program is told to end.
    const StandIn standIn({"SAY READY", "EXPECT TENDON_KIKAKU", "HANG"});
    const auto cancel = [](Window& w) { ClickStatus(w); };
    EXPECT_EQ(Ask(TalvexCaller::BatchDialog, cancel), std::nullopt);
    EXPECT_EQ(standIn.Heard(), (std::vector<std::string>{"ARG /DDE", "TENDON_KIKAKU", "APPLI_END"}));

    // While it waits for the program to be ready.
    const StandIn silent({"HANG"});
    ExpectMessage("処理を中止しました。");
    const auto cancelWhileStarting = [](Window& w) { ClickStatus(w); };
    EXPECT_EQ(Ask(TalvexCaller::WorkflowDialog, cancelWhileStarting), std::nullopt);
}

TEST(TalvexLink, GivesUpOnAProgramThatIsNeverReady) {
    const StandIn silent({"HANG"});
    ExpectMessage("Timed Out Error.");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Ask(TalvexCaller::TendonPage, {}, {.connectSeconds = 1}), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

TEST(TalvexLink, HearsReadyBehindManyLinesAtOnce) {
    // Looked at one line at a time, 5 ms apart, the ready line would come after 100 s.
    const StandIn standIn({"CHATTER 20000", "SAY READY", "EXPECT TENDON_KIKAKU",
                           "SAY SEEE, F型, F40TA, 40.2, 115, 458.0, 390.0", "SAY SERVERCLOSE"});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Ask(TalvexCaller::BatchDialog, {}, {.connectSeconds = 5}),
              (CAnchorElement{"SEEE", "F型", "F40TA", 40.2, 115, 458.0, 390.0}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

TEST(TalvexLink, SaysWhatIsMissingBeforeStartingAnything) {
    // Nothing linked: the page has said so already; the other callers say it here.
    EXPECT_EQ(Ask(TalvexCaller::TendonPage), std::nullopt);
    ExpectMessage("「設定」メニューの中の「Talvexリンク設定」を行ってください。");
    EXPECT_EQ(Ask(TalvexCaller::BatchDialog), std::nullopt);
    const CString setting = JoinPath(GetAppPathFolder(), "SystemData/TalvexLink.txt");
    MakeFolder(GetFileDirectory(setting));
    ReplaceFile(setting, "/no/such/program\r\n");
    ExpectMessage("指定されたパスにTalvexがありません。");
    EXPECT_EQ(Ask(TalvexCaller::TendonPage), std::nullopt);
    ExpectMessage("「Talvexリンク設定」");
    EXPECT_EQ(Ask(TalvexCaller::WorkflowDialog), std::nullopt);
}

}  // namespace
}  // namespace test
