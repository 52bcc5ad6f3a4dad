#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "games/base/BaseClass.hpp"
#include "games/base/SingletonSlot.hpp"
#include "games/interfaces/ITextFormatter.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::utils {

// The module's formatters by id, made from the formatting section's "format" elements on first request.
class TextFormat : public base::BaseClass {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.utils.TextFormat";

    // Only initialize() makes one; any other construction fails.
    explicit TextFormat(platform::xml::Node formatting);

    // Makes the registry over the whole "formatting" element, replacing an earlier one.
    static void initialize(const platform::xml::Node& formatting);
    // Null before a section arrived and after kill().
    static std::shared_ptr<TextFormat> instance() noexcept { return slot_.shared(); }
    static void kill();

    // The same formatter on every request for an id; none for a "format" of an unknown type. Fails
    // for an id that no "format" element has.
    std::shared_ptr<interfaces::ITextFormatter> getFormatter(std::string_view id);
    void dispose() override;

private:
    static std::shared_ptr<interfaces::ITextFormatter> makeFormatter(const platform::xml::Node& format);

    static inline base::SingletonSlot<TextFormat> slot_{"TextFormat cannot be instantiated"};

    platform::xml::Node formatting_;
    std::map<std::string, std::shared_ptr<interfaces::ITextFormatter>, std::less<>> formatters_;
};

}  // namespace brx::corvid::games::utils
