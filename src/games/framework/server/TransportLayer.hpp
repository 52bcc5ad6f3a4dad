#pragma once

#include <string>
#include <string_view>

#include "games/interfaces/ITransportLayer.hpp"

namespace brx::corvid::games::framework::server {

// The record every subscriber of a publication receives: the payload, fixed at construction, and the
// publisher and service names that the broker stamps on it.
class TransportLayer final : public interfaces::ITransportLayer {
public:
    TransportLayer() = default;
    explicit TransportLayer(platform::lang::Any data) : data_(std::move(data)) {}

    const platform::lang::Any& data() const override { return data_; }
    std::string_view publisher() const noexcept { return publisher_; }
    std::string_view service() const noexcept { return service_; }

    // The payload as the service's declared type; any other type is an error naming the pair.
    template <class T>
    const T& dataAs() const {
        return data_.as<T>(describe());
    }

    // Stamped by the broker; both names must outlive the record (the broker passes kept names).
    void stamp(std::string_view publisher, std::string_view service) noexcept {
        publisher_ = publisher;
        service_ = service;
    }

private:
    std::string describe() const;

    platform::lang::Any data_;
    std::string_view publisher_;
    std::string_view service_;
};

}  // namespace brx::corvid::games::framework::server
