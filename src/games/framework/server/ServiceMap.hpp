#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "games/base/BaseClass.hpp"
#include "games/framework/server/ServiceLayer.hpp"

namespace brx::corvid::games::framework::server {

// The service table of a publisher.
class ServiceMap : public base::BaseClass {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.framework.server.ServiceMap";
    // Keys are the services' own kept names.
    using Table = std::unordered_map<std::string_view, std::unique_ptr<ServiceLayer>>;

    ServiceMap();

    void registerService(std::unique_ptr<ServiceLayer> service);
    void unRegisterService(std::string_view name);
    void unRegisterAll();
    ServiceLayer& getService(std::string_view name) const;
    // The service, or null when the table lacks it.
    ServiceLayer* findService(std::string_view name) const noexcept {
        if (lastFound_ != nullptr && sameText(lastFound_->name(), name)) [[likely]] {
            return lastFound_;
        }
        return searchService(name);
    }
    std::string printServices() const;

    int registeredServices() const noexcept { return static_cast<int>(services_.size()); }
    const Table& serviceList() const noexcept { return services_; }
    bool isService(std::string_view name) const noexcept { return findService(name) != nullptr; }

    void dispose() override;

protected:
    std::string_view publisherName_;

private:
    ServiceLayer* searchService(std::string_view name) const noexcept;
    // Equality of two short names, compared eight bytes at a time in line.
    static bool sameText(std::string_view a, std::string_view b) noexcept {
        const std::size_t size = a.size();
        if (size != b.size()) {
            return false;
        }
        if (size < sizeof(std::uint64_t)) {
            return a == b;
        }
        std::size_t at = 0;
        for (; at + sizeof(std::uint64_t) < size; at += sizeof(std::uint64_t)) {
            if (word(a, at) != word(b, at)) {
                return false;
            }
        }
        // The last word may overlap the one before it.
        return word(a, size - sizeof(std::uint64_t)) == word(b, size - sizeof(std::uint64_t));
    }
    static std::uint64_t word(std::string_view text, std::size_t at) noexcept {
        std::uint64_t value;
        std::memcpy(&value, text.data() + at, sizeof(value));
        return value;
    }

    Table services_;
    // A publisher mostly publishes one service after another of the same kind; the last one found is
    // checked first, by content, before the table is searched.
    mutable ServiceLayer* lastFound_ = nullptr;
};

}  // namespace brx::corvid::games::framework::server
