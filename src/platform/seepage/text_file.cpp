#include "platform/seepage/text_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/base/files.h"

namespace seepage {
namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

}  // namespace

LineReader::LineReader(const std::string& path, const std::string& magic) : m_path(path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileFault{-2, path + ": the file cannot be read"};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.find('\0') != std::string::npos)
            throw FileFault{-3, path + ":" + std::to_string(number) + ": not a text line"};
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        m_lines.push_back(line);
        m_lineNumbers.push_back(number);
    }
    if (in.bad())
        throw FileFault{-2, path + ": the file cannot be read"};
    const std::vector<std::string> head = NextLine();
    if (head.size() != 2 || head[0] != magic || head[1] != "1")
        Fail("not a " + magic + " file of version 1");
}

void LineReader::Fail(const std::string& fault) const {
    throw FileFault{-3, m_path + ":" + std::to_string(m_current) + ": " + fault};
}

std::vector<std::string> LineReader::NextLine() {
    if (m_next >= m_lines.size()) {
        m_current = m_lineNumbers.empty() ? 0 : m_lineNumbers.back();
        Fail("the file ends too soon (truncated)");
    }
    m_current = m_lineNumbers[m_next];
    return Words(m_lines[m_next++]);
}

double LineReader::ToNumber(const std::string& word) const {
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        Fail("\"" + word + "\" is not a number");
    return value;
}

std::vector<double> LineReader::Numbers(const char* keyword, size_t count) {
    const std::vector<std::string> words = NextLine();
    if (words.empty() || words[0] != keyword)
        Fail(std::string("expected \"") + keyword + "\"");
    if (words.size() != count + 1)
        Fail(std::string("\"") + keyword + "\" takes " + std::to_string(count) + " values");
    std::vector<double> values;
    for (size_t i = 1; i < words.size(); ++i)
        values.push_back(ToNumber(words[i]));
    return values;
}

std::vector<double> LineReader::Row(size_t count) {
    const std::vector<std::string> words = NextLine();
    if (words.size() != count)
        Fail("expected " + std::to_string(count) + " values");
    std::vector<double> values;
    for (const std::string& word : words)
        values.push_back(ToNumber(word));
    return values;
}

size_t LineReader::Count(const char* keyword, size_t most, size_t linesPerItem) {
    const double value = Number(keyword);
    const size_t left = m_lines.size() - m_next;
    if (value < 0 || value != std::floor(value) || value > static_cast<double>(most) ||
        value * static_cast<double>(linesPerItem) > static_cast<double>(left))
        Fail(std::string("the count of \"") + keyword + "\" is out of range or beyond the end of the file");
    return static_cast<size_t>(value);
}

int LineReader::Integer(const char* keyword, int lo, int hi) {
    const double value = Number(keyword);
    if (value != std::floor(value) || value < lo || value > hi)
        Fail(std::string("\"") + keyword + "\" must be a whole number from " + std::to_string(lo) + " to " +
             std::to_string(hi));
    return static_cast<int>(value);
}

void LineReader::End() {
    const std::vector<std::string> words = NextLine();
    if (words.size() != 1 || words[0] != "end")
        Fail("expected \"end\"");
    if (m_next != m_lines.size()) {
        m_current = m_lineNumbers[m_next];
        Fail("text after \"end\"");
    }
}

LineWriter& LineWriter::Word(const std::string& word) {
    if (m_lineStarted)
        m_text += ' ';
    m_text += word;
    m_lineStarted = true;
    return *this;
}

LineWriter& LineWriter::Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return Word(text);
}

LineWriter& LineWriter::Integer(long long value) {
    return Word(std::to_string(value));
}

LineWriter& LineWriter::EndLine() {
    m_text += '\n';
    m_lineStarted = false;
    return *this;
}

void LineWriter::Save() {
    try {
        ReplaceFile(m_path, m_text);
    } catch (const FileError& error) {
        throw FileFault{-7, error.what()};
    }
}

}  // namespace seepage
