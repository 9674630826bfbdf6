#include "anchor/tendon/talvex_link.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <thread>

#include "anchor/tendon/dde_operations.h"
#include "platform/base/files.h"
#include "platform/ui/application.h"
#include "platform/ui/prompts.h"

namespace {

/// Whether a conversation of any dialog runs: the program takes one at a time.
bool g_talking = false;

using Clock = std::chrono::steady_clock;

/// Lets the program work between two looks at its output.
void Pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

long SecondsSince(Clock::time_point start) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count());
}

void Exclaim(std::string_view text) {
    ui::MessageBox(text, {.icon = ui::MessageIcon::Exclamation});
}

/// One "%lf" of sscanf: blanks, then a number; false when there is none or it is not finite.
bool ReadNumber(std::string_view& text, double& value) {
    const size_t start = text.find_first_not_of(" \t\r\n\v\f");
    if (start == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(start);
    const char* first = text.data();
    if (!text.empty() && text.front() == '+') {
        ++first;
    }
    double read = 0.0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), read);
    if (error != std::errc() || !std::isfinite(read)) {
        return false;
    }
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    value = read;
    return true;
}

/// The checks before the program is started; false when it must not be.
bool MayStart(TalvexCaller caller, const CString& path) {
    if (g_talking) {
        ui::MessageBox(
            "'Talvex' が既に起動中です。\n\n( アンカー施工画面を一旦終了させて Quillon "
            "の画面を最小化してみてください。)",
            {.icon = ui::MessageIcon::Information});
        return false;
    }
    if (path.empty()) {
        if (caller != TalvexCaller::TendonPage) {
            ui::MessageBox(kNoTalvexMessage, {.icon = ui::MessageIcon::Question});
        }
        return false;
    }
    if (!IsFileRead(path)) {
        ui::MessageBox(caller == TalvexCaller::TendonPage
                           ? std::string_view("指定されたパスにTalvexがありません。\nリンク設定をしなおしてください。")
                           : kNoTalvexMessage,
                       {.icon = ui::MessageIcon::Question});
        return false;
    }
    return true;
}

/// Waits for the program to say that it is ready; false, having said why, when it does not.
bool Connect(CDDEOperations& link, const TalvexProgress& progress, const TalvexLimits& limits) {
    const Clock::time_point start = Clock::now();
    while (true) {
        if (link.DDEinitiate()) {
            return true;
        }
        const long seconds = SecondsSince(start);
        progress.show(seconds);
        Pause();
        if (progress.cancelRequested()) {
            progress.show(-1);
            Exclaim("処理を中止しました。");
            return false;
        }
        if (!link.IsRunning()) {
            progress.show(-1);
            Exclaim("Talvexとの接続が切れました。\n\n" + link.Failure());
            return false;
        }
        if (seconds > limits.connectSeconds) {
            progress.show(-1);
            Exclaim("Timed Out Error.");
            return false;
        }
    }
}

/// Asks for a standard and waits for the user's choice in the program: the last standard before "SERVERCLOSE".
std::optional<std::string> WaitForStandard(CDDEOperations& link, const TalvexProgress& progress) {
    std::optional<std::string> answer;
    link.callDDEexecute("TENDON_KIKAKU");
    Clock::time_point last = Clock::now();
    while (true) {
        if (progress.cancelRequested()) {
            link.callDDEexecute("APPLI_END");
            progress.show(-1);
            return std::nullopt;
        }
        if (!link.GetAdviceFlag()) {
            if (!link.IsRunning()) {
                // A connection that breaks off counts as a cancel in the program.
                progress.show(-1);
                Exclaim("Talvexとの接続が切れました。\n\n" + link.Failure());
                return std::nullopt;
            }
            progress.show(SecondsSince(last));
            Pause();
            continue;
        }
        last = Clock::now();
        CString advice;
        link.callDDEgetadvice(advice);
        if (advice.starts_with("CANCELED")) {
            continue;
        }
        if (advice.starts_with("SERVERCLOSE")) {
            progress.show(-1);
            return answer;
        }
        if (advice.starts_with("SERVERCANCEL")) {
            progress.show(-1);
            return std::nullopt;
        }
        answer = advice;
    }
}

}  // namespace

CTalvexStatus::CTalvexStatus() : Button("Talvex") {
    SetToolTip("クリックすると中止します");
    OnClick([this] { OnStaticShowPasstimeEmagency(); });
    ShowWindow(false);
}

void ShowTalvexProgress(CWnd& shown, long n) {
    if (n == -1000) {
        shown.SetWindowText("準備中");
        shown.ShowWindow(true);
    } else if (n > 0) {
        if (shown.GetWindowText() != "Talvex") {
            shown.SetWindowText("Talvex");
        }
        shown.ShowWindow(true);
    } else {
        shown.SetWindowText("");
        shown.ShowWindow(false);
    }
    DoEventsVC();
}

