#include "platform/input/file/json_node.h"

#include <algorithm>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/base/cp932.h"
#include "platform/base/text.h"
#include "platform/input/file/section_file.h"

using nlohmann::json;

namespace {

bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
}

[[noreturn]] void Refuse(const CString& place, const CString& fault) {
    throw SectionFileError((place.empty() ? "最上位" : place) + ": " + fault);
}

CString MemberPlace(const CString& object, CString key) {
    std::ranges::replace_if(key, IsControl, '?');
    return object.empty() ? key : object + "." + key;
}

CString ItemPlace(const CString& array, size_t index) {
    return Format("%s[%zu]", array.c_str(), index);
}

/// Reads the text once before it is parsed, to find what the finished tree no longer shows: the place of each value,
/// repeated keys and nesting too deep. The parser's own callback would take time that grows with the square of an
/// array's objects, since it searches the whole array each time one of them ends.
class ParseWatcher final : public json::json_sax_t {
public:
    /// The place of the value that is being read.
    CString Place() const {
        CString place;
        for (const Level& level : m_open) {
            place = level.isArray ? ItemPlace(place, level.items) : MemberPlace(place, level.key);
        }
        return place;
    }

    bool null() override { return CountItem(); }
    bool boolean(bool /*value*/) override { return CountItem(); }
    bool number_integer(number_integer_t /*value*/) override { return CountItem(); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return CountItem(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return CountItem(); }
    bool string(string_t& /*value*/) override { return CountItem(); }
    bool binary(binary_t& /*value*/) override { return CountItem(); }
    bool start_object(std::size_t /*elements*/) override { return Open(false); }
    bool key(string_t& name) override { return SeeKey(name); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*elements*/) override { return Open(true); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override {
        // The lexer reports a number beyond the range of a double as this error; every other is the text's.
        constexpr int kNumberOverflow = 406;
        if (error.id == kNumberOverflow) {
            Refuse(Place(), "数値が大きすぎます");
        }
        m_errorByte = position;
        return false;
    }

    /// Where the text stops being JSON; not set while it is.
    std::optional<size_t> ErrorByte() const { return m_errorByte; }

private:
    static constexpr size_t kDeepest = 16;

    struct Level {
        bool isArray = false;
        size_t items = 0;
        CString key;
        std::set<CString> keys;
    };

    bool Open(bool isArray) {
        if (m_open.size() == kDeepest) {
            Refuse(Place(), "入れ子が深すぎます");
        }
        m_open.push_back({.isArray = isArray});
        return true;
    }

    bool SeeKey(const CString& name) {
        m_open.back().key = name;
        if (!m_open.back().keys.insert(name).second) {
            Refuse(Place(), "キーが重複しています");
        }
        return true;
    }

    bool Close() {
        m_open.pop_back();
        return CountItem();
    }

    bool CountItem() {
        if (!m_open.empty()) {
            ++m_open.back().items;
        }
        return true;
    }

    std::vector<Level> m_open;
    std::optional<size_t> m_errorByte;
};

CString LineAndColumn(std::string_view text, size_t bytesRead) {
    const std::string_view before = text.substr(0, std::max<size_t>(bytesRead, 1) - 1);
    const std::string_view line = before.substr(before.rfind('\n') + 1);
    const auto characters = std::ranges::count_if(line, [](char byte) { return (byte & 0xC0) != 0x80; });
    return Format("%td 行 %td 桁", std::ranges::count(before, '\n') + 1, characters + 1);
}

}  // namespace

JsonNode::JsonNode(std::shared_ptr<const json> value, CString place)
    : m_value(std::move(value)), m_place(std::move(place)) {}

JsonNode JsonNode::Parse(std::string_view text) {
    ParseWatcher watcher;
    if (!json::sax_parse(text, &watcher)) {
        Refuse(LineAndColumn(text, watcher.ErrorByte().value_or(text.size())), "JSON (UTF-8) として読めません");
    }
    return {std::make_shared<const json>(json::parse(text)), ""};
}

JsonNode JsonNode::Child(const json& value, CString place) const {
    return {std::shared_ptr<const json>(m_value, &value), std::move(place)};
}

void JsonNode::Fail(const CString& fault) const {
    Refuse(m_place, fault);
}

void JsonNode::Require(bool sound, const CString& fault) const {
    if (!sound) {
        Fail(fault);
    }
}

void JsonNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
    Require(m_value->is_object(), "オブジェクトが必要です");
    for (const auto& member : m_value->items()) {
        if (std::ranges::find(keys, member.key()) == keys.end()) {
            Refuse(MemberPlace(m_place, member.key()), "不明なキーです");
        }
    }
}

std::optional<JsonNode> JsonNode::Find(const char* key) const {
    Require(m_value->is_object(), "オブジェクトが必要です");
    const auto found = m_value->find(key);
    return found == m_value->end() ? std::nullopt : std::optional(Child(*found, MemberPlace(m_place, key)));
}

JsonNode JsonNode::operator[](const char* key) const {
    std::optional<JsonNode> member = Find(key);
    if (!member) {
        Refuse(MemberPlace(m_place, key), "必要なキーがありません");
    }
    return *member;
}

std::vector<JsonNode> JsonNode::Items(size_t least, size_t most) const {
    Require(IsArray(), "配列が必要です");
    const size_t count = m_value->size();
    if (count < least || count > most) {
        Fail(least == most ? Format("要素が %zu 個必要です (%zu 個あります)", least, count)
                           : Format("要素は %zu 個以上 %zu 個以下です (%zu 個あります)", least, most, count));
    }
    std::vector<JsonNode> items;
    for (const json& item : *m_value) {
        items.push_back(Child(item, ItemPlace(m_place, items.size())));
    }
    return items;
}

std::vector<JsonNode> JsonNode::ItemsOf(const char* key) const {
    const std::optional<JsonNode> array = Find(key);
    return array ? array->Items() : std::vector<JsonNode>();
}

bool JsonNode::IsNull() const {
    return m_value->is_null();
}

bool JsonNode::IsArray() const {
    return m_value->is_array();
}

bool JsonNode::Flag() const {
    Require(m_value->is_boolean(), "true または false が必要です");
    return m_value->get<bool>();
}

int JsonNode::Integer(int low, int high) const {
    Require(m_value->is_number_integer(), "整数が必要です");
    return static_cast<int>(Number({static_cast<double>(low), static_cast<double>(high)}));
}

double JsonNode::Number(const ValueRange& range) const {
    Require(m_value->is_number(), "数値が必要です");
    const double number = m_value->get<double>();
    if (!range.Contains(number)) {
        Fail(Format("%.10g は範囲外です (%.10g 以上 %.10g 以下)", number, range.low, range.high));
    }
    return number;
}

CString JsonNode::Name() const {
    Require(m_value->is_string(), "文字列が必要です");
    CString name = m_value->get<CString>();
    Require(std::ranges::none_of(name, IsControl), "制御文字は使えません");
    Require(!IsBlankName(name), "空白です");
    if (const std::optional<CString> character = FindUnencodable(name)) {
        Fail("文字 \"" + *character + "\" は Shift_JIS (CP932) で保存できません");
    }
    return name;
}

bool JsonNode::FlagOr(const char* key, bool fallback) const {
    const std::optional<JsonNode> member = Find(key);
    return member ? member->Flag() : fallback;
}

double JsonNode::NumberOr(const char* key, const ValueRange& range, double fallback) const {
    const std::optional<JsonNode> member = Find(key);
    return member ? member->Number(range) : fallback;
}
