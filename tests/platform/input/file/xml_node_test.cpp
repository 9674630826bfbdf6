#include "platform/input/file/xml_node.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(XmlNode, ReadsElementsTextsEntitiesAndSkipsTheRest) {
    const CXmlNode root = CXmlNode::Parse(
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a note -->\n<a kind='x'>\n"
        "  <b>1 &lt; 2 &amp;&#x41;&#66;</b><c/><b><![CDATA[<raw>]]></b>\n</a>");
    EXPECT_EQ(root.Tag(), "a");
    ASSERT_EQ(root.ChildrenNamed("b").size(), 2u);
    EXPECT_EQ(root.FindData("b")->Text(), "1 < 2 &AB");
    EXPECT_EQ(root.ChildrenNamed("b")[1]->Text(), "<raw>");
    EXPECT_NE(root.FindData("c"), nullptr);
    EXPECT_EQ(root.FindData("d"), nullptr);
}

TEST(XmlNode, RefusesDocumentTypesEntitiesAndBrokenFiles) {
    const std::pair<const char*, const char*> refused[] = {
        {"<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>", "文書型宣言"},
        {"<a>&x;</a>", "定義されていない実体"},
        {"<?php x ?><a/>", "処理命令"},
        {"<a><b></a>", "合いません"},
        {"<a>", "閉じていません"},
        {"<a/><b/>", "後に内容"},
        {"<a>&#0;</a>", "文字参照"},
    };
    for (const auto& [text, why] : refused) {
        EXPECT_THAT([&] { CXmlNode::Parse(text); }, ThrowsMessage<XmlError>(HasSubstr(why))) << text;
    }
    std::string deep;
    for (int i = 0; i < 100; ++i) {
        deep += "<a>";
    }
    EXPECT_THAT([&] { CXmlNode::Parse(deep); }, ThrowsMessage<XmlError>(HasSubstr("深すぎ")));
}

TEST(XmlNode, NumbersThatAreNotFiniteGiveTheFallback) {
    const CXmlNode root = CXmlNode::Parse("<a><v>2.5</v><n>nan</n><i>inf</i><e></e><k>3</k><x>3.5</x></a>");
    EXPECT_EQ(ConvDbl(root.FindData("v"), -1), 2.5);
    EXPECT_EQ(ConvDbl(root.FindData("n"), -1), -1);
    EXPECT_EQ(ConvDbl(root.FindData("i"), -1), -1);
    EXPECT_EQ(ConvDbl(root.FindData("e"), -1), -1);
    EXPECT_EQ(ConvDbl(nullptr, -1), -1);
    EXPECT_EQ(ConvInt(root.FindData("k"), -1), 3);
    EXPECT_EQ(ConvInt(root.FindData("x"), -1), -1);
}

}  // namespace
}  // namespace test
