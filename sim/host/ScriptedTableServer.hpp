#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/host/PacketRequest.hpp"
#include "platform/xml/Node.hpp"
#include "sim/host/TableServer.hpp"

namespace sim::host {

// Answers each verb with the packets queued for it, in the order they were added, each once.
class ScriptedTableServer : public TableServer {
public:
    // Malformed XML is an XmlError.
    void add(std::string_view verb, std::string_view packetXml);
    // A packet kept in a file; a file that cannot be read is a std::runtime_error naming it.
    void addFile(std::string_view verb, const std::filesystem::path& file);

    // "no answer scripted for verb Start" when none is left for the request's verb.
    platform::xml::Node answer(const platform::host::PacketRequest& request) override;

    // The answers not yet given, all verbs together.
    std::size_t remaining() const noexcept;

private:
    std::map<std::string, std::deque<platform::xml::Node>, std::less<>> answers_;
};

}  // namespace sim::host
