/*
 * Stores the latest packet of each answer section and republishes them together as one record. The
 * handlers for the ordinary sections replace their own field and stay silent; onComplete then
 * announces the whole object. Nothing clears the fields between answers, so a section that does
 * not arrive keeps its earlier packet. Ad hoc and progressive reset messages are announced at
 * once, without waiting for completion.
 */
#include "games/logicblocks/data/ResponseDataCore.hpp"

#include "games/framework/Diplomat.hpp"

namespace brx::corvid::games::logicblocks::data {

using framework::Diplomat;

namespace {
// Above every other subscriber of the response publisher: each packet is stored before anyone else
// hears of its section.
constexpr int PRIORITY = 10000;
}  // namespace

ResponseDataCore::ResponseDataCore() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.data.ResponseDataCore");
}

void ResponseDataCore::defineServices() {
    registerService<Payload>(SERVICE_RESPONSE);
    registerService<Payload>(SERVICE_ADHOC);
    registerService<Payload>(SERVICE_PROGRESSIVE_RESET);

    const std::string_view source = Source::PUBLISHER_NAME;
    // OptionsData follows the same service at priority 900, so this handler has its turn before
    // that one.
    Diplomat::subscribe(this, &ResponseDataCore::onComplete, source, Source::SERVICE_COMPLETE, PRIORITY);
    Diplomat::subscribe(this, &ResponseDataCore::onRefresh, source, Source::SERVICE_ON_REFRESH, PRIORITY);
    Diplomat::subscribe(this, &ResponseDataCore::onVerb, source, Source::SERVICE_VERB, PRIORITY);
    Diplomat::subscribe(this, &ResponseDataCore::onFramework, source, Source::SERVICE_FRAMEWORK, PRIORITY);
    Diplomat::subscribe(this, &ResponseDataCore::onPlayer, source, Source::SERVICE_PLAYER, PRIORITY);
    Diplomat::subscribe(this, &ResponseDataCore::onFreeGames, source, Source::SERVICE_FREEGAMES, PRIORITY);
    Diplomat::subscribe(this, &ResponseDataCore::onProgressive, source, Source::SERVICE_PROGRESSIVE,
                        PRIORITY);
    Diplomat::subscribe(this, &ResponseDataCore::onAdHoc, source, Source::SERVICE_ADHOC, PRIORITY);
    Diplomat::subscribe(this, &ResponseDataCore::onProgressiveReset, source,
                        Source::SERVICE_PROGRESSIVE_RESET, PRIORITY);
}

void ResponseDataCore::dispose() {
    // From here on the getters return null again, as before the first packet.
    id_.reset();
    player_.reset();
    framework_.reset();
    freeGames_.reset();
    progressive_.reset();
    progressiveReset_.reset();
    Publisher::dispose();
}

void ResponseDataCore::announce(std::string_view service) {
    publish(service, Payload(this));
}

// The record is not read, because the section handlers have already stored what the announcement
// offers.
void ResponseDataCore::onComplete(TransportLayer&) {
    announce(SERVICE_RESPONSE);
}

// A refresh neither clears the stored packets nor announces them.
void ResponseDataCore::onRefresh(TransportLayer&) {}

void ResponseDataCore::onVerb(TransportLayer& record) {
    id_ = record.dataAs<Source::Verb>();
}

void ResponseDataCore::onFramework(TransportLayer& record) {
    framework_ = record.dataAs<Source::Framework>();
}

void ResponseDataCore::onPlayer(TransportLayer& record) {
    player_ = record.dataAs<Source::Player>();
}

void ResponseDataCore::onFreeGames(TransportLayer& record) {
    freeGames_ = record.dataAs<Source::FreeGames>();
}

void ResponseDataCore::onProgressive(TransportLayer& record) {
    progressive_ = record.dataAs<Source::Progressive>();
}

// Nothing of the ad hoc record is kept: subscribers receive this object with its packets as last
// stored.
void ResponseDataCore::onAdHoc(TransportLayer&) {
    announce(SERVICE_ADHOC);
}

void ResponseDataCore::onProgressiveReset(TransportLayer& record) {
    // Stored before the announcement, so that a subscriber calling progressiveReset() in its
    // handler gets this packet and not the previous one.
    progressiveReset_ = record.dataAs<Source::ProgressiveReset>();
    announce(SERVICE_PROGRESSIVE_RESET);
}

}  // namespace brx::corvid::games::logicblocks::data
