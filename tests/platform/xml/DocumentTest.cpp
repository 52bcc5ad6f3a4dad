/*
 * Feeds small texts to Document::parse and parseBytes and checks either the tree that results or
 * the exact message of the XmlError. Most tests run a table of cases through one loop and print
 * the text of a failing case. Together they fix how positions are counted, which input is refused
 * although the markup could be read, and how text, attributes and line ends come out.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "RulesetFixture.hpp"
#include "platform/xml/Document.hpp"
#include "platform/xml/XmlError.hpp"

namespace platform::xml {
namespace {

// The message of the XmlError that parsing `text` throws, or "" when it parses.
std::string parseError(std::string_view text, Limits limits = {}) {
    // Only XmlError is turned into text; an exception of another type escapes and fails the test.
    try {
        Document::parse(text, limits);
    } catch (const XmlError& error) {
        return error.what();
    }
    return "";
}

// Copies the view's whole length, so a NUL inside the text would be kept as well.
std::vector<std::byte> bytesOf(std::string_view text) {
    std::vector<std::byte> bytes;
    for (char c : text) {
        bytes.push_back(static_cast<std::byte>(c));
    }
    return bytes;
}

TEST(DocumentTest, ParsesTextIntoItsRootElement) {
    Document document = xml_test::ruleset();

    EXPECT_EQ(document.root().name(), "Ruleset");
    EXPECT_EQ(document.root().attribute("version"), "2");
}

TEST(DocumentTest, AcceptsUtf8BytesWithOrWithoutAByteOrderMark) {
    const std::string_view plain = "<a name=\"\xC3\xA9t\xC3\xA9\"/>";
    const std::string marked = "\xEF\xBB\xBF" + std::string(plain);

    // The mark must not become part of the document, whether the input comes as text or as bytes.
    for (const std::string_view text : {plain, std::string_view(marked)}) {
        EXPECT_EQ(Document::parseBytes(bytesOf(text)).root().attribute("name"), "\xC3\xA9t\xC3\xA9");
        EXPECT_EQ(Document::parse(text).root().attribute("name"), "\xC3\xA9t\xC3\xA9");
    }
}

// An empty message stands for text that must parse.
struct MalformedCase {
    std::string text;
    std::string message;
};

TEST(DocumentTest, MalformedInputIsAnErrorGivingTheReasonAndWhereItIs) {
    // Lines and columns count from 1, and "\r\n" is one line end. A mismatched end tag is reported
    // at its name: in "  </c>" that is column 5, after two blanks and "</". A repeated attribute
    // is reported at the "<" of its element, so "<c" after "<a><b/>" gives column 8. A missing
    // root is reported just past the end, column 26 for a text of 25 characters. Where both y and
    // x are repeated, x is the one named.
    std::vector<MalformedCase> cases{
        {"<a>\n  <b>\n  </c>\n</a>", "XML error at line 3, column 5: Start-end tags mismatch"},
        {"<a>\r\n<b>\r\n</c></a>", "XML error at line 3, column 3: Start-end tags mismatch"},
        // Columns count characters: each accented letter is two bytes.
        {"<\xC3\xA9>\n  <\xC3\xBC></x>", "XML error at line 2, column 8: Start-end tags mismatch"},
        // The byte-order mark is not a character of the first line.
        {"\xEF\xBB\xBF<a></b>", "XML error at line 1, column 6: Start-end tags mismatch"},
        {"<a b='1' c=2/>", "XML error at line 1, column 12: Error parsing element attribute"},
        {"<a>", "XML error at line 1, column 3: Start-end tags mismatch"},
        {"", "XML error at line 1, column 1: no root element"},
        {"  <!-- only a comment -->", "XML error at line 1, column 26: no root element"},
        {"<a/>\n<b/>", "XML error at line 2, column 1: more than one root element"},
        {"<a/>junk", "XML error at line 1, column 5: text outside the root element"},
        {"Error 500\n<a/>", "XML error at line 1, column 1: text outside the root element"},
        {"<a/><![CDATA[x]]>", "XML error at line 1, column 14: text outside the root element"},
        {"<a x='1' x='2'/>", "XML error at line 1, column 1: attribute \"x\" given twice"},
        {"<a>\n <b x='1' y='2' x='3'/></a>", "XML error at line 2, column 2: attribute \"x\" given twice"},
        {"<a y='1' x='2' y='3' x='4'/>", "XML error at line 1, column 1: attribute \"x\" given twice"},
        {"<a><b/><c v='1' w='2' v='3'/></a>", "XML error at line 1, column 8: attribute \"v\" given twice"},
    };
    // An element of many attributes, one given twice at the end.
    std::string many = "<a";
    // Adds twenty attributes, a to t, so that the search for repeats is also tried on a long list.
    for (char name = 'a'; name <= 't'; ++name) {
        many += std::string(" ") + name + "='1'";
    }
    cases.push_back({many + " t='2'/>", "XML error at line 1, column 1: attribute \"t\" given twice"});
    // "tt" only begins like "t", so it is not a repeat and the text must parse.
    cases.push_back({many + " tt='2'/>", ""});
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(parseError(text), message) << "text: " << text;
    }
}

// A NUL would silently end the value it stands in: file="b.png&#0;x" would read as "b.png".
TEST(DocumentTest, RefusesTextHoldingANulCharacter) {
    // The column is that of the "&": "<a file='b.png" is 14 characters long, so the reference
    // starts at 15. 0x100000000 and 4294967296 are both 2 to the power of 32, which leaves 0 in 32
    // bits. The case with a real NUL byte passes its length, 9, because a string built from the
    // literal alone would end after "<a/>".
    const std::vector<MalformedCase> cases{
        {"<a file='b.png&#0;x'/>",
         "XML error at line 1, column 15: a reference to the NUL character, which XML text may not hold"},
        {"<a>\n&#x000;</a>",
         "XML error at line 2, column 1: a reference to the NUL character, which XML text may not hold"},
        // References wrap in 32 bits as the parser reads them.
        {"<a v='&#x100000000;'/>",
         "XML error at line 1, column 7: a reference to the NUL character, which XML text may not hold"},
        {"<a v='&#4294967296;'/>",
         "XML error at line 1, column 7: a reference to the NUL character, which XML text may not hold"},
        // The parser stops at a NUL byte: what follows would be dropped unseen.
        {std::string("<a/>\0<b/>", 9), "XML error at line 1, column 5: a NUL character, which XML text may not hold"},
        // Where no reference is read, "&#0;" is only text.
        {"<a><!-- &#0; --><![CDATA[&#0;]]><?pi &#0;?></a>", ""},
        {"<a v='&#65;&#x42;&#10;'/>", ""},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(parseError(text), message) << "text: " << text;
    }
}

TEST(DocumentTest, RefusesADocumentOverTheSizeCapBeforeParsingIt) {
    // The text is 3 + 10 + 4 = 17 bytes long. A document of exactly the limit is accepted, one
    // byte more is not.
    EXPECT_EQ(parseError("<a>0123456789</a>", {.maxBytes = 17}), "");
    // Malformed as well, but the size is what is reported.
    EXPECT_EQ(parseError("<a>0123456789</a", {.maxBytes = 15}),
              "XML document of 16 bytes is over the limit of 15 bytes");
    EXPECT_EQ(parseError("<a>0123456789</a>", {.maxBytes = 16}),
              "XML document of 17 bytes is over the limit of 16 bytes");

    // One byte over the default limit of 16 MiB. It consists of "<" alone, so a parser error in
    // place of the size message would show that parsing had begun.
    const std::string huge(16 * 1024 * 1024 + 1, '<');
    EXPECT_EQ(parseError(huge), "XML document of 16777217 bytes is over the limit of 16777216 bytes");
    // The byte version obeys the same limit, again with the limit itself allowed.
    EXPECT_EQ(Document::parseBytes(bytesOf("<a/>"), {.maxBytes = 4}).root().name(), "a");
}

TEST(DocumentTest, LeavesEntitiesOtherThanTheStandardOnesUnexpanded) {
    // Entities declared in the document, internal or external, stay in the text as written, so
    // nothing grows and no file is read. Only the predefined entities and character references are
    // replaced: &#65; becomes A and &#x42; becomes B.
    const Document document = Document::parse(R"(<!DOCTYPE a [
  <!ENTITY boom "lollollollol">
  <!ENTITY secret SYSTEM "file:///etc/hostname">
]>
<a title="&boom;">&boom;&secret;&lt;&#65;&#x42;&quot;</a>)");

    EXPECT_EQ(document.root().text(), "&boom;&secret;<AB\"");
    // The same holds inside an attribute value.
    EXPECT_EQ(document.root().attribute("title"), "&boom;");
}

// `rootText` is the root's text as the parser returns it, blanks included.
struct WhiteSpaceCase {
    std::string text;
    std::string rootText;
};

TEST(DocumentTest, KeepsTextAsWrittenNormalisingOnlyLineEnds) {
    // Text made only of white space is kept too. Both "\r\n" and a lone "\r" become "\n", so
    // "x\r\ny\rz" has three lines.
    const std::vector<WhiteSpaceCase> cases{
        {"<a>  two  </a>", "  two  "},
        {"<a> </a>", " "},
        {"<a>\n\t</a>", "\n\t"},
        {"<a>x\r\ny\rz</a>", "x\ny\nz"},
        {"<a><![CDATA[ keep ]]></a>", " keep "},
    };
    for (const auto& [text, rootText] : cases) {
        EXPECT_EQ(Document::parse(text).root().text(), rootText) << "text: " << text;
    }
    // Attribute values differ from text here: a tab or line end inside one becomes a blank.
    EXPECT_EQ(Document::parse("<a v=\"x\ty\nz\"/>").root().attribute("v"), "x y z");
}

TEST(DocumentTest, SerialisesTheRootAsWrittenWithoutWhatStoodAroundIt) {
    const std::string_view body = "<a>\n  <b x=\"1\">t</b>\n  <c/>\n</a>";
    const std::string text = "<?xml version=\"1.0\"?>\n<!-- c -->\n" + std::string(body) + "\n";

    // The XML declaration, the comment and the last line end lie outside the root and are dropped.
    // The indentation inside it is text and comes back unchanged.
    EXPECT_EQ(Document::parse(text).toString(), body);
}

}  // namespace
}  // namespace platform::xml
