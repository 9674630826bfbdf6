/*
 * Turns what the user typed or pasted into the text a cell will store, or refuses it. Numbers and
 * check marks are converted to half width, rounded and held to a range, while a list entry must
 * equal one of the items. DescribeAcceptedEntries words the refusal for the same type.
 */
#include "platform/ui/sheet/cell_entry.h"

#include <algorithm>

#include "platform/base/cp932.h"
#include "platform/base/text.h"
#include "platform/ui/controls/number_entry.h"

namespace ui {
namespace {

std::optional<std::string> AcceptNumber(const CellType& type, const std::string& entry) {
    // An empty entry passes whatever the range, so a number can be cleared.
    if (entry.empty()) {
        return entry;
    }
    const auto typed = ParseDouble(entry);
    if (!typed) {
        return std::nullopt;
    }
    // The range is tested on the rounded text, since that is what gets stored: with one decimal
    // and a maximum of 10, 10.04 becomes 10.0 and passes, while 10.06 becomes 10.1 and is refused.
    const std::string text = FormatFixed(*typed, type.decimals);
    const auto rounded = ParseDouble(text);
    return rounded && type.min <= *rounded && *rounded <= type.max ? std::optional(text) : std::nullopt;
}

}  // namespace

std::optional<std::string> AcceptEntry(const CellType& type, std::string_view entry) {
    switch (type.kind) {
        case CellKind::Number: return AcceptNumber(type, ToHalfWidth(entry));
        case CellKind::Check: return AcceptNumber(CellType::Number(0, 0, 1), ToHalfWidth(entry));
        case CellKind::List:
            if (std::ranges::find(type.items, entry) == type.items.end()) {
                return std::nullopt;
            }
            break;
        case CellKind::Text:
            // Names end up in files that hold CP932.
            if (FindUnencodable(entry)) {
                return std::nullopt;
            }
            break;
    }
    return std::string(entry);
}

std::string DescribeAcceptedEntries(const CellType& type) {
    if (type.kind == CellKind::Text) {
        return "使用できない文字が含まれています。";
    }
    if (type.kind != CellKind::Number) {
        return "一覧から選択してください。";
    }
    if (type == CellType::Number(type.decimals)) {
        return "数値を入力してください。";
    }
    return DescribeRange(type.min, type.max, type.decimals);
}

}  // namespace ui
