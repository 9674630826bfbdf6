#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/text.h"

class CTime;

/// Stores values into bytes or loads them back, so that one Serialize describes a record for both directions:
///
///     void Berm::Serialize(CArchive& ar) { ar.Exchange(width, gradient, name); }
///
/// The layout is little-endian. An int, a bool, an enum and a count take 4 bytes, a double 8, a CTime 4 (UTC seconds).
/// A string is its CP932 length and bytes; the length takes one byte, or 0xFF and two, or 0xFF 0xFFFF and four.
/// Loading throws ArchiveError at a record that is cut short or absurd, and never allocates for a count that the
/// remaining bytes cannot hold.
class CArchive {
public:
    static CArchive ForStoring() { return CArchive(true, {}); }
    static CArchive ForLoading(std::string bytes) { return CArchive(false, std::move(bytes)); }

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    /// What has been stored.
    const std::string& Bytes() const { return m_bytes; }
    size_t BytesLeft() const { return m_bytes.size() - m_position; }

    /// Stores or loads the values in order: numbers, strings, times, enums, objects with a Serialize, and vectors
    /// (count first) or optionals (flag first) of those. A loaded double is finite. A loaded enum may hold any value;
    /// ExchangeCode checks it.
    template <class... Values>
    void Exchange(Values&... values) {
        (ExchangeOne(values), ...);
    }

    /// An enum or int whose values run from `first` to `last`; any other stored value is an ArchiveError.
    template <class Code>
    void ExchangeCode(Code& code, Code first, Code last) {
        ExchangeOne(code);
        Require(IsStoring() || (code >= first && code <= last), "区分の値が範囲外です");
    }

    /// As above, but any other stored value loads as `fallback`.
    template <class Code>
    void ExchangeCode(Code& code, Code first, Code last, Code fallback) {
        ExchangeOne(code);
        if (IsLoading() && (code < first || code > last)) {
            code = fallback;
        }
    }

    /// Stores `count`, or loads the count of items that take at least `minItemBytes` each; returns it either way.
    size_t ExchangeCount(size_t count, size_t minItemBytes = 1);

    /// Raw bytes, for signatures and the layouts of other programs.
    void Write(std::string_view bytes);
    std::string_view Read(size_t length);

    /// The next value of a loading archive.
    template <class Value>
    Value Load() {
        Value value{};
        ExchangeOne(value);
        return value;
    }

    /// Appends a value that is not a variable to a storing archive.
    template <class Value>
    void Store(Value value) {
        ExchangeOne(value);
    }

    /// Throws an ArchiveError that names the fault and the position, unless the record is `sound`.
    void Require(bool sound, std::string_view fault) const;

private:
    CArchive(bool storing, std::string bytes) : m_storing(storing), m_bytes(std::move(bytes)) {}

    void ExchangeBytes(void* value, size_t length);
    size_t ExchangeStringLength(size_t length);

    void ExchangeOne(bool& value);
    void ExchangeOne(double& value);
    void ExchangeOne(CString& text);
    void ExchangeOne(CTime& time);

    template <class Value>
    void ExchangeOne(Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            static_assert(sizeof value == 4, "a code takes 4 bytes");
            ExchangeBytes(&value, sizeof value);
        } else if constexpr (std::is_arithmetic_v<Value>) {
            static_assert(sizeof value <= 4, "a size goes through ExchangeCount");
            ExchangeBytes(&value, sizeof value);
        } else {
            value.Serialize(*this);
        }
    }

    /// Loading grows the vector item by item, so memory follows the bytes read and not the stored count.
    template <class Item>
    void ExchangeOne(std::vector<Item>& items) {
        const size_t count = ExchangeCount(items.size());
        if (IsLoading()) {
            items.clear();
        }
        for (size_t i = 0; i < count; ++i) {
            ExchangeOne(IsLoading() ? items.emplace_back() : items[i]);
        }
    }

    template <class Value>
    void ExchangeOne(std::optional<Value>& value) {
        bool present = value.has_value();
        ExchangeOne(present);
        if (!present) {
            value.reset();
            return;
        }
        ExchangeOne(IsLoading() ? value.emplace() : *value);
    }

    bool m_storing;
    std::string m_bytes;
    size_t m_position = 0;
};
