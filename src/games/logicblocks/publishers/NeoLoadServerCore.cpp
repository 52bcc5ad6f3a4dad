#include "games/logicblocks/publishers/NeoLoadServerCore.hpp"

namespace brx::corvid::games::logicblocks::publishers {

NeoLoadServerCore::NeoLoadServerCore() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.publishers.NeoLoadServerCore");
}

void NeoLoadServerCore::defineServices() {
    registerService(SERVICE_ON_VIEW_READY);
    registerService(SERVICE_COMPLETE);
    registerService<FileArrival>(SERVICE_CONFIG_RECEIVED);
    registerService<FileArrival>(SERVICE_RULESET_RECEIVED);
    registerService(SERVICE_ON_FILE_LOADED);
    registerService<FileArrival>(SERVICE_ON_GOT_IT);
    registerService(SERVICE_SHOW_LOADER);
    registerService(SERVICE_HIDE_LOADER);
}

}  // namespace brx::corvid::games::logicblocks::publishers
