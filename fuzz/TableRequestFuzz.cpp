// The blackjack table's reading of requests: a seeded table in memory answers the input's lines, each
// a verb with an optional request body ("Start <Request><Financial chipSize="500"/></Request>"). After
// every answer the table must hold together and keep its balance within what an answer carries.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/xml/Document.hpp"
#include "platform/xml/ElementBuilder.hpp"
#include "platform/xml/XmlError.hpp"
#include "sim/blackjack/BlackjackTableServer.hpp"
#include "sim/host/MemoryStorage.hpp"

namespace {

platform::host::PacketRequest requestOf(std::string_view line) {
    const std::size_t space = line.find(' ');
    const std::string verb(line.substr(0, space));
    platform::xml::Node body = platform::xml::ElementBuilder("Request").node();
    if (space != std::string_view::npos) {
        try {
            body = platform::xml::Document::parse(line.substr(space + 1)).root();
        } catch (const platform::xml::XmlError&) {
            // A body that is no XML is sent as an empty one.
        }
    }
    return {verb, verb, body, "5", "6"};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    sim::blackjack::BlackjackTableServer::Settings settings;
    settings.seed = 7;
    settings.startingBalance = 100000;
    auto store = std::make_shared<sim::host::MemoryStorage>();
    sim::blackjack::BlackjackTableServer table(store, settings);
    std::size_t start = 0;
    for (int line = 0; line < 200 && start < input.size(); ++line) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        (void)table.answer(requestOf(input.substr(start, end - start)));
        table.state().check();
        if (store->loadData(settings.bucket, settings.key) != table.state().toText()) {
            std::abort();
        }
        start = end + 1;
    }
    return 0;
}
