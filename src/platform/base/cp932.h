#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/text.h"

/// The CP932 (Shift_JIS) bytes of a UTF-8 text. Throws EncodingError, which names the first character that CP932 lacks.
std::string ToCp932(std::string_view text);

/// The UTF-8 text of CP932 bytes. A byte that is no part of a character becomes "?", so the result can be stored again.
CString FromCp932(std::string_view bytes);

/// The first character of the text that CP932 lacks, if there is one.
std::optional<CString> FindUnencodable(std::string_view text);

/// The text with "?" for each character that CP932 lacks.
CString ReplaceUnencodable(std::string_view text);

/// The length of the text in CP932 bytes; a character that CP932 lacks counts two.
size_t Cp932Length(std::string_view text);

/// Whether the byte starts a double-byte character.
constexpr bool IsCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
