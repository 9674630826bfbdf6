#include "platform/base/cp932.h"

#include <algorithm>
#include <cerrno>

#include <iconv.h>

#include "platform/base/errors.h"

namespace {

/// One direction of the C library's conversion.
class Converter {
public:
    Converter(const char* to, const char* from) : m_handle(iconv_open(to, from)) {
        if (m_handle == reinterpret_cast<iconv_t>(-1)) {
            throw EncodingError("この環境では Shift_JIS (CP932) を扱えません。");
        }
    }
    ~Converter() { iconv_close(m_handle); }

    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    /// Converts up to the first sequence that has no counterpart, and leaves the rest in `input`.
    std::string Convert(std::string_view& input) {
        std::string output;
        for (bool bufferFull = !input.empty(); bufferFull;) {
            char buffer[1024];
            char* in = const_cast<char*>(input.data());
            char* out = buffer;
            size_t inLeft = input.size();
            size_t outLeft = sizeof buffer;
            bufferFull = iconv(m_handle, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && errno == E2BIG;
            input.remove_prefix(input.size() - inLeft);
            output.append(buffer, out);
        }
        return output;
    }

private:
    iconv_t m_handle;
};

std::string Encode(std::string_view& text) {
    static Converter converter("CP932", "UTF-8");
    return converter.Convert(text);
}

std::string Decode(std::string_view& bytes) {
    static Converter converter("UTF-8", "CP932");
    return converter.Convert(bytes);
}

/// The first character of a UTF-8 text that is not empty.
std::string_view FirstCharacter(std::string_view text) {
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    return {text.begin(), std::find_if_not(text.begin() + 1, text.end(), isContinuation)};
}

}  // namespace

std::string ToCp932(std::string_view text) {
    std::string bytes = Encode(text);
    if (!text.empty()) {
        throw EncodingError("文字「" + CString(FirstCharacter(text)) + "」は Shift_JIS (CP932) で表せません。");
    }
    return bytes;
}

CString FromCp932(std::string_view bytes) {
    CString text = Decode(bytes);
    while (!bytes.empty()) {
        bytes.remove_prefix(1);
        text += '?';
        text += Decode(bytes);
    }
    return text;
}

std::optional<CString> FindUnencodable(std::string_view text) {
    Encode(text);
    if (text.empty()) {
        return std::nullopt;
    }
    return CString(FirstCharacter(text));
}

CString ReplaceUnencodable(std::string_view text) {
    std::string bytes = Encode(text);
    while (!text.empty()) {
        text.remove_prefix(FirstCharacter(text).size());
        bytes += '?' + Encode(text);
    }
    return FromCp932(bytes);
}

size_t Cp932Length(std::string_view text) {
    size_t length = Encode(text).size();
    while (!text.empty()) {
        text.remove_prefix(FirstCharacter(text).size());
        length += 2 + Encode(text).size();
    }
    return length;
}
