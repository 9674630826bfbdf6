#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/input/anchor/anchor_element.h"
#include "platform/ui/controls/button.h"

/// The dialogs that take a tendon standard from the anchor-design program; their messages differ a little.
enum class TalvexCaller {
    TendonPage,      ///< The tendon page, which checks for a registered program before it asks.
    BatchDialog,     ///< The batch input of tendon data.
    WorkflowDialog,  ///< The tendon dialog of the anchor check workflow.
};

/// Shows how far a conversation has come on a control beside its button: "準備中" for -1000, "Talvex" for a positive
/// count of seconds, hidden for anything else. Handles pending messages, so the dialog stays usable.
void ShowTalvexProgress(CWnd& shown, long n);

/// The status of a conversation beside its button: hidden while idle, "準備中" while the program starts, "Talvex"
/// while it answers. A click on it asks the conversation to stop.
class CTalvexStatus : public ui::Button {
public:
    CTalvexStatus();

    /// -1000 for starting, a positive number of seconds for waiting, anything else hides it. Handles pending
    /// messages, so the dialog stays usable.
    void SetResponseInfo(long n);
    bool IsCancelRequested() const { return m_cancel; }

private:
    /// A click on the status asks the conversation to stop.
    void OnStaticShowPasstimeEmagency() { m_cancel = true; }

    bool m_cancel = false;
};

/// The program that the user linked ("Talvexリンク設定"): the first line of SystemData/TalvexLink.txt in the
/// application's folder; empty when there is none.
CString _GetRegistratedTalvexPath();
/// Links the program at `program` ("Talvexリンク設定"), for every later session. Throws a FileError when the setting
/// cannot be written.
void RegisterTalvexPath(const CString& program);
/// Lets the user choose the program to link ("Talvexリンク設定"); a setting that cannot be written is told.
void ShowTalvexLinkSetting();

/// The message for a caller that has no program linked.
inline constexpr std::string_view kNoTalvexMessage =
    "アンカー設計ソフト「Talvex」（別売り）をお持ちの方は、\nここからアンカーデータを代入することができます。"
    "\n\n「設定」メニューの中の「Talvexリンク設定」を行ってください。";

/// A standard as the program sends it: three names each followed by a comma, then U, dA, Tus and Tys read as
/// "%lf, %lf, %lf, %lf"; the reading stops at the first number that is missing or not finite.
CAnchorElement ParseTalvexAnswer(std::string_view answer);

/// Why an answer is no standard that the tables can take, for the user; none when it is one. A standard has three
/// names that are not blank, and each of U, dA, Tus and Tys that it gives is above 0 and within its column.
std::optional<CString> TalvexAnswerFault(std::string_view answer);

/// How long the program may take to answer that it is ready (whole seconds).
struct TalvexLimits {
    int connectSeconds = 25;
};

/// Where a conversation shows how far it has come, told -1000 while the program starts, a positive number of seconds
/// while it is waited for and anything else when there is nothing to show; each call handles pending messages, so
/// the dialog stays usable. Whether the user has asked the conversation to stop; never, where nothing offers it.
struct TalvexProgress {
    std::function<void(long n)> show;
    std::function<bool()> cancelRequested = [] { return false; };
};

/// Starts the linked program, asks it for a tendon standard and waits until the user has chosen one there. None when
/// the program is missing, does not answer, is cancelled by the user of either program, ends or breaks off the
/// conversation, or answers what is no standard; each of these says so, except a cancel in the program itself.
std::optional<CAnchorElement> AskTalvexForTendon(TalvexCaller caller, const TalvexProgress& progress,
                                                 const TalvexLimits& limits = {});
/// The same, shown on a status that a click cancels.
std::optional<CAnchorElement> AskTalvexForTendon(TalvexCaller caller, CTalvexStatus& status,
                                                 const TalvexLimits& limits = {});
