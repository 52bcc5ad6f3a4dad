/*
 * Builds the server's XML answers out of nested text: a hand goes inside a dealer or player
 * element, and those go inside the response of a packet. Arguments are pasted in unescaped, so
 * names, ids, totals and nested content must already be valid XML. No helper keeps state; each
 * returns a new string.
 */
#pragma once

#include <string>
#include <string_view>

namespace silverdeal_test {

// Small answers written the way the server writes them.
inline std::string hand(std::string_view name, int cards, std::string_view ids, std::string_view totals,
                        int ins = 0) {
    // The card count is written as passed and never checked against the ids, so the caller keeps
    // the two in step.
    return "<" + std::string(name) + " ins=\"" + std::to_string(ins) + "\" cards=\"" + std::to_string(cards) +
           "\"><Card ids=\"" + std::string(ids) + "\" handTotals=\"" + std::string(totals) + "\"/></" +
           std::string(name) + ">";
}
inline std::string dealer(int cards, std::string_view ids, std::string_view totals) {
    return "<Dealer>" + hand("Hand1", cards, ids, totals) + "</Dealer>";
}
// The number of hands sets the attribute alone; the content has to bring the hand elements itself.
inline std::string player(int hands, std::string_view content) {
    return "<Player hands=\"" + std::to_string(hands) + "\">" + std::string(content) + "</Player>";
}
inline std::string packet(std::string_view verb, std::string_view response = {}) {
    return "<Packet><Id verb=\"" + std::string(verb) + "\"/><Response>" + std::string(response) +
           "</Response></Packet>";
}
inline std::string refresh(std::string_view response, int currentHand, bool split = false) {
    // The limits and money are fixed, and only the hand in play, the split flag and the response
    // vary.
    return packet("Refresh",
                  "<GameConfig maxBet=\"50000\" minBet=\"100\" minInc=\"25\"><Rules currentHand=\"" +
                      std::to_string(currentHand) + "\" hasSplit=\"" + (split ? "true" : "false") +
                      "\"/></GameConfig>" + std::string(response) +
                      "<Financial chipSize=\"500\" winnings=\"0\" balance=\"10000\"/>");
}
// A deal: hand 1 of two cards against the dealer's one.
inline std::string start(std::string_view ids, std::string_view totals, std::string_view dealerId,
                         std::string_view dealerTotal, int ins = 0) {
    // The insurance value goes to the player's hand, while the dealer's keeps the default 0.
    return packet("Start", dealer(1, dealerId, dealerTotal) + player(1, hand("Hand1", 2, ids, totals, ins)));
}
// An answer that adds one card, named Hand1 whichever hand takes it.
inline std::string oneCard(std::string_view verb, std::string_view id, std::string_view total) {
    return packet(verb, player(1, hand("Hand1", 1, id, total)));
}

}  // namespace silverdeal_test
