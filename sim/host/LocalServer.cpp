/*
 * Answers file and packet requests in two steps: the public call logs and queues a copy of the
 * request, and the queued job later produces the answer and raises it as an event through the
 * guard. Files come from the fetcher, packets from the table server. The two treat failure
 * differently: a failed file is still announced, a packet whose answer throws is not.
 */
#include "sim/host/LocalServer.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/host/ApiFileLoadEvent.hpp"
#include "platform/host/ApiPacketEvent.hpp"

namespace sim::host {

using platform::host::FileRequest;
using platform::host::PacketRequest;

namespace {

std::string contentName(FileRequest::ContentType type) {
    switch (type) {
        case FileRequest::ContentType::xml:
            return "xml";
        case FileRequest::ContentType::binary:
            return "bin";
        case FileRequest::ContentType::package:
            return "package";
    }
    // Reached only by a value outside the listed enumerators.
    return "?";
}

}  // namespace

LocalServer::LocalServer(HostLog& log, ModuleGuard& guard, DeliveryQueue& queue,
                         std::shared_ptr<const FileSource> files, std::shared_ptr<TableServer> table)
    : log_(log),
      guard_(guard),
      queue_(queue),
      domain_(log),
      fetcher_(std::move(files), domain_),
      table_(std::move(table)),
      adHoc_(log, guard, queue) {
    // Refused here so that answerPacket can use the table without a check.
    if (!table_) {
        throw std::invalid_argument("the local host needs a table server");
    }
}

void LocalServer::loadFile(const FileRequest& request) {
    log_.add("server.loadFile id=" + request.id + " url=" + request.url +
             " content=" + contentName(request.contentType));
    // The request is captured by value because the caller's object may be gone when the job runs.
    queue_.push([this, request] { answerFile(request); });
}

void LocalServer::sendPacket(const PacketRequest& request) {
    log_.add("server.sendPacket verb=" + request.verb + " body=" + request.body.toString());
    queue_.push([this, request] { answerPacket(request); });
}

void LocalServer::answerFile(const FileRequest& request) {
    auto response = std::make_shared<const platform::host::FileResponse>(fetcher_.fetch(request));
    std::string fields = " id=" + request.id;
    // A failure is logged as a fault, yet COMPLETE is still raised with the failed response, so
    // the requester has to look at failed() itself.
    if (response->failed()) {
        log_.fault("server.loadFile id=" + request.id + ": " + response->failure);
        fields += " failed";
    }
    platform::host::ApiFileLoadEvent event(platform::host::ApiFileLoadEvent::COMPLETE, response);
    guard_.raise(*this, "server", event, fields);
}

void LocalServer::answerPacket(const PacketRequest& request) {
    platform::xml::Node packet;
    try {
        // The table's code may throw; catching it here keeps one bad answer from escaping into the
        // pumping loop.
        packet = table_->answer(request);
    } catch (const std::exception& error) {
        log_.fault("server.sendPacket verb=" + request.verb + ": " + error.what());
        // No event follows, so the requester hears nothing and the fault is the only trace.
        return;
    }
    // The request travels with the packet, letting a listener match the answer to what it asked.
    auto response = std::make_shared<const platform::host::PacketResponse>(
        platform::host::PacketResponse{request, packet});
    platform::host::ApiPacketEvent event(platform::host::ApiPacketEvent::RECEIVED, response);
    guard_.raise(*this, "server", event, " verb=" + request.verb + " packet=" + packet.toString());
}

}  // namespace sim::host
