/*
 * Checks how a Node reads an XML tree: moving down and up, text, attributes, number conversion,
 * serialising and lifetime. The fixture parses the shared ruleset anew for each test and keeps
 * handles to a few elements, and the tests compare what those handles answer with the fixture's
 * text. Absent elements get as much attention as present ones, because callers chain lookups
 * without checking each step. The last test uses no fixture, since a document held there would
 * hide whether a node alone keeps the tree alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RulesetFixture.hpp"
#include "platform/xml/Node.hpp"

namespace platform::xml {
namespace {

// Elements without an id are listed by their name, so one list can mix both: the children of Bets
// give "straight", "split" and "outside", those of the root "Limits", "Bets" and "Note".
std::vector<std::string> ids(const std::vector<Node>& nodes) {
    std::vector<std::string> found;
    for (const Node& node : nodes) {
        found.emplace_back(node.attributeOr("id", node.name()));
    }
    return found;
}

class NodeTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, and each handle is taken from one
    // above it, so this order must stay.
    Document document = xml_test::ruleset();
    Node root = document.root();
    Node limits = root.child("Limits");
    Node bets = root.child("Bets");
    Node group = bets.child("Group");
    Node red = group.child("Bet");
};

TEST_F(NodeTest, NavigatesElementsInDocumentOrder) {
    EXPECT_EQ(root.name(), "Ruleset");
    EXPECT_EQ(ids(root.children()), (std::vector<std::string>{"Limits", "Bets", "Note"}));
    EXPECT_EQ(ids(bets.children()), (std::vector<std::string>{"straight", "split", "outside"}));
    EXPECT_EQ(ids(bets.children("Bet")), (std::vector<std::string>{"straight", "split"}));
    // The nested "red" is found here but not among the direct children above.
    EXPECT_EQ(ids(root.descendants("Bet")), (std::vector<std::string>{"straight", "split", "red"}));
    EXPECT_EQ(bets.child("Bet").attribute("id"), "straight");
}

TEST_F(NodeTest, DescendantsLeaveOutTheElementItselfAndWhatLiesOutside) {
    EXPECT_EQ(ids(group.descendants("Bet")), std::vector<std::string>{"red"});
    EXPECT_TRUE(group.descendants("Group").empty());
    // Note comes after red in the document, so a walk that ran on past the end of red's subtree
    // would find it.
    EXPECT_TRUE(red.descendants("Note").empty());
}

TEST_F(NodeTest, ParentsLeadBackUpAndStopAtTheRoot) {
    EXPECT_EQ(red.parent(), group);
    EXPECT_EQ(red.parent().parent().parent(), root);
    // The step above the root element gives an empty node, so a loop that climbs by parent() ends
    // there.
    EXPECT_TRUE(root.parent().empty());
}

TEST_F(NodeTest, HasChildrenCountsElementsNotText) {
    EXPECT_TRUE(bets.hasChildren());
    EXPECT_FALSE(red.hasChildren());
    EXPECT_FALSE(limits.hasChildren());
}

TEST_F(NodeTest, TextJoinsTheElementsOwnTextAndCdataAsWritten) {
    // Three pieces are joined: "Red ", the CDATA content "<any>" and " & black" with its entity
    // decoded.
    EXPECT_EQ(red.text(), "Red <any> & black");
    EXPECT_EQ(root.child("Note").text(), "  two  spaces  ");
    EXPECT_EQ(limits.text(), "");
}

struct AttributeCase {
    std::string_view name;
    std::optional<std::string_view> value;
    // A present but empty attribute keeps its empty value; the fallback stands in for an absent
    // one alone.
    std::string_view valueOrFallback;
    double number;
};

TEST_F(NodeTest, AbsentAttributesAreToldFromEmptyOnesAndReadByTheNumberRule) {
    const double nan = std::nan("");
    const std::vector<AttributeCase> cases{
        {"max", "500", "500", 500},
        {"step", "", "", 0},
        {"scale", "2x", "2x", nan},
        {"chips", "0x10", "0x10", 16},
        {"absent", std::nullopt, "fallback", nan},
        // A name is the whole name: no part of one, nothing past its end.
        {"ma", std::nullopt, "fallback", nan},
        {"maxi", std::nullopt, "fallback", nan},
        {std::string_view("max\0", 4), std::nullopt, "fallback", nan},
        {"", std::nullopt, "fallback", nan},
    };
    for (const auto& [name, value, valueOrFallback, number] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(limits.attribute(name), value);
        EXPECT_EQ(limits.attributeOr(name, "fallback"), valueOrFallback);
        const double read = limits.attributeNumber(name);
        // NaN compares unequal even to itself, so an expected NaN has to be tested with isnan.
        EXPECT_TRUE(std::isnan(number) ? std::isnan(read) : read == number) << read;
    }
}

TEST_F(NodeTest, ChildrenAreFoundByTheirWholeName) {
    EXPECT_EQ(bets.child("Group").name(), "Group");
    EXPECT_TRUE(bets.child("Grou").empty());
    EXPECT_TRUE(bets.child("Groups").empty());
    // The view is six characters long and includes the NUL; a comparison that stopped at the NUL
    // would wrongly match "Group".
    EXPECT_TRUE(bets.child(std::string_view("Group\0", 6)).empty());
}

TEST_F(NodeTest, AttributesComeInDocumentOrder) {
    EXPECT_EQ(limits.attributes(),
              (std::vector<Attribute>{
                  {"min", "1"}, {"max", "500"}, {"step", ""}, {"scale", "2x"}, {"chips", "0x10"}}));
    EXPECT_TRUE(red.child("Nope").attributes().empty());
}

TEST_F(NodeTest, AnAbsentElementAnswersNothingAllTheWayDown) {
    Node absent = root.child("Missing").child("Deeper");

    EXPECT_FALSE(absent);
    EXPECT_TRUE(absent.empty());
    EXPECT_EQ(absent.name(), "");
    EXPECT_EQ(absent.text(), "");
    EXPECT_EQ(absent.attribute("id"), std::nullopt);
    EXPECT_EQ(absent.attributeOr("id", "none"), "none");
    EXPECT_TRUE(std::isnan(absent.attributeNumber("id")));
    EXPECT_TRUE(absent.children().empty());
    EXPECT_TRUE(absent.descendants("Bet").empty());
    EXPECT_FALSE(absent.hasChildren());
    EXPECT_TRUE(absent.parent().empty());
    EXPECT_EQ(absent.toString(), "");
    EXPECT_TRUE(Node().empty());
}

TEST_F(NodeTest, SerialisesTheElementAndItsContent) {
    // Unlike text(), the output keeps the CDATA section and escapes the ampersand again.
    EXPECT_EQ(red.toString(), R"(<Bet id="red" pays="1">Red <![CDATA[<any>]]> &amp; black</Bet>)");
    EXPECT_EQ(limits.toString(), R"(<Limits min="1" max="500" step="" scale="2x" chips="0x10"/>)");
}

TEST(NodeLifetimeTest, ANodeKeepsItsDocumentAliveAfterEveryOtherHandleIsGone) {
    Node kept;
    {
        // The temporary Document is gone at the end of this statement and root at the closing
        // brace, which leaves kept as the last handle.
        Node root = xml_test::ruleset().root();
        kept = root.descendants("Bet").back();
    }

    EXPECT_EQ(kept.attribute("id"), "red");
    EXPECT_EQ(kept.text(), "Red <any> & black");
    // Climbing to the root shows that the whole tree survives, not just the kept element.
    EXPECT_EQ(kept.parent().parent().parent().attribute("name"), "Roulette");
}

}  // namespace
}  // namespace platform::xml
