#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/interfaces/ISubscriber.hpp"
#include "games/interfaces/ITextFormatter.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::utils {

// Formats amounts as coins or, through the host, as credits, as its region or its own current format
// asks. Without either it leaves the text as it is.
class CreditsFormatter : public interfaces::ITextFormatter, public interfaces::ISubscriber {
public:
    static constexpr std::string_view NAME = "CreditsFormatter";

    // Takes id, overflow, manipulator and postfixCoins from a "format" element.
    explicit CreditsFormatter(const platform::xml::Node& format);

    std::string name() const override { return std::string(NAME); }
    std::string format(std::string_view text, const Region* region = nullptr) const override;

    const std::string& id() const noexcept { return id_; }
    double overflow() const noexcept { return overflow_; }
    const std::string& postfixCoins() const noexcept { return postfixCoins_; }
    const std::optional<std::string>& currentFormat() const noexcept { return currentFormat_; }

protected:
    // Announces TextFormatEvent::REFORMAT.
    void reformat();
    void setCurrentFormat(std::string mode) { currentFormat_ = std::move(mode); }

private:
    bool wants(std::string_view mode, const Region* region) const;
    std::string creditsText(std::string_view text) const;

    std::string id_;
    double overflow_;
    std::string manipulator_;
    std::string postfixCoins_;
    std::optional<std::string> currentFormat_;
};

}  // namespace brx::corvid::games::utils
