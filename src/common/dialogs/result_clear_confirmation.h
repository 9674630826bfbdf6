#pragma once

#include <string>
#include <string_view>

#include "platform/ui/prompts.h"

/// The question that a condition dialog of a search asks before a change clears the results of earlier searches.
/// It asks nothing until a caller that has results sets it.
class ResultClearConfirmation {
public:
    static constexpr std::string_view kText = "設定を有効にすると、古い計算結果を消去します。\nよろしいですか？";

    void Set(bool ask, std::string_view text = kText) {
        m_ask = ask;
        m_text = text;
    }
    /// True when there is nothing to ask or the user agrees; No keeps the dialog open.
    bool Agrees() const {
        return !m_ask ||
               ui::MessageBox(m_text, {.buttons = ui::Buttons::YesNo, .icon = ui::MessageIcon::Question}) == IDYES;
    }

private:
    bool m_ask = false;
    std::string m_text{kText};
};
