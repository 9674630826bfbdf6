#pragma once

#include <optional>
#include <string_view>

#include "common/countermeasure_kind.h"

class CCase;
class CConditionList;

// The tests that rows combine into their picker's rules.

/// Every stored result is listed.
bool ListsAnyResult(const CCase& result, const CConditionList& list);
/// A result is listed when it has a normal condition.
bool ListsWithNormalCondition(const CCase& result, const CConditionList& list);
/// Takes every method but Fellenius with the R/a correction.
bool IsNotRaCorrected(std::string_view method);
/// Takes every method but the iterated ones (Bishop, Janbu, SHIN-Janbu).
bool IsNotIterated(std::string_view method);
/// Takes every method but the three forms of Fellenius without reservoir water.
bool IsNotDryFellenius(std::string_view method);
/// The note of a kind whose picker refuses the iterated methods.
inline constexpr const char* kNoIteratedMethods =
    "★簡易Bishop法・簡易Janbu法・SHIN-Janbu法の計算結果は選択できません。";

/// What the result picker shows and accepts for one kind. A kind states its own in its row (`KindRow::pickRules`).
struct PickRules {
    /// Takes a method's name as CCalcDriver::CalcNameFromCase gives it.
    using MethodTest = bool (*)(std::string_view method);

    const char* caption = "ダイアログ";
    /// Whether a stored result of the current case is offered at all.
    bool (*lists)(const CCase& result, const CConditionList& list) = ListsWithNormalCondition;
    /// Says which methods the kind refuses; empty when it takes them all.
    const char* note = "";
    MethodTest allowsOk = [](std::string_view) { return true; };
    MethodTest isGreyed = [](std::string_view) { return false; };
};

/// The picker's rules of a kind: those of the row at hand where it states them, else those of the kind's built row,
/// else those kept in pick_rules.cpp by the kind's code for kinds whose rows do not state them yet, else the plain
/// rules.
PickRules PickRulesOf(CountermeasureKind kind, const std::optional<PickRules>& rowRules = std::nullopt);
