#include "hub/picker/pick_rules.h"

#include <algorithm>
#include <initializer_list>

#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"

using enum CountermeasureKind;

namespace {

// Which stored results are listed.

bool AnyResult(const CCase&, const CConditionList&) {
    return true;
}

bool HasNormalCondition(const CCase& result, const CConditionList&) {
    return result.HasNormalCondition();
}

bool SuitsReservoir(const CCase& result, const CConditionList&) {
    return result.HasNormalCondition() && result.IsCanTansuiCalc();
}

bool SuitsGeotextile(const CCase& result, const CConditionList&) {
    return !result.IsCalcBishopJanbu();
}

bool SuitsSimpleAnchorCheck(const CCase& result, const CConditionList&) {
    return result.HasNormalCondition() && !result.IsCalcBishopJanbu();
}

bool SuitsNewmark(const CCase& result, const CConditionList& list) {
    if (!result.HasNormalCondition() || result.GetSikiSelect() != Formula::FelleniusRa) {
        return false;
    }
    CSliceList slices;
    slices.SetSliceArray(list, result);
    return slices.GetInfoSameSlideStrength().has_value();
}

// Which methods may be picked.

bool IsOneOf(std::string_view method, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, method) != names.end();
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

bool IsReservoirBase(std::string_view method) {
    return !IsNotDryFellenius(method) || IsOneOf(method, {"Fellenius法(基準水面法)", "修正Fellenius法(基準水面法)",
                                                          "修正Fellenius法(道路土工式・基準水面法)"});
}

constexpr const char* kNoIteratedMethods = "★簡易Bishop法・簡易Janbu法・SHIN-Janbu法の計算結果は選択できません。";

constexpr PickRules kPickRules[] = {
    {SoilRemoval, "排土工の自動計算を行う計算結果の選択", HasNormalCondition},
    {CounterweightFill, "盛土工の自動計算を行う計算結果の選択", HasNormalCondition},
    {RoadCutAndFill, "道路切盛土工の自動計算を行う計算結果の選択", HasNormalCondition},
    {GroundwaterLowering, "地下水位変化の自動計算を行う計算結果の選択", HasNormalCondition},
    {PileKickUp, "はね上げすべりの自動計算を行う計算結果の選択", AnyResult,
     "★はね上げすべりは Fellenius法(R/a補正)の計算結果は選択できません。", IsNotRaCorrected},
    {Reservoir, "湛水斜面の自動計算を行う計算結果の選択", SuitsReservoir,
     "★Fellenius法・修正Fellenius法(道路土工含む)の計算結果のみ選択できます。", IsReservoirBase, IsNotDryFellenius},
    {EffectiveResistance, "有効抵抗力による杭範囲特定を行う計算結果の選択", AnyResult},
    {PileRange, "杭はね上げ、杭下方すべりによる杭範囲特定を行う計算結果の選択", AnyResult,
     "★杭範囲特定は Fellenius法(R/a補正)の計算結果は選択できません。", IsNotRaCorrected},
    {PlannedCutLine, "切土施工中の安定度照査を行う計算結果の選択", HasNormalCondition},
    {PlannedFillLine, "盛土施工中の安定度照査を行う計算結果の選択", HasNormalCondition},
    {SimpleAnchorCheck, "アンカー照査(簡易・打設順序)の計算結果の選択", SuitsSimpleAnchorCheck, kNoIteratedMethods,
     IsNotIterated},
    {StagedCutWithAnchors, "アンカー照査(簡易・逆巻き施工)の計算結果の選択", SuitsSimpleAnchorCheck, kNoIteratedMethods,
     IsNotIterated},
    {GroundwaterByDate, "地下水位計算（PLOTIX連動）を行う計算結果の選択", HasNormalCondition},
    {Seepage, "浸透流計算を行う計算結果の選択", HasNormalCondition},
    {NewmarkOfResult, "ニューマーク法計算を行う計算結果の選択", SuitsNewmark,
     "★この計算は Fellenius法(R/a補正)の計算結果で、すべり面強度が統一の場合のみ選択できます。"},
    {AnchorWorkflow, "アンカー照査時の計算結果の選択 (オプション)", HasNormalCondition},
    {Geotextile, "ジオテキスタイル計算を行う計算結果の選択", SuitsGeotextile, kNoIteratedMethods, IsNotIterated},
};

constexpr PickRules kOtherKinds{None, "ダイアログ", HasNormalCondition};

}  // namespace

const PickRules& PickRulesOf(CountermeasureKind kind) {
    const auto* rules = std::ranges::find(kPickRules, kind, &PickRules::kind);
    return rules == std::end(kPickRules) ? kOtherKinds : *rules;
}
