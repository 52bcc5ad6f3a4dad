/*
 * Tests building XML in memory with ElementBuilder and writing it out. appendChild returns a
 * builder for the new child, while the setters return a builder for the same element, so calls
 * chain. The results are compared as strings, read back through Document::parse, or viewed as Node
 * and Document objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/xml/ElementBuilder.hpp"

namespace platform::xml {
namespace {

TEST(ElementBuilderTest, BuildsARequestPacket) {
    ElementBuilder packet("Packet");
    packet.appendChild("Request").setAttribute("verb", "Refresh");

    EXPECT_EQ(packet.toString(), R"(<Packet><Request verb="Refresh"/></Packet>)");
}

TEST(ElementBuilderTest, BuildsNestedElementsInTheOrderTheyAreAppended) {
    ElementBuilder packet("Packet");
    // This builder refers to the element inside the packet and is no copy: the attributes and
    // chips added through it later show up in the packet's output.
    ElementBuilder request = packet.appendChild("Request");
    request.setAttribute("verb", "Bet").setAttribute("table", "7");
    request.appendChild("Chip").setAttribute("value", "5").setText("red");
    request.appendChild("Chip").setAttribute("value", "25");
    packet.appendChild("Session").setText("abc");

    EXPECT_EQ(
        packet.toString(),
        R"(<Packet><Request verb="Bet" table="7"><Chip value="5">red</Chip><Chip value="25"/></Request>)"
        R"(<Session>abc</Session></Packet>)");
    // A child's toString writes just its own subtree.
    EXPECT_EQ(request.toString(),
              R"(<Request verb="Bet" table="7"><Chip value="5">red</Chip><Chip value="25"/></Request>)");
}

TEST(ElementBuilderTest, SettingAgainReplacesInPlace) {
    ElementBuilder element("E");
    element.setAttribute("a", "1").setAttribute("b", "2").setAttribute("a", "3");
    element.setText("first").setText("second");

    // The attribute set again keeps its first place, before b, and the second text replaces the
    // first instead of adding to it.
    EXPECT_EQ(element.toString(), R"(<E a="3" b="2">second</E>)");
}

// The tab and line feed are the hard case: written raw in an attribute they would read back as
// spaces, so they must be escaped there.
TEST(ElementBuilderTest, EscapesValuesAndTextSoThatTheyReadBackUnchanged) {
    const std::vector<std::string> values{
        "a<b", "fish & chips",        "say \"hi\"",     "it's > that",
        "]]>", "&amp; stays literal", "tab\tand\nline", "\xC3\xA9t\xC3\xA9"};
    for (const std::string& value : values) {
        ElementBuilder element("E");
        element.setAttribute("v", value).setText(value);
        const std::string written = element.toString();

        // The Document is a temporary that is gone after this statement, so the node has to stay
        // readable without it.
        const Node read = Document::parse(written).root();
        EXPECT_EQ(read.attribute("v"), value) << written;
        EXPECT_EQ(read.text(), value) << written;
    }
    ElementBuilder element("E");
    // A double quote would end the attribute value and is escaped there, but it is harmless in
    // text and stays as it is.
    element.setAttribute("v", "<&\"").setText("<&\"");
    EXPECT_EQ(element.toString(), R"(<E v="&lt;&amp;&quot;">&lt;&amp;"</E>)");
}

TEST(ElementBuilderTest, NodesAndDocumentsViewTheBuiltDocument) {
    Node request;
    // The builder is destroyed when the lambda returns, so the document and the node must keep
    // working without it. The node must also equal the one found by searching from the root: both
    // view one tree.
    Document document = [&] {
        ElementBuilder packet("Packet");
        request = packet.appendChild("Request").setAttribute("verb", "Refresh").node();
        return packet.document();
    }();

    EXPECT_EQ(document.root().child("Request"), request);
    EXPECT_EQ(request.attribute("verb"), "Refresh");
    EXPECT_EQ(request.parent().name(), "Packet");
    EXPECT_EQ(document.toString(), R"(<Packet><Request verb="Refresh"/></Packet>)");
}

}  // namespace
}  // namespace platform::xml
