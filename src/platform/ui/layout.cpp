#include "platform/ui/layout.h"

#include "platform/ui/controls/choice.h"

namespace ui {

Item::Item(Kind kind, std::vector<Item> children, std::string text, int columnSpan)
    : m_kind(kind), m_text(std::move(text)), m_columnSpan(columnSpan), m_children(std::move(children)) {}

Item::Item(RadioGroup& group) : m_kind(Kind::Sequence) {
    for (int i = 0; i < group.GetCount(); ++i) {
        m_children.emplace_back(group[i]);
    }
}

Item& Item::Add(Item child) {
    m_children.push_back(std::move(child));
    return *this;
}

}  // namespace ui
