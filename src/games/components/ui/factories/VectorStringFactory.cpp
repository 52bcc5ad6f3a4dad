/*
 * Turns parsed settings into a finished text field. buildConfig() makes the settings object, which
 * travels as a BaseClass and is cast back in createTextField(). There a font and a string are made
 * for each field and wrapped in a bridge, the object the caller receives. Joining the group and
 * region comes last, so a failure in an earlier step leaves no unfinished field registered.
 */
#include "games/components/ui/factories/VectorStringFactory.hpp"

#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "games/components/ui/resizeable/StringTextFieldBridge.hpp"
#include "games/components/ui/resizeable/TextFieldGroupIndex.hpp"
#include "games/components/ui/resizeable/VectorFont.hpp"
#include "games/components/ui/resizeable/VectorString.hpp"
#include "games/utils/RegionIndex.hpp"
#include "games/utils/TextFormat.hpp"
#include "platform/lang/Utf16.hpp"

namespace brx::corvid::games::components::ui::factories {

using resizeable::StringTextFieldBridge;
using resizeable::TextFieldGroupIndex;
using resizeable::VectorFont;
using resizeable::VectorString;

VectorStringFactory::VectorStringFactory() {
    slot_.admit();
}

VectorStringFactory& VectorStringFactory::instance() {
    // After kill() the next call makes a new instance. The returned reference does not keep the
    // old one alive, so fetch it again instead of storing it.
    return slot_.exists() ? *slot_.get() : slot_.make();
}

std::shared_ptr<base::BaseClass> VectorStringFactory::buildConfig(const platform::xml::Node& field) {
    return std::make_shared<VectorStringConfig>(field);
}

std::shared_ptr<interfaces::IResizableComponentText> VectorStringFactory::createTextField(
    const std::shared_ptr<base::BaseClass>& config, const std::optional<std::string>& id) {
    // The cast gives null both for a null config and for another type, so both end in the
    // exception.
    const auto settings = std::dynamic_pointer_cast<VectorStringConfig>(config);
    if (!settings) {
        throw std::invalid_argument("VectorStringFactory builds only from a VectorStringConfig.");
    }
    auto font = std::make_shared<VectorFont>(settings->prefix, settings->container);
    auto string = std::make_shared<VectorString>(
        font, platform::lang::toUtf16(settings->initialText), settings->horizontalGap, settings->verticalGap,
        settings->horizontalAlign, settings->verticalAlign, settings->direction, settings->resizable,
        static_cast<int>(settings->maxWidth), settings->minScale, settings->autoResize);
    std::shared_ptr<interfaces::ITextFormatter> formatter;
    // The registry is asked for only when a formatter is named, so other fields can be built while
    // it does not exist.
    if (settings->formatter) {
        const auto registry = utils::TextFormat::instance();
        if (!registry) {
            throw std::runtime_error("Formatter " + *settings->formatter + " does not exist.");
        }
        formatter = registry->getFormatter(*settings->formatter);
    }
    const auto region = settings->region ? utils::RegionIndex::getRegion(*settings->region) : nullptr;
    // Cached instances bring their own id; fields built on request bring none and get a generated
    // one.
    auto bridge = std::make_shared<StringTextFieldBridge>(id ? *id : uniqueFieldId(settings->id),
                                                          std::move(string), std::move(formatter), region);
    if (settings->group) {
        TextFieldGroupIndex::getGroup(*settings->group)->addTextField(bridge);
    }
    // The bridge already received its region when it was made; this hands the bridge to the region
    // index in turn.
    if (settings->region) {
        utils::RegionIndex::addField(*settings->region, bridge);
    }
    return bridge;
}

std::string VectorStringFactory::uniqueFieldId(const std::string& definitionId) {
    // Shared by all definitions and not reset by kill(). It is a plain integer without locking, so
    // calls must not overlap between threads.
    static std::uint64_t made = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    // For "title" at millisecond 1700000000000, the first call gives "title1700000000000_1". The
    // counter keeps ids distinct even if the system clock is set back.
    return definitionId + std::to_string(ms) + "_" + std::to_string(++made);
}

}  // namespace brx::corvid::games::components::ui::factories