void CTalvexStatus::SetResponseInfo(long n) {
    if (n != -1000 && n <= 0) {
        m_cancel = false;
    }
    ShowTalvexProgress(*this, n);
}

namespace {

CString TalvexLinkSetting() {
    return JoinPath(GetAppPathFolder(), "SystemData/TalvexLink.txt");
}

}  // namespace

void RegisterTalvexPath(const CString& program) {
    MakeFolder(GetFileDirectory(TalvexLinkSetting()));
    WriteCp932File(TalvexLinkSetting(), program + "\n");
}

CString _GetRegistratedTalvexPath() {
    const CString setting = TalvexLinkSetting();
    if (!IsFileRead(setting)) {
        return {};
    }
    try {
        const CStringArray lines = SplitLines(ReadCp932File(setting));
        return lines.empty() ? CString{} : TrimString(lines.front());
    } catch (const DataError&) {
        return {};
    }
}

CAnchorElement ParseTalvexAnswer(std::string_view answer) {
    CAnchorElement standard;
    std::string_view rest = answer;
    for (CString* name : {&standard.name, &standard.kind, &standard.standardName}) {
        const size_t comma = rest.find(',');
        if (comma == std::string_view::npos) {
            continue;
        }
        *name = TrimString(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    double* const values[] = {&standard.u, &standard.dA, &standard.tus, &standard.tys};
    for (size_t i = 0; i < std::size(values); ++i) {
        if (i > 0) {
            if (rest.empty() || rest.front() != ',') {
                break;
            }
            rest.remove_prefix(1);
        }
        if (!ReadNumber(rest, *values[i])) {
            break;
        }
    }
    return standard;
}

std::optional<CAnchorElement> AskTalvexForTendon(TalvexCaller caller, CTalvexStatus& status,
                                                 const TalvexLimits& limits) {
    return AskTalvexForTendon(caller,
                              {.show = [&status](long n) { status.SetResponseInfo(n); },
                               .cancelRequested = [&status] { return status.IsCancelRequested(); }},
                              limits);
}

std::optional<CAnchorElement> AskTalvexForTendon(TalvexCaller caller, const TalvexProgress& progress,
                                                 const TalvexLimits& limits) {
    const CString path = _GetRegistratedTalvexPath();
    if (!MayStart(caller, path)) {
        return std::nullopt;
    }
    g_talking = true;
    struct EndTalk {
        ~EndTalk() { g_talking = false; }
    } endTalk;
    CDDEOperations link;
    progress.show(-1000);
    if (!link.DDEcreateProcess(path, {"/DDE"})) {
        progress.show(-1);
        Exclaim("Talvexを起動できません。\n\n" + link.Failure());
        return std::nullopt;
    }
    if (!Connect(link, progress, limits)) {
        return std::nullopt;
    }
    const std::optional<std::string> answer = WaitForStandard(link, progress);
    progress.show(-1);
    link.DDEterminate();
    if (!answer || answer->empty()) {
        return std::nullopt;
    }
    if (const std::optional<CString> fault = TalvexAnswerFault(*answer)) {
        Exclaim("Talvexから受け取った規格を読めないため、何も変更していません。\n\n" + *fault);
        return std::nullopt;
    }
    return ParseTalvexAnswer(*answer);
}

std::optional<CString> TalvexAnswerFault(std::string_view answer) {
    if (std::ranges::count(answer, ',') < 3) {
        return CString("鋼材名、鋼材種別、規格名がありません。");
    }
    const CAnchorElement standard = ParseTalvexAnswer(answer);
    if (IsBlankName(standard.name) || IsBlankName(standard.kind) || IsBlankName(standard.standardName)) {
        return CString("鋼材名、鋼材種別、規格名のいずれかが空です。");
    }
    struct Value {
        const char* name;
        double value;
        double largest;
    };
    // The largest values are those that the tables of tendon standards take.
    for (const Value& v :
         {Value{"見かけの周長 U", standard.u, 9999.9}, Value{"削孔径 dA", standard.dA, 9999.0},
          Value{"極限引張り力 Tus", standard.tus, 9999.9}, Value{"降伏引張り力 Tys", standard.tys, 9999.9}}) {
        if (isvalids(v.value) && !(v.value > 0.0 && v.value <= v.largest)) {
            return Format("%s の値 %g は範囲外です (0 を超え %g 以下)。", v.name, v.value, v.largest);
        }
    }
    return std::nullopt;
}

void ShowTalvexLinkSetting() {
    const std::optional<std::string> program =
        ui::ChooseFileToOpen({.filter = "プログラム (*.exe)|*.exe|すべてのファイル (*.*)|*.*||",
                              .initialPath = _GetRegistratedTalvexPath(),
                              .title = "Talvexリンク設定"});
    if (!program) {
        return;
    }
    try {
        RegisterTalvexPath(*program);
    } catch (const DataError& error) {
        ui::MessageBox(error.what(), {.icon = ui::MessageIcon::Exclamation});
    }
}
