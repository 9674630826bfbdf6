#pragma once

#include <string_view>

#include "common/countermeasure_kind.h"

class CCase;
class CConditionList;

/// What the result picker shows and accepts for one kind.
struct PickRules {
    /// Takes a method's name as CCalcDriver::CalcNameFromCase gives it.
    using MethodTest = bool (*)(std::string_view method);

    CountermeasureKind kind;
    const char* caption;
    /// Whether a stored result of the current case is offered at all.
    bool (*lists)(const CCase& result, const CConditionList& list);
    /// Says which methods the kind refuses; empty when it takes them all.
    const char* note = "";
    MethodTest allowsOk = [](std::string_view) { return true; };
    MethodTest isGreyed = [](std::string_view) { return false; };
};

const PickRules& PickRulesOf(CountermeasureKind kind);
