#pragma once

#include <array>
#include <vector>

#include "platform/base/text.h"

/// The steps of the check of a road embankment. Each has its questions and its judgement.
enum class FillCheckStep {
    Importance = 0,
    Stability = 1,    ///< Whether the stability check can be omitted.
    Deformation = 2,  ///< Whether the deformation check can be omitted.
    Situation = 3,    ///< Whether the embankment's situation calls for a stability check.
    Study = 4,        ///< Whether a further study is needed.
};

/// One question of the fill-works check, with the user's answer.
struct CMoridokouCheckItem {
    FillCheckStep group = FillCheckStep::Importance;
    CString question;
    std::array<CString, 3> choices;  ///< The first is always "考慮しない".
    int selection = 0;               ///< The index of the chosen answer.

    /// The selection, or 0 when it names no choice.
    int GetAnswer() const { return selection == 1 || selection == 2 ? selection : 0; }

    /// The text of the chosen answer; empty when the selection names no choice.
    CString GetHanteiStr() const { return selection == GetAnswer() ? choices[static_cast<size_t>(selection)] : ""; }
};

/// The questions that the judgements treat apart from the others of their step.
namespace fill_question {

inline constexpr const char* kDetour = "迂回路は存在するか";
inline constexpr const char* kDrainage = "基準を満たす排水施設を用いるか";
inline constexpr const char* kSeriousDamage = "極めて重大な二次的被害のおそれのある盛土";
inline constexpr const char* kCarefulWorks = "十分な排水処理と入念な締固めを行うか";

}  // namespace fill_question

/// The 27 questions, unanswered. Documents store the answers by position, so the order is fixed.
std::vector<CMoridokouCheckItem> MakeDefaultCheckItems();
