#include "hub/picker/pick_rules.h"

#include <algorithm>
#include <initializer_list>

#include "hub/kind_row.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"

using enum CountermeasureKind;

namespace {

bool IsOneOf(std::string_view method, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, method) != names.end();
}

bool SuitsNewmark(const CCase& result, const CConditionList& list) {
    if (!result.HasNormalCondition() || result.GetSikiSelect() != Formula::FelleniusRa) {
        return false;
    }
    CSliceList slices;
    slices.SetSliceArray(list, result);
    return slices.GetInfoSameSlideStrength().has_value();
}

// The names under which the table below has always combined its tests.
constexpr auto AnyResult = ListsAnyResult;
constexpr auto HasNormalCondition = ListsWithNormalCondition;

/// Rules kept by a kind's code, for a kind whose row does not state them yet.
struct KeptRules {
    CountermeasureKind kind;
    PickRules rules;
};

// The rules of kinds that have no row yet, or whose rows do not state them; a row that states its own replaces its
// entry here. A new kind states them in its row instead (KindRow::pickRules).
const KeptRules kPickRules[] = {
    {Seepage, "浸透流計算を行う計算結果の選択", HasNormalCondition},
    {NewmarkOfResult, "ニューマーク法計算を行う計算結果の選択", SuitsNewmark,
     "★この計算は Fellenius法(R/a補正)の計算結果で、すべり面強度が統一の場合のみ選択できます。"},
};

}  // namespace

bool ListsAnyResult(const CCase&, const CConditionList&) {
    return true;
}

bool ListsWithNormalCondition(const CCase& result, const CConditionList&) {
    return result.HasNormalCondition();
}

bool IsNotRaCorrected(std::string_view method) {
    return method != "Fellenius法(R/a補正)";
}

bool IsNotIterated(std::string_view method) {
    return !IsOneOf(method, {"簡易Bishop法", "簡易Janbu法", "簡易Janbu法(自由地下水対応)", "SHIN-Janbu法",
                             "SHIN-Janbu法(初動すべり)", "SHIN-Janbu法(変則すべり)", "SHIN-Janbu法(単独すべり)",
                             "SHIN-Janbu法(一体すべり)"});
}

bool IsNotDryFellenius(std::string_view method) {
    return !IsOneOf(method,
                    {"Fellenius法(湛水なし)", "修正Fellenius法(湛水なし)", "修正Fellenius法(道路土工式・湛水なし)"});
}

PickRules PickRulesOf(CountermeasureKind kind, const std::optional<PickRules>& rowRules) {
    if (rowRules) {
        return *rowRules;
    }
    for (const KindRow& row : BuiltKinds()) {
        if (row.kind == kind && row.pickRules) {
            return *row.pickRules;
        }
    }
    const auto* kept = std::ranges::find(kPickRules, kind, &KeptRules::kind);
    return kept == std::end(kPickRules) ? PickRules{} : kept->rules;
}
