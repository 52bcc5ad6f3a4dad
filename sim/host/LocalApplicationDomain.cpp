/*
 * Logs the class name asked for, then returns what the library makes of it.
 */
#include "sim/host/LocalApplicationDomain.hpp"

#include <string>

namespace sim::host {

std::shared_ptr<platform::display::DisplayObject> LocalApplicationDomain::createInstance(
    std::string_view className) {
    log_.add("server.applicationDomain.createInstance class=" + std::string(className));
    return library_.createInstance(className);
}

}  // namespace sim::host
