#include <vector>

#include <gtest/gtest.h>

#include "common/study/case_variant.h"
#include "platform/calc/calc_res_array.h"
#include "platform/input/model/condition_list.h"
#include "platform/ui/application.h"
#include "platform/ui/host_messages.h"
#include "support/case_maker.h"
#include "support/sections.h"

// Registration asks whatever prompt its caller gives, and opens no window of its own.
namespace {

using test::CaseMaker;

/// Answers with fixed names and notes what it was asked.
class ScriptedPrompt final : public CasePrompt {
public:
    std::optional<NewCaseNames> answer;
    mutable AddedShapes asked;
    mutable int refusals = 0;

    std::optional<NewCaseNames> AskNames(const CConditionList&, const CCase&, const AddedShapes& added) const override {
        asked = added;
        return answer;
    }
    void ReportRefusal() const override { ++refusals; }
};

class Registration : public testing::Test {
protected:
    bool Register(const ScriptedPrompt& prompt) {
        return RegisterVariant({nullptr, &section.conditions, &base}, lowered, prompt, registered);
    }

    CaseMaker host;
    test::Section section = test::LoadExample("landslide");
    CCase& base = section.Case("現況");
    CaseVariant lowered{.waterLevel = CSpWaterLevel(std::vector<CDPoint>{{60, 100}, {160, 120}})};
    CCalcResArray registered;
};

TEST_F(Registration, NamesTheCaseAndItsNewShapesAsThePromptAnswers) {
    ScriptedPrompt prompt;
    prompt.answer = NewCaseNames{.caseName = "低下後", .topography = "", .slipSurface = "", .waterLevel = "低下水位"};
    ASSERT_TRUE(Register(prompt));
    EXPECT_TRUE(prompt.asked.waterLevel && !prompt.asked.topography && !prompt.asked.slipSurface);
    ASSERT_EQ(host.cases.size(), 1u);
    EXPECT_EQ(host.cases.front().GetCaseName(), "低下後");
    EXPECT_EQ(host.cases.front().GetActiveWaterLevel(section.conditions)->GetName(), "低下水位");
    EXPECT_EQ(registered.GetSize(), 1);
}

TEST_F(Registration, ACancelledPromptMakesNothingAndARefusalIsReportedThroughThePrompt) {
    ScriptedPrompt cancelled;
    EXPECT_FALSE(Register(cancelled));
    EXPECT_TRUE(host.cases.empty());

    host.refuses = true;
    ScriptedPrompt prompt;
    prompt.answer = NewCaseNames{.caseName = "低下後"};
    EXPECT_FALSE(Register(prompt));
    EXPECT_EQ(prompt.refusals, 1);
    EXPECT_EQ(registered.GetSize(), 0);
}

}  // namespace
