/*
 * Keeps characteristics as text files in one folder and moves them between those files and
 * CSeepageProp. Writing goes from FormatUsp to WriteUspFile. Reading goes from ReadLibraryText
 * through LineReader to ParseUspOfKind, which listing and loading share, so a file that cannot be
 * parsed is neither listed nor loaded. CUspLibrary holds names and file names in parallel lists
 * for each kind: ListAll must fill them before FileAt, IndexOfName or Give can find an entry.
 * Readers work on a copy or on local values and assign to the caller's object last.
 */
#include "seepage/library/usp_library.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/files.h"

namespace fs = std::filesystem;

namespace {

/// The width of each of the two fields of a point line.
constexpr size_t kFieldWidth = 15;

// The views point into `text`, which must outlive them. "a\r\n\r\nb" gives "a", an empty line and
// "b"; a line end at the very end of the text adds no further empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

/// The lines of a file, taken one by one; none is read past the last.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_lines(SplitLines(text)) {}

    std::optional<std::string_view> Next() {
        return m_next < m_lines.size() ? std::optional(m_lines[m_next++]) : std::nullopt;
    }
    // Zero is a valid count. The line is used up even when it is no number, so a failed count
    // cannot be tried again.
    std::optional<int> Count() {
        const auto line = Next();
        const auto count = line ? ParseInt(*line) : std::nullopt;
        return count && *count >= 0 ? count : std::nullopt;
    }
    /// Two values, the first and the last 15 characters of the line, as the writer puts them.
    std::optional<CDPoint> Point() {
        const auto line = Next();
        if (!line) {
            return std::nullopt;
        }
        const auto first = ParseDouble(line->substr(0, kFieldWidth));
        // In a line of 30 characters the fields are 0 to 14 and 15 to 29. The size test keeps the
        // unsigned subtraction from wrapping on a line shorter than one field.
        const auto second = ParseDouble(line->substr(line->size() > kFieldWidth ? line->size() - kFieldWidth : 0));
        return first && second ? std::optional(CDPoint{*first, *second}) : std::nullopt;
    }
    std::optional<std::vector<CDPoint>> Curve() {
        const auto count = Count();
        if (!count) {
            return std::nullopt;
        }
        std::vector<CDPoint> points;
        // Nothing is reserved from the count, so a huge count in a damaged file ends at the first
        // missing line instead of asking for memory. A count of 0 gives an empty curve, not a
        // failure.
        for (int i = 0; i < *count; ++i) {
            const auto point = Point();
            if (!point) {
                return std::nullopt;
            }
            points.push_back(*point);
        }
        return points;
    }

private:
    std::vector<std::string_view> m_lines;
    size_t m_next = 0;
};

// Kind 0 has curves 0 and 1, kind 1 has curves 2 and 3.
size_t CurveIndex(int kind, int tab) {
    return static_cast<size_t>(kind * 2 + tab);
}

