/*
 * Supplies the built-in entries of the six choice lists and converts lists to and from their text
 * form. The header table, the built-in lists and the entries share one order, so a header's
 * position is the index of its list.
 */
#include "earthwork/fill_check/choice_lists.h"

#include <algorithm>

namespace {

// Parse compares whole lines with these texts, so a header altered in the file is no longer
// recognised.
constexpr std::array<std::string_view, FillCheckChoiceLists::kCount> kHeaders = {
    "[item1:安定計算式]",
    "[item2:荷重の組合せ]",
    "[item3:変形計算式]",
    "[item4:間隙水圧の推定法]",
    "[item5:地震時計算式（レベル１）]",
    "[item6:地震時計算式（レベル２）]",
};

}  // namespace

FillCheckChoiceLists FillCheckChoiceLists::BuiltIn() {
    return {{
        CStringArray{"修正Fellenius法", "Fellenius法", "簡易Bishop法", "簡易Janbu法", "SHIN-Janbu法"},
        CStringArray{"自重", "自重＋載荷重", "自重＋降雨の影響", "自重＋地震の影響"},
        CStringArray{"一次元圧密計算", "有限要素法解析"},
        CStringArray{"浸透流解析による推定", "図解法による推定"},
        CStringArray{"修正Fellenius法", "ニューマーク法", "動的弾塑性有限要素法解析", "静的自重変形解析法"},
        CStringArray{"ニューマーク法", "動的弾塑性有限要素法解析", "静的自重変形解析法"},
    }};
}

FillCheckChoiceLists FillCheckChoiceLists::Parse(std::string_view text) {
    FillCheckChoiceLists lists;
    size_t current = 0;
    for (const CString& line : SplitLines(text)) {
        if (line.starts_with("[item")) {
            // An unknown header gives the end position, 6, which the size test below rejects, so
            // its lines are dropped.
            current = static_cast<size_t>(std::ranges::find(kHeaders, line) - kHeaders.begin());
        } else if (current < lists.entries.size()) {
            lists.entries[current].push_back(line);
        }
    }
    return lists;
}

CString FillCheckChoiceLists::ToText() const {
    CString text;
    for (size_t list = 0; list < entries.size(); ++list) {
        text += CString(kHeaders[list]) + "\n";
        for (const CString& entry : entries[list]) {
            text += entry + "\n";
        }
    }
    return text;
}
