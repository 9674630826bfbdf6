#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/text.h"
#include "platform/input/geometry/point.h"

/// A value of a JSON text that knows its place in it. Whatever is not as the caller asks throws a SectionFileError
/// that names the place.
class JsonNode {
public:
    /// The root of a text. A key that an object has twice is refused.
    static JsonNode Parse(std::string_view text);

    [[noreturn]] void Fail(const CString& fault) const;
    void Require(bool sound, const CString& fault) const;

    /// Demands an object that has no other keys than these.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;
    JsonNode operator[](const char* key) const;
    std::optional<JsonNode> Find(const char* key) const;

    /// The items of an array that has from `least` to `most` of them.
    std::vector<JsonNode> Items(size_t least = 0, size_t most = kMostItems) const;

    /// The items of an array that the object need not have.
    std::vector<JsonNode> ItemsOf(const char* key) const;

    bool IsNull() const;
    bool IsArray() const;
    bool Flag() const;
    int Integer(int low, int high) const;
    double Number(const ValueRange& range) const;

    /// A text that is not blank, has no control characters and can be stored in a document.
    CString Name() const;

    bool FlagOr(const char* key, bool fallback) const;
    double NumberOr(const char* key, const ValueRange& range, double fallback) const;

private:
    static constexpr size_t kMostItems = 10'000;

    JsonNode(std::shared_ptr<const nlohmann::json> value, CString place);
    JsonNode Child(const nlohmann::json& value, CString place) const;

    std::shared_ptr<const nlohmann::json> m_value;  ///< Shares the ownership of the whole tree.
    CString m_place;
};
