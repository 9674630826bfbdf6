#pragma once

#include <string>
#include <vector>

namespace seepage {

/// Why a solver file cannot be used; `code` is the program's exit code for it (docs/seepage-files.md).
struct FileFault {
    int code;
    std::string text;
};

/// Reads a solver text file a line at a time: words and numbers separated by blanks, `#` lines and blank lines
/// skipped. Every fault throws a FileFault that names the file and the line.
class LineReader {
public:
    /// Reads the whole file; a missing or unreadable file is fault −2.
    LineReader(const std::string& path, const std::string& magic);

    /// The next line as words; a missing line is a truncated file.
    std::vector<std::string> NextLine();
    /// A line that is `keyword` followed by `count` numbers.
    std::vector<double> Numbers(const char* keyword, size_t count);
    /// A line of `count` numbers and nothing else.
    std::vector<double> Row(size_t count);
    /// A line `keyword N`; N must be at most `most` and no more than the lines left times `perLine`.
    size_t Count(const char* keyword, size_t most = 100000000, size_t linesPerItem = 1);
    double Number(const char* keyword) { return Numbers(keyword, 1)[0]; }
    int Integer(const char* keyword, int lo, int hi);
    /// The closing `end` line.
    void End();

    [[noreturn]] void Fail(const std::string& fault) const;

private:
    double ToNumber(const std::string& word) const;

    std::string m_path;
    std::vector<std::string> m_lines;
    std::vector<int> m_lineNumbers;
    size_t m_next = 0;
    int m_current = 0;
};

/// Writes a solver text file through a temporary file renamed over the target; a failure is fault −7.
class LineWriter {
public:
    explicit LineWriter(std::string path) : m_path(std::move(path)) {}
    LineWriter& Word(const std::string& word);
    LineWriter& Number(double value);
    LineWriter& Integer(long long value);
    LineWriter& EndLine();
    void Save();

private:
    std::string m_path;
    std::string m_text;
    bool m_lineStarted = false;
};

}  // namespace seepage
