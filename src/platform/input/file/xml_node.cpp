#include "platform/input/file/xml_node.h"

#include <charconv>
#include <cmath>

#include "platform/base/files.h"

namespace {

constexpr int kDeepestNesting = 64;

bool IsNameChar(char c) {
    return c != 0 && std::string_view(" \t\r\n/>=<\"'").find(c) == std::string_view::npos;
}

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

/// Reads one document from the start to the end of its text.
class XmlParser {
public:
    explicit XmlParser(std::string_view text) : m_text(text) {}

    CXmlNode Document() {
        SkipProlog();
        CXmlNode root = Element(0);
        SkipMisc();
        if (m_at != m_text.size()) {
            throw XmlError("XML の最上位の要素の後に内容があります。");
        }
        return root;
    }

private:
    [[noreturn]] static void Fail(const char* why) { throw XmlError(CString("XML ファイルを読めません: ") + why); }

    bool StartsWith(std::string_view prefix) const { return m_text.substr(m_at).starts_with(prefix); }

    void SkipBlanks() {
        while (m_at < m_text.size() && std::string_view(" \t\r\n").find(m_text[m_at]) != std::string_view::npos) {
            ++m_at;
        }
    }

    void SkipPast(std::string_view end) {
        const std::size_t found = m_text.find(end, m_at);
        if (found == std::string_view::npos) {
            Fail("閉じていない部分があります。");
        }
        m_at = found + end.size();
    }

    // A document type could define entities, and an external one would make the reader fetch a file: neither is
    // accepted.
    void SkipMisc() {
        for (;;) {
            SkipBlanks();
            if (StartsWith("<!--")) {
                SkipPast("-->");
            } else if (StartsWith("<!DOCTYPE") || StartsWith("<!ENTITY")) {
                Fail("文書型宣言と実体宣言は使えません。");
            } else if (StartsWith("<?") && !StartsWith("<?xml")) {
                Fail("処理命令は使えません。");
            } else {
                return;
            }
        }
    }

    void SkipProlog() {
        if (m_text.starts_with("\xEF\xBB\xBF")) {
            m_at = 3;
        }
        SkipBlanks();
        if (StartsWith("<?xml")) {
            SkipPast("?>");
        }
        SkipMisc();
    }

    std::string Name() {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && IsNameChar(m_text[m_at])) {
            ++m_at;
        }
        if (m_at == start) {
            Fail("要素名がありません。");
        }
        return std::string(m_text.substr(start, m_at - start));
    }

    void SkipAttributes() {
        for (;;) {
            SkipBlanks();
            if (m_at >= m_text.size()) {
                Fail("要素が閉じていません。");
            }
            const char c = m_text[m_at];
            if (c == '>' || c == '/') {
                return;
            }
            Name();
            SkipBlanks();
            if (m_at >= m_text.size() || m_text[m_at] != '=') {
                Fail("属性の値がありません。");
            }
            ++m_at;
            SkipBlanks();
            if (m_at >= m_text.size() || (m_text[m_at] != '"' && m_text[m_at] != '\'')) {
                Fail("属性の値がありません。");
            }
            const char quote = m_text[m_at++];
            SkipPast(std::string_view(&quote, 1));
        }
    }

    void Reference(std::string& out) {
        const std::size_t end = m_text.find(';', m_at);
        if (end == std::string_view::npos || end - m_at > 12) {
            Fail("文字参照が正しくありません。");
        }
        const std::string_view name = m_text.substr(m_at + 1, end - m_at - 1);
        m_at = end + 1;
        if (name == "lt") {
            out += '<';
        } else if (name == "gt") {
            out += '>';
        } else if (name == "amp") {
            out += '&';
        } else if (name == "quot") {
            out += '"';
        } else if (name == "apos") {
            out += '\'';
        } else if (name.starts_with('#')) {
            const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
            const std::string_view digits = name.substr(hex ? 2 : 1);
            unsigned code = 0;
            const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            if (ec != std::errc{} || ptr != digits.data() + digits.size() || code == 0 || code > 0x10FFFF) {
                Fail("文字参照が正しくありません。");
            }
            AppendUtf8(out, code);
        } else {
            Fail("定義されていない実体が使われています。");
        }
    }

    CXmlNode Element(int depth) {
        if (depth >= kDeepestNesting) {
            Fail("要素の入れ子が深すぎます。");
        }
        if (!StartsWith("<")) {
            Fail("要素がありません。");
        }
        ++m_at;
        CXmlNode node;
        node.m_tag = Name();
        SkipAttributes();
        if (StartsWith("/>")) {
            m_at += 2;
            return node;
        }
        ++m_at;
        for (;;) {
            if (m_at >= m_text.size()) {
                Fail("要素が閉じていません。");
            }
            if (StartsWith("</")) {
                m_at += 2;
                if (Name() != node.m_tag) {
                    Fail("開始タグと終了タグが合いません。");
                }
                SkipBlanks();
                if (!StartsWith(">")) {
                    Fail("終了タグが閉じていません。");
                }
                ++m_at;
                node.m_text = TrimString(node.m_text);
                return node;
            }
            if (StartsWith("<!--")) {
                SkipPast("-->");
            } else if (StartsWith("<![CDATA[")) {
                m_at += 9;
                const std::size_t end = m_text.find("]]>", m_at);
                if (end == std::string_view::npos) {
                    Fail("CDATA が閉じていません。");
                }
                node.m_text += m_text.substr(m_at, end - m_at);
                m_at = end + 3;
            } else if (StartsWith("<!") || StartsWith("<?")) {
                Fail("文書型宣言・処理命令は使えません。");
            } else if (StartsWith("<")) {
                node.m_children.push_back(Element(depth + 1));
            } else if (m_text[m_at] == '&') {
                Reference(node.m_text);
            } else {
                node.m_text += m_text[m_at++];
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

CXmlNode CXmlNode::Parse(std::string_view text) {
    return XmlParser(text).Document();
}

CXmlNode CXmlNode::OpenXml(const CString& path, std::size_t largestBytes) {
    const std::string bytes = ReadFileBytes(path);
    if (bytes.size() > largestBytes) {
        throw XmlError("XML ファイルが大きすぎます: " + path);
    }
    return Parse(bytes);
}

const CXmlNode* CXmlNode::FindData(std::string_view tag) const {
    for (const CXmlNode& child : m_children) {
        if (child.m_tag == tag) {
            return &child;
        }
        if (const CXmlNode* found = child.FindData(tag)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<const CXmlNode*> CXmlNode::ChildrenNamed(std::string_view tag) const {
    std::vector<const CXmlNode*> named;
    for (const CXmlNode& child : m_children) {
        if (child.m_tag == tag) {
            named.push_back(&child);
        }
    }
    return named;
}

int ConvInt(const CXmlNode* node, int fallback) {
    if (!node) {
        return fallback;
    }
    const std::string_view text = node->Text();
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && ptr == text.data() + text.size() ? value : fallback;
}

double ConvDbl(const CXmlNode* node, double fallback) {
    if (!node) {
        return fallback;
    }
    const std::optional<double> value = ParseDouble(node->Text());
    return value && std::isfinite(*value) ? *value : fallback;
}
