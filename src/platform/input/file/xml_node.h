#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/text.h"

/// One element of an XML file: its tag, its text and its child elements. The reader takes plain elements, text, the
/// five predefined entities, character references, comments and the XML declaration; it refuses a document type
/// (and so every entity that a file might define or fetch), processing instructions, unbalanced tags and nesting
/// deeper than 64, with an XmlError that says why. Attributes are read past and not kept.
class CXmlNode {
public:
    /// Parses a whole document; its single root element is returned.
    static CXmlNode Parse(std::string_view text);
    /// Reads and parses a file, which must not be larger than `largestBytes`.
    static CXmlNode OpenXml(const CString& path, std::size_t largestBytes = 16 * 1024 * 1024);

    const CString& Tag() const { return m_tag; }
    const CString& Text() const { return m_text; }
    const std::vector<CXmlNode>& Children() const { return m_children; }

    /// The first element with this tag, searched depth first below this one; null when there is none.
    const CXmlNode* FindData(std::string_view tag) const;
    /// The child elements with this tag, in order.
    std::vector<const CXmlNode*> ChildrenNamed(std::string_view tag) const;

private:
    friend class XmlParser;

    CString m_tag;
    CString m_text;
    std::vector<CXmlNode> m_children;
};

/// A file that is not XML of the form that CXmlNode reads.
class XmlError : public DataError {
public:
    using DataError::DataError;
};

/// A whole number of the text, or `fallback` for a text that is not one.
int ConvInt(const CXmlNode* node, int fallback);
/// A finite number of the text, or `fallback`: a missing element, an empty text, one that is not a number and one
/// that is infinite or not a number all give it.
double ConvDbl(const CXmlNode* node, double fallback);
