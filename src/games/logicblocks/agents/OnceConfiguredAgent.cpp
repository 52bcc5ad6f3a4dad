/*
 * Collects three conditions, each kept in its own flag, and calls the subclass's configure once
 * all hold. Each of the three handlers records its part and then calls tryConfigure, so whichever
 * arrives last triggers the setup and the order does not matter. The helpers for attributes,
 * position and layer read the stored section, so they give useful values only after it has
 * arrived.
 */
#include "games/logicblocks/agents/OnceConfiguredAgent.hpp"

#include <stdexcept>
#include <string>

#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/logicblocks/data/types/TransViewReady.hpp"
#include "games/logicblocks/publishers/NeoLoadServerCore.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::logicblocks::agents {

using framework::Diplomat;

OnceConfiguredAgent::OnceConfiguredAgent(std::string_view name, std::string_view configService)
    : Publisher(name), configService_(configService) {}

// The section subscription uses the service name given to the constructor, which is how one base
// serves subclasses with different sections.
void OnceConfiguredAgent::subscribeReadiness() {
    Diplomat::subscribe(this, &OnceConfiguredAgent::onConductorReady, ConductorAgentCore::PUBLISHER_NAME,
                        ConductorAgentCore::SERVICE_READY, 0);
    Diplomat::subscribe(this, &OnceConfiguredAgent::onViewReady,
                        publishers::NeoLoadServerCore::PUBLISHER_NAME,
                        publishers::NeoLoadServerCore::SERVICE_ON_VIEW_READY, 0);
    Diplomat::subscribe(this, &OnceConfiguredAgent::onSection, ConfigAgentCore::PUBLISHER_NAME,
                        configService_, 0);
}

void OnceConfiguredAgent::dispose() {
    conductor_ = nullptr;
    Publisher::dispose();
}

std::int32_t OnceConfiguredAgent::intAttribute(std::string_view name) const {
    return platform::lang::textToInt32(section_.attributeOr(name, ""));
}

// The offsets are added after the attributes are cut to whole numbers: an attribute of 100 with a
// stage offset of 20 gives 120. An absent attribute puts the node at the offset itself.
void OnceConfiguredAgent::placeOnCanvas(platform::display::DisplayObject& node, std::string_view xName,
                                        std::string_view yName) const {
    node.setX(intAttribute(xName) + framework::StageReference::xOffSet());
    node.setY(intAttribute(yName) + framework::StageReference::yOffSet());
}

std::shared_ptr<platform::display::DisplayObjectContainer> OnceConfiguredAgent::sectionLayer() const {
    const std::string_view name = section_.attributeOr("layer", "");
    auto layer = framework::StageReference::getLevel(name);
    if (!layer) {
        throw std::runtime_error(toString() + ": the stage has no layer [" + std::string(name) + "]");
    }
    return layer;
}

void OnceConfiguredAgent::onConductorReady(TransportLayer& record) {
    conductor_ = record.dataAs<ConductorAgentCore::Payload>();
    conductorReady_ = true;
    tryConfigure();
}

void OnceConfiguredAgent::onViewReady(TransportLayer& record) {
    // Once a view has listed this publisher the flag stays set, so a later view that does not list
    // it cannot undo the condition.
    if (!viewListed_) {
        viewListed_ = testView(record.dataAs<data::types::TransViewReady>().components);
    }
    tryConfigure();
}

void OnceConfiguredAgent::onSection(TransportLayer& record) {
    // The section is frozen once configured, so what configure read stays in place when another
    // configuration arrives. Before that, a newer section replaces the older one.
    if (configured_) {
        return;
    }
    const auto& elements = record.dataAs<ConfigAgentCore::Section>();
    section_ = elements.empty() ? platform::xml::Node() : elements.front();
    // An empty list counts as arrived too, so a subclass is still configured without a section and
    // must test for an empty node itself.
    sectionIn_ = true;
    tryConfigure();
}

void OnceConfiguredAgent::tryConfigure() {
    if (!canConfig()) {
        return;
    }
    // Set before the call, so an event raised inside configure cannot start it again. If configure
    // throws, it is not repeated.
    configured_ = true;
    configure();
}

}  // namespace brx::corvid::games::logicblocks::agents
