/*
 * Holds the table of questions and turns it into fresh, unanswered items. Each row gives a step, a
 * text and two answers, and the position of a row becomes the position of its item. The judgements
 * count answers by number, so which answer stands first matters as much as the wording.
 */
#include "earthwork/fill_check/moridokou_check_item.h"

namespace {

struct Answers {
    const char* first;
    const char* second;
};

struct Question {
    FillCheckStep group;
    const char* text;
    Answers answers;
};

constexpr Answers kApplies{"該当する", "該当しない"};
constexpr Answers kGreat{"大きい", "小さい"};
constexpr Answers kUsed{"用いる", "用いない"};
constexpr Answers kDone{"行う", "行わない"};

using enum FillCheckStep;

// A question inserted between others would hand the stored answers after it to the wrong
// questions. In the stability and deformation steps the first answer is the favourable one; in the
// others it counts against the fill, except for the detour and drainage questions.
constexpr Question kQuestions[] = {
    {Importance, "緊急輸送用道路か", kApplies},
    {Importance, fill_question::kDetour, {"存在する", "存在しない"}},
    {Importance, "その他、道路のネットワークとしての機能があるか", {"有", "無"}},
    {Importance, "盛土が損傷した場合の交通機能へ及ぼす影響が大きいか ", kGreat},
    {Importance, "盛土が損傷した場合の隣接する施設に及ぼす影響が大きいか", kGreat},

    {Stability, "盛土材料及び盛土高に対する標準的なのり面勾配を用いるか", kUsed},
    {Stability, fill_question::kDrainage, kUsed},
    {Stability, "適切な管理基準を満たす締固めを行うか", kDone},

    {Deformation, "圧縮性の低い材料を用いるか", kUsed},
    {Deformation, "基準に従って裏込め材に良質な材料を用いるか", kUsed},
    {Deformation, "適切な管理基準を満たす締固めを行うか", kDone},

    {Situation, "地下水の高い箇所の盛土", kApplies},
    {Situation, "長大のり面を有する高盛土", kApplies},
    {Situation, "傾斜地盤上の盛土", kApplies},
    {Situation, "谷間を埋める盛土", kApplies},
    {Situation, "片切り片盛りを有する盛土", kApplies},
    {Situation, "切り盛り境部の盛土", kApplies},
    {Situation, "その他、降雨や浸透水の作用を受けやすい盛土", kApplies},
    {Situation, fill_question::kDrainage, kUsed},

    {Study, "重要度１の盛土のうち、盛土の特性や周辺地盤の特性から大きな被害が想定される盛土", kApplies},
    {Study, fill_question::kSeriousDamage, kApplies},
    {Study, "軟弱地盤や傾斜地盤上の高盛土", kApplies},
    {Study, "谷間を埋める高盛土", kApplies},
    {Study, "片切り片盛りを有する高盛土", kApplies},
    {Study, "切り盛り境部の高盛土", kApplies},
    {Study, "著しい高盛土、過去に被災履歴のある盛土", kApplies},
    // Reversed, so that the first answer calls for a study as it does in the rest of this step.
    {Study, fill_question::kCarefulWorks, {kDone.second, kDone.first}},
};

}  // namespace

std::vector<CMoridokouCheckItem> MakeDefaultCheckItems() {
    std::vector<CMoridokouCheckItem> items;
    for (const auto& [group, text, answers] : kQuestions) {
        // The neutral choice goes in front, so the default selection of 0 means unanswered, and
        // the pair from the table becomes answers 1 and 2.
        items.push_back({group, text, {"考慮しない", answers.first, answers.second}});
    }
    return items;
}
