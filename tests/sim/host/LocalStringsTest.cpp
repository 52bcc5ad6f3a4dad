/*
 * Checks LocalStrings, which takes XML string tables and gives the text for an id, either one at a
 * time or for one attribute throughout a tree. The fixture registers two overlapping tables that
 * the tests read from. The last test feeds in malformed tables and expects an exact message and no
 * change to what was registered before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/xml/Document.hpp"
#include "sim/host/HostLog.hpp"
#include "sim/host/LocalStrings.hpp"
#include "support/ErrorText.hpp"

namespace sim::host {
namespace {

using platform::xml::Document;
using platform::xml::Node;
using test_support::errorText;

// The Document is a temporary, so callers depend on the returned Node staying usable after it is
// gone.
Node xml(std::string_view text) {
    return Document::parse(text).root();
}

class LocalStringsTest : public testing::Test {
protected:
    LocalStringsTest() {
        // BUTTON_SPIN is in both tables, so the later "Spin now" must win. The log counts entries
        // and not distinct ids: 3 + 1 gives strings=4.
        strings.registerStrings({xml(R"(<strings>
              <string id="BUTTON_DEAL">Deal</string>
              <string id="BUTTON_SPIN">Spin</string>
              <string id="LABEL_BETS"><![CDATA[Bets & <wins>]]></string>
            </strings>)"),
                                 xml(R"(<strings><string id="BUTTON_SPIN">Spin now</string></strings>)")});
    }

    HostLog log;
    LocalStrings strings{log};
};

TEST_F(LocalStringsTest, IdsGiveTheTextOfTheLastTableThatHasThem) {
    EXPECT_EQ(strings.getStringFromId("BUTTON_DEAL"), "Deal");
    EXPECT_EQ(strings.getStringFromId("BUTTON_SPIN"), "Spin now");
    EXPECT_EQ(strings.getStringFromId("LABEL_BETS"), "Bets & <wins>");
    // An unknown id comes back unchanged. Here "@" is part of the id, whereas translation below
    // looks past it.
    EXPECT_EQ(strings.getStringFromId("BUTTON_HELP"), "BUTTON_HELP");
    EXPECT_EQ(strings.getStringFromId("@BUTTON_DEAL"), "@BUTTON_DEAL") << "lookups take the id as written";
    EXPECT_EQ(log.entries().front(), "localized.registerStrings tables=2 strings=4");
}

TEST_F(LocalStringsTest, TranslationReplacesKnownIdsInACopy) {
    // The tree puts a label on the root, on children with and without "@", and on one with an
    // unknown id, so a translation that skipped a level or blanked what it does not know would
    // show.
    const Node tree = xml(R"(<panel label="BUTTON_DEAL" title="x">)"
                          R"(<button label="@BUTTON_SPIN" tip="BUTTON_DEAL"/>text <b label="LABEL_BETS"/>)"
                          R"(<button label="BUTTON_HELP"/></panel>)");

    const Node translated = strings.translateAttributeValues(tree, "label");

    EXPECT_EQ(translated.attributeOr("label", ""), "Deal");
    EXPECT_EQ(translated.attributeOr("title", ""), "x");
    const auto buttons = translated.children("button");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].attributeOr("label", ""), "Spin now") << "an id after \"@\" is known too";
    EXPECT_EQ(buttons[0].attributeOr("tip", ""), "BUTTON_DEAL") << "other attributes stay";
    EXPECT_EQ(buttons[1].attributeOr("label", ""), "BUTTON_HELP");
    EXPECT_EQ(translated.child("b").attributeOr("label", ""), "Bets & <wins>");
    EXPECT_EQ(translated.text(), "text ") << "text between elements is kept";
    EXPECT_EQ(tree.attributeOr("label", ""), "BUTTON_DEAL") << "the tree itself is left as it was";
}

TEST_F(LocalStringsTest, ATableOfAnotherShapeIsRefusedWhole) {
    const struct {
        const char* table;
        const char* error;
    } cases[] = {
        {"<texts/>", "String table refused: the root is <texts>, not <strings> or <data>"},
        {R"(<strings><string id="A">a</string><text id="B">b</text></strings>)",
         "String table refused: <strings> holds <text>; only <string> belongs there"},
        {R"(<strings><string>a</string></strings>)", "String table refused: a <string> has no id"},
        {R"(<strings><string id="">a</string></strings>)", "String table refused: a <string> has no id"},
        {R"(<strings><string id="A">a <b>bold</b></string></strings>)",
         R"(String table refused: <string id="A"> holds an element; its text must be plain)"},
    };
    for (const auto& each : cases) {
        // The first table is valid and would turn "Deal" into "Go". Were tables stored as they are
        // checked, that change would remain after the second is refused, so all must be checked
        // before any is stored.
        const std::vector<Node> tables = {xml(R"(<strings><string id="BUTTON_DEAL">Go</string></strings>)"),
                                          xml(each.table)};
        EXPECT_EQ(errorText([&] { strings.registerStrings(tables); }), each.error) << each.table;
        EXPECT_EQ(strings.getStringFromId("BUTTON_DEAL"), "Deal") << "nothing of the call is registered";
        // Some cases hold a good entry for "A" ahead of the bad one; getting the id itself back
        // shows that this entry was not kept either.
        EXPECT_EQ(strings.getStringFromId("A"), "A");
    }
    // A default-made Node stands for a table with no root at all, and is refused with its own
    // message.
    EXPECT_EQ(errorText([&] { strings.registerStrings({Node()}); }),
              "String table refused: the table is empty");
}

}  // namespace
}  // namespace sim::host
