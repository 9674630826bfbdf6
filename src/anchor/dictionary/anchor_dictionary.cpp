#include "anchor/dictionary/anchor_dictionary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/base/cp932.h"
#include "platform/base/files.h"

namespace anchor_dictionary {
namespace {

/// Stands for a blank inside a name, and for an empty name, so that every name is one token.
constexpr std::string_view kSpace = "[Space]";
/// Stands for a value that is not set.
constexpr double kStoredNotSet = -9999.0;

CString NameFromToken(const CString& token) {
    return token == kSpace ? CString{} : ReplaceAll(token, kSpace, " ");
}

CString TokenFromName(const CString& name) {
    if (name.empty()) {
        return CString(kSpace);
    }
    CString token;
    for (const char c : name) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            token += kSpace;
        } else {
            token += c;
        }
    }
    return token;
}

double ValueFromToken(const CString& token) {
    const std::optional<double> value = ParseDouble(token);
    return value && *value != kStoredNotSet ? *value : kNotSet;
}

CStringArray Tokens(std::string_view line) {
    CStringArray tokens;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t\r\v\f", at);
        if (start == std::string_view::npos) {
            break;
        }
        const size_t end = std::min(line.find_first_of(" \t\r\v\f", start), line.size());
        tokens.emplace_back(line.substr(start, end - start));
        at = end;
    }
    return tokens;
}

/// The CP932 bytes of a name token, right-aligned to at least `width` bytes.
std::string PaddedToken(const CString& name, size_t width) {
    const std::string bytes = ToCp932(TokenFromName(name));
    return std::string(width > bytes.size() ? width - bytes.size() : 0, ' ') + bytes;
}

std::string PaddedValue(double value, int decimals) {
    const CString text = FormatFixed(isvalids(value) ? value : kStoredNotSet, decimals);
    return std::string(text.size() < 8 ? 8 - text.size() : 0, ' ') + text;
}

}  // namespace

CString DefaultPath() {
    return JoinPath(GetAppPathFolder(), "SystemData/_AnchorDic.txt");
}

std::vector<CAnchorElement> Parse(std::string_view bytes) {
    std::vector<CAnchorElement> standards;
    for (const CString& line : SplitLines(FromCp932(bytes))) {
        CStringArray tokens = Tokens(line);
        if (tokens.empty()) {
            continue;
        }
        tokens.resize(7);
        CAnchorElement standard;
        standard.name = NameFromToken(tokens[0]);
        standard.kind = NameFromToken(tokens[1]);
        standard.standardName = NameFromToken(tokens[2]);
        standard.u = ValueFromToken(tokens[3]);
        standard.dA = ValueFromToken(tokens[4]);
        standard.tus = ValueFromToken(tokens[5]);
        standard.tys = ValueFromToken(tokens[6]);
        standards.push_back(std::move(standard));
    }
    return standards;
}

std::string FormatLine(const CAnchorElement& standard) {
    return PaddedToken(standard.name, 30) + ' ' + PaddedToken(standard.kind, 20) + ' ' +
           PaddedToken(standard.standardName, 20) + ' ' + PaddedValue(standard.u, 1) + ' ' +
           PaddedValue(standard.dA, 0) + ' ' + PaddedValue(standard.tus, 1) + ' ' + PaddedValue(standard.tys, 1) +
           "\r\n";
}

std::string Format(const std::vector<CAnchorElement>& standards) {
    std::string bytes;
    for (const CAnchorElement& standard : standards) {
        bytes += FormatLine(standard);
    }
    return bytes;
}

}  // namespace anchor_dictionary

using anchor_dictionary::FileState;

FileState CAnchorDictionaryFile::Read() {
    list.clear();
    m_failure.clear();
    try {
        list = anchor_dictionary::Parse(ReadFileBytes(m_path));
        m_state = FileState::Read;
    } catch (const FileError& error) {
        // Only a file that is not there may be created anew; anything else in its place is kept.
        std::error_code ignored;
        const bool missing =
            std::filesystem::symlink_status(m_path, ignored).type() == std::filesystem::file_type::not_found;
        m_state = missing ? FileState::Missing : FileState::Unreadable;
        m_failure = error.what();
    }
    return m_state;
}

bool CAnchorDictionaryFile::Write(const CAnchorElement& pending) {
    if (m_state == FileState::NotRead || m_state == FileState::Unreadable) {
        m_failure = Format("%s: 読み込めなかった登録データは上書きしません。", m_path.c_str());
        return false;
    }
    std::vector<CAnchorElement> written = list;
    const bool known = std::ranges::any_of(written, [&](const CAnchorElement& e) { return e.IsSame(pending); });
    if (pending.IsValid() && !known) {
        written.insert(written.begin(), pending);
    }
    try {
        const std::string bytes = anchor_dictionary::Format(written);
        MakeFolder(GetFileDirectory(m_path));
        ReplaceFile(m_path, bytes);
    } catch (const DataError& error) {
        m_failure = error.what();
        return false;
    }
    list = std::move(written);
    m_state = FileState::Read;
    m_failure.clear();
    return true;
}
