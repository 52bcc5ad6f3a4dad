#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/ILocalized.hpp"
#include "sim/host/HostLog.hpp"

namespace sim::host {

// The local host's string tables. A table is
//     <strings>
//       <string id="BUTTON_DEAL">Deal</string>
//       <string id="LABEL_BALANCE"><![CDATA[Balance & bets]]></string>
//     </strings>
// with nothing but <string> elements, each with a non-empty id and plain text (text and CDATA, no
// elements); an id given twice takes its last text. Tables of any other shape are refused with a
// std::runtime_error naming what is wrong, and a call that brings one registers none of its tables.
//
// translateAttributeValues takes an attribute value as a string id when it is one as written or
// after a leading "@" ("@BUTTON_DEAL"); values that are no known id are left as they are.
// getStringFromId takes the id only as written.
//
// Every call is logged ("localized.getStringFromId id=BUTTON_DEAL").
class LocalStrings : public platform::host::ILocalized {
public:
    explicit LocalStrings(HostLog& log);

    std::string getStringFromId(std::string_view id) const override;
    void registerStrings(const std::vector<platform::xml::Node>& tables) override;
    platform::xml::Node translateAttributeValues(const platform::xml::Node& tree,
                                                 std::string_view attributeName) const override;

    // The text of a known id, the id without its "@" included; null otherwise.
    const std::string* find(std::string_view id) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    static Table readTable(const platform::xml::Node& table);
    static Table readGameTable(const platform::xml::Node& table);

    HostLog& log_;
    Table strings_;
};

}  // namespace sim::host
