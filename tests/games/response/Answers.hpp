/*
 * Holds the XML answers that several response tests parse, as constants over string literals that
 * live as long as the program. The tests check exact values from them, such as the balances 1050
 * and 990 or the pay ids 101 and 102, so a changed attribute here changes what those tests must
 * expect.
 */
#pragma once

#include <string_view>

namespace response_test {

// A "Refresh" answer carrying all four framework sections and a game section of its own.
inline constexpr std::string_view FULL_REFRESH = R"(<Packet>
  <Id verb="Refresh"/>
  <Response>
    <Player balance="1050" totalWin="25.5" userID="77" transNumber="12" type="1" currency="3" brandId="9"
            hasPlayedBefore="1"/>
    <Framework state="4"/>
    <FreeGames>
      <CurrentGame offerId="12" instanceId="3" sumWinnings="40" gamesRemaining="2" gamesPlayed="1"/>
      <LastRealWager coins="5" lines="1,3,5" chipSize="10" sideBet="2"/>
      <Games>
        <FreeGame offerId="12" instanceId="3" sumWinnings="40" gamesRemaining="2" gamesPlayed="1" creditType="1"
                  maxCost="500" gamesAwarded="3" name1="Spring" name2="Bonus" endDate="2027-01-31">
          <DefaultBet coins="2" lines="3" chipSize="25" sideBet="0"/>
        </FreeGame>
      </Games>
    </FreeGames>
    <Progressive minPoll="30" clientOffset="5">
      <Jackpots>
        <Jackpot gamePayId="101" jackpotNumber="1">
          <View chipSize="25" jackpotAmount="1000.50" jackpotStartAmount="500" userCanPlay="1"/>
        </Jackpot>
        <Jackpot gamePayId="102" jackpotNumber="2">
          <View chipSize="50" jackpotAmount="2000" jackpotStartAmount="900" userCanPlay="0"/>
        </Jackpot>
      </Jackpots>
      <Wins>
        <Win gamePayId="101" jackpotNumber="1" jackpotAmount="700" userCanPlay="1"/>
      </Wins>
    </Progressive>
    <Hands dealer="3"/>
  </Response>
</Packet>)";

// The Response element is present but empty, so a reader finds no section at all and must cope
// with each one being absent.
inline constexpr std::string_view BARE_REFRESH = R"(<Packet><Id verb="Refresh"/><Response/></Packet>)";

// The player and framework sections are here on purpose to be ignored: after this answer the tests
// still expect the earlier balance, not 1, and no framework packet if there was none before.
inline constexpr std::string_view PROG_INFO = R"(<Packet>
  <Id verb="GetProgInfo"/>
  <Response>
    <Player balance="1"/>
    <Framework state="1"/>
    <Progressive minPoll="60" clientOffset="0">
      <Jackpots><Jackpot gamePayId="7" jackpotNumber="1"><View userCanPlay="1"/></Jackpot></Jackpots>
    </Progressive>
  </Response>
</Packet>)";

// A game verb with only a player section.
inline constexpr std::string_view DEAL =
    R"(<Packet><Id verb="Start"/><Response><Player balance="990"/></Response></Packet>)";

}  // namespace response_test
