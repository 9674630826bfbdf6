#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text in memory is UTF-8. Files, archives and byte counts use CP932; see cp932.h. Bytes are spelt `std::string`, and
/// so is text in the window layer.
using CString = std::string;
using CStringArray = std::vector<CString>;

/// printf into a string.
[[gnu::format(printf, 1, 2)]] CString Format(const char* format, ...);

/// The value with a fixed number of decimals, never as "-0.00"; empty for the not-set value.
CString FormatFixed(double value, int decimals);

/// The finite decimal number that the whole text spells, blanks around it aside.
std::optional<double> ParseDouble(std::string_view text);

/// The integer that the whole text spells, blanks around it aside.
std::optional<int> ParseInt(std::string_view text);

/// The text without the ASCII white space at its ends.
CString TrimString(std::string_view text);

/// Whether a name is made of blanks alone, the ideographic blank of a Japanese input method among them: it is no name.
bool IsBlankName(std::string_view name);

/// The fields between the separators, empty ones too: n separators give n + 1 fields.
CStringArray Split(std::string_view text, char separator);

/// The lines of a text whose lines end with LF or CR LF. A final line end starts no further line.
CStringArray SplitLines(std::string_view text);

CString Join(const CStringArray& parts, std::string_view separator);

CString ReplaceAll(CString text, std::string_view from, std::string_view to);

/// Comparisons that ignore the case of ASCII letters, as file names and extensions need.
bool EqualsNoCase(std::string_view a, std::string_view b);
bool EndsWithNoCase(std::string_view text, std::string_view ending);
