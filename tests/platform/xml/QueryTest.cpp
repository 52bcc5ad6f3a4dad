/*
 * Checks XPath queries run against the small ruleset: which elements they select and in what
 * order, where they start, values read as text, and the errors for expressions that cannot be
 * used. A query is first built from its expression, which is where a malformed one fails, and is
 * then run against a node. Asking for nodes fails at that second step when the result is a number
 * or a boolean.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesetFixture.hpp"
#include "platform/xml/Query.hpp"
#include "platform/xml/XmlError.hpp"
#include "support/ErrorText.hpp"

namespace platform::xml {
namespace {

using test_support::errorText;

std::vector<std::string> names(const std::vector<Node>& nodes) {
    std::vector<std::string> found;
    for (const Node& node : nodes) {
        found.emplace_back(node.attributeOr("id", node.name()));
    }
    return found;
}

class QueryTest : public ::testing::Test {
protected:
    Document document = xml_test::ruleset();
    Node root = document.root();
};

TEST_F(QueryTest, SelectsElementsInDocumentOrder) {
    EXPECT_EQ(names(Query("//Bet").select(root)), (std::vector<std::string>{"straight", "split", "red"}));
    // The union is written Note, Limits, Group but comes back in document order.
    EXPECT_EQ(names(Query("//Note | //Limits | //Group").select(root)),
              (std::vector<std::string>{"Limits", "outside", "Note"}));
    // Of the direct children 35 passes and 17 does not; the nested red bet is not on this path.
    EXPECT_EQ(names(Query("Bets/Bet[@pays > 20]").select(root)), std::vector<std::string>{"straight"});
}

TEST_F(QueryTest, RelativePathsStartAtTheContextNode) {
    const Query bets("Bet");

    EXPECT_EQ(names(bets.select(root.child("Bets"))), (std::vector<std::string>{"straight", "split"}));
    EXPECT_EQ(names(bets.select(root.child("Bets").child("Group"))), std::vector<std::string>{"red"});
    EXPECT_TRUE(bets.select(root).empty());
}

TEST_F(QueryTest, SelectLeavesOutTextAndAttributeMatches) {
    EXPECT_EQ(names(Query("//Bet/@id | //Limits | //Note/text()").select(root)),
              std::vector<std::string>{"Limits"});
}

TEST_F(QueryTest, FirstGivesTheEarliestMatchOrAnEmptyNode) {
    // Both split (17) and red (1) match, and split stands earlier in the document.
    EXPECT_EQ(Query("//Bet[@pays < 20]").first(root).attribute("id"), "split");
    EXPECT_TRUE(Query("//Bet[@pays > 100]").first(root).empty());
}

TEST_F(QueryTest, StringValuesFollowXPath) {
    EXPECT_EQ(Query("@name").stringValue(root), "Roulette");
    // The index counts within each parent, so this is the second Bet under Bets; Group has only
    // one.
    EXPECT_EQ(Query("//Bet[2]/@pays").stringValue(root), "17");
    EXPECT_EQ(Query("count(//Bet)").stringValue(root), "3");
    EXPECT_EQ(Query("//Missing/@id").stringValue(root), "");
}

TEST_F(QueryTest, AnEmptyContextMatchesNothing) {
    EXPECT_TRUE(Query("//Bet").select(Node()).empty());
    EXPECT_TRUE(Query("Bet").first(Node()).empty());
    EXPECT_EQ(Query("@name").stringValue(Node()), "");
}

TEST_F(QueryTest, ResultsKeepTheirDocumentAliveAfterTheContextIsGone) {
    std::vector<Node> bets;
    { bets = Query("//Bet").select(xml_test::ruleset().root()); }

    EXPECT_EQ(bets.back().text(), "Red <any> & black");
}

TEST(QueryErrorTest, ABadExpressionIsAnErrorNamingIt) {
    for (const std::string xpath : {"//Bet[", "", "//Bet[@id='x'", "foo(", "//@"}) {
        // The braces matter: with parentheses this statement would declare a variable named xpath
        // instead of building a query from the string.
        const std::string message = errorText([&] { Query{xpath}; });
        EXPECT_TRUE(message.starts_with("XPath query \"" + xpath + "\" is invalid at offset ")) << message;
        EXPECT_THROW(Query{xpath}, XmlError);
    }
}

TEST(QueryErrorTest, SelectingWithAnExpressionThatGivesNoNodesIsAnError) {
    const Node root = xml_test::ruleset().root();

    // The expression itself is well formed, as stringValue() above accepts it, so the error comes
    // from select().
    EXPECT_EQ(errorText([&] { Query("count(//Bet)").select(root); }),
              "XPath query \"count(//Bet)\" gives a number, not nodes");
    EXPECT_EQ(errorText([&] { Query("@id = 'x'").first(root); }),
              "XPath query \"@id = 'x'\" gives a boolean, not nodes");
}

}  // namespace
}  // namespace platform::xml
