/*
 * Keeps one queue of parsed packets per verb: adding parses the XML at once and appends its root,
 * answering takes from the front. Malformed XML therefore fails while the script is being set up,
 * not in the middle of a run.
 */
#include "sim/host/ScriptedTableServer.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/xml/Document.hpp"

namespace sim::host {

void ScriptedTableServer::add(std::string_view verb, std::string_view packetXml) {
    answers_[std::string(verb)].push_back(platform::xml::Document::parse(packetXml).root());
}

void ScriptedTableServer::addFile(std::string_view verb, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read packet file " + file.string());
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    add(verb, text);
}

platform::xml::Node ScriptedTableServer::answer(const platform::host::PacketRequest& request) {
    const auto found = answers_.find(request.verb);
    // A drained queue stays in the map, so an unknown verb and a used-up one need separate tests.
    if (found == answers_.end() || found->second.empty()) {
        throw std::runtime_error("no answer scripted for verb " + request.verb);
    }
    platform::xml::Node packet = found->second.front();
    found->second.pop_front();
    return packet;
}

std::size_t ScriptedTableServer::remaining() const noexcept {
    std::size_t count = 0;
    for (const auto& [verb, packets] : answers_) {
        count += packets.size();
    }
    return count;
}

}  // namespace sim::host
