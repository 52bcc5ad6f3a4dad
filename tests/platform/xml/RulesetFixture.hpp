#pragma once

#include <string_view>

#include "platform/xml/Document.hpp"

namespace xml_test {

// A small ruleset with the shapes the layer meets: empty and junk attributes, nested and
// repeated elements, mixed text with CDATA and an entity, white space worth keeping.
inline constexpr std::string_view kRuleset = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- table settings -->
<Ruleset name="Roulette" version="2">
  <Limits min="1" max="500" step="" scale="2x" chips="0x10"/>
  <Bets>
    <Bet id="straight" pays="35">Single number</Bet>
    <Bet id="split" pays="17"/>
    <Group id="outside">
      <Bet id="red" pays="1">Red <![CDATA[<any>]]> &amp; black</Bet>
    </Group>
  </Bets>
  <Note>  two  spaces  </Note>
</Ruleset>
)";

inline platform::xml::Document ruleset() {
    return platform::xml::Document::parse(kRuleset);
}

}  // namespace xml_test
