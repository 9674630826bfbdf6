#include "platform/base/text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "platform/base/not_set.h"
#include "platform/base/scoped.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

CString Format(const char* format, ...) {
    // The decimal mark is a point whatever locale the window system has set: files and tables rely on it.
    static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const ScopeExit restoreLocale([previous = uselocale(plainLocale)] { uselocale(previous); });

    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    CString text(static_cast<size_t>(std::max(length, 0)), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

CString FormatFixed(double value, int decimals) {
    if (!isvalids(value)) {
        return {};
    }
    // The same digits as printf gives, several times faster, which a table of a million cells notices.
    char digits[32];
    const auto [end, error] = std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, decimals);
    const CString text = error == std::errc() ? CString(digits, end) : Format("%.*f", decimals, value);
    const bool negativeZero = text.starts_with('-') && text.find_first_not_of("-0.") == CString::npos;
    return text.substr(negativeZero ? 1 : 0);
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<double> value = Parse<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

CString TrimString(std::string_view text) {
    return CString(Trimmed(text));
}

bool IsBlankName(std::string_view name) {
    constexpr std::string_view kIdeographicBlank = "\u3000";
    while (!name.empty()) {
        if (name.starts_with(kIdeographicBlank)) {
            name.remove_prefix(kIdeographicBlank.size());
        } else if (name.front() == ' ' || name.front() == '\t') {
            name.remove_prefix(1);
        } else {
            return false;
        }
    }
    return true;
}

CStringArray Split(std::string_view text, char separator) {
    CStringArray fields;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.emplace_back(text);
    return fields;
}

CStringArray SplitLines(std::string_view text) {
    CStringArray lines = Split(text, '\n');
    if (lines.back().empty()) {
        lines.pop_back();
    }
    for (CString& line : lines) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
    }
    return lines;
}

CString Join(const CStringArray& parts, std::string_view separator) {
    CString text;
    for (const CString& part : parts) {
        if (&part != &parts.front()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

CString ReplaceAll(CString text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return text;
    }
    for (size_t at = text.find(from); at != CString::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && EqualsNoCase(text.substr(text.size() - ending.size()), ending);
}