std::optional<CString> ReadLibraryText(const CString& fileName) {
    try {
        return ReadCp932File(UspPath(fileName));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace

CString UspFolder() {
    return JoinPath(GetAppPathFolder(), "UspData");
}

CString UspPath(const CString& fileName) {
    return JoinPath(UspFolder(), fileName);
}

CString FormatUsp(const CSeepageProp& prop, int kind) {
    CString text = prop.curveName + "\n" + Format("%5d\n", kind);
    for (int tab = 0; tab < 2; ++tab) {
        const std::vector<CDPoint>& curve = prop.curves.at(CurveIndex(kind, tab));
        text += Format("%5d\n", static_cast<int>(curve.size()));
        for (const CDPoint& point : curve) {
            // "%15e" keeps six decimals, so a value is rounded on its way through a file:
            // 0.123456789 comes back as 0.1234568. Even a negative value with a three-digit
            // exponent takes 14 characters, so the fields stay 15 wide.
            text += Format("%15e%15e\n", point.x, point.y);
        }
    }
    return text;
}

bool ParseUsp(std::string_view text, CSeepageProp& prop) {
    return ParseUspOfKind(text, prop).has_value();
}

std::optional<int> ParseUspOfKind(std::string_view text, CSeepageProp& prop) {
    LineReader lines(text);
    const auto name = lines.Next();
    const auto kind = lines.Count();
    // Count has already refused a negative kind, so just the upper bound is left to test.
    if (!name || !kind || *kind >= CUspLibrary::kKinds) {
        return std::nullopt;
    }
    // The second curve starts where the first one ended, so it is read only after a whole first
    // curve. `prop` is not touched until both are there; lines after the second curve are ignored.
    auto first = lines.Curve();
    auto second = first ? lines.Curve() : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    CString trimmed(*name);
    // For a name of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole name
    // is erased.
    trimmed.erase(trimmed.find_last_not_of(" \t") + 1);
    prop.curveName = std::move(trimmed);
    prop.curves.at(CurveIndex(*kind, 0)) = std::move(*first);
    prop.curves.at(CurveIndex(*kind, 1)) = std::move(*second);
    return kind;
}

void WriteUspFile(int kind, CSeepageProp& prop, const CString& fileName) {
    prop.curveKind = kind;
    MakeFolder(UspFolder());
    WriteCp932File(UspPath(fileName), FormatUsp(prop, kind));
}

bool ReadUspFile(CSeepageProp& prop, const CString& fileName) {
    const auto text = ReadLibraryText(fileName);
    // Parsing goes into a copy, and the file name is set just on success. The kind in the file is
    // not copied to `curveKind`; Give sets that itself.
    CSeepageProp read = prop;
    if (!text || !ParseUsp(*text, read)) {
        return false;
    }
    read.curveFile = fileName;
    prop = std::move(read);
    return true;
}

int ListFolderEntries(const CString& folder, int mode, CStringArray* entries) {
    if (!entries) {
        return 0;
    }
    entries->clear();
    std::error_code error;
    // With the error code a missing folder throws nothing: the loop does not start and the list
    // stays empty.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // A separate code, so that one entry whose type cannot be told does not end the walk; it
        // then counts as a file.
        std::error_code ignored;
        const bool isFolder = entry->is_directory(ignored);
        const CString name = entry->path().filename();
        if (!EndsWithNoCase(name, ".usp") || (mode == 1 && isFolder) || (mode == 2 && !isFolder)) {
            continue;
        }
        entries->push_back(name);
    }
    // The order of a directory walk is unspecified; sorting makes the indices of the lists
    // repeatable.
    std::ranges::sort(*entries);
    return static_cast<int>(entries->size());
}

// Both lists grow together, so one index serves both. The result also counts files of the other
// kind and can exceed their length.
int ListUspFilesOfKind(int kind, CStringArray& names, CStringArray& files) {
    names.clear();
    files.clear();
    CStringArray entries;
    ListFolderEntries(UspFolder(), 1, &entries);
    int readable = 0;
    for (const CString& file : entries) {
        CSeepageProp prop;
        const auto text = ReadLibraryText(file);
        const auto fileKind = text ? ParseUspOfKind(*text, prop) : std::nullopt;
        if (!fileKind) {
            continue;
        }
        ++readable;
        if (*fileKind == kind) {
            names.push_back(TrimString(prop.curveName));
            files.push_back(file);
        }
    }
    return readable;
}

void CUspLibrary::ListAll() {
    for (int listKind = 0; listKind < kKinds; ++listKind) {
        ListUspFilesOfKind(listKind, names.at(static_cast<size_t>(listKind)), files.at(static_cast<size_t>(listKind)));
    }
}

CString CUspLibrary::FileAt(int listKind, int index) const {
    if (listKind < 0 || listKind >= kKinds) {
        return {};
    }
    const CStringArray& list = files.at(static_cast<size_t>(listKind));
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : CString{};
}

int CUspLibrary::IndexOfName(int listKind, const CString& name) const {
    if (listKind < 0 || listKind >= kKinds) {
        return -1;
    }
    const CStringArray& list = names.at(static_cast<size_t>(listKind));
    // The comparison is exact, and of entries with equal names the first is found, so a later one
    // cannot be reached by name.
    const auto found = std::ranges::find(list, name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

CUspLibrary::Choice CUspLibrary::Give(CSeepageProp& prop, int listKind, const CString& name) const {
    const int index = IndexOfName(listKind, name);
    if (index < 0) {
        return Choice::NotListed;
    }
    CSeepageProp read = prop;
    if (!ReadUspFile(read, FileAt(listKind, index))) {
        return Choice::Unreadable;
    }
    // The listed name replaces the one read from the file, so that IndexOfName finds it again
    // whatever blanks the file has around it.
    read.curveName = name;
    read.curveKind = listKind;
    prop = std::move(read);
    return Choice::Taken;
}
