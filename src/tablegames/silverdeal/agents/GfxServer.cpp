#include "tablegames/silverdeal/agents/GfxServer.hpp"

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/host/ApiDeviceDialogButtons.hpp"
#include "tablegames/silverdeal/agents/ConsoleAgent.hpp"
#include "tablegames/silverdeal/agents/DirectorAgent.hpp"

namespace brx::corvid::tablegames::silverdeal::agents {

using games::framework::CorvidReference;
using games::framework::Diplomat;
using packets::PacketRecord;

GfxServer::GfxServer() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.tablegames.silverdeal.agents.ArtAssetServer");
}

GfxServer::~GfxServer() = default;

void GfxServer::defineServices() {
    registerService(SERVICE_CARD_ANIMATION_COMPLETE);
    registerService<DirectorAgent::BetValueRecord>(SERVICE_BET_VALUE_CHANGED);
    registerService(SERVICE_BET_CHANGED);

    using D = DirectorAgent;
    const auto director = D::PUBLISHER_NAME;
    Diplomat::subscribe(this, &GfxServer::onArtSetup, director, D::SERVICE_ART_SETUP);
    Diplomat::subscribe(this, &GfxServer::onDealSequence, director, D::SERVICE_DEAL_INITIAL_CARDS);
    Diplomat::subscribe(this, &GfxServer::onFinishSequence, director, D::SERVICE_DEAL_CARDS_TO_FINISH);
    Diplomat::subscribe(this, &GfxServer::onRefreshCards, director, D::SERVICE_DEAL_CARDS_ON_REFRESH);
    Diplomat::subscribe(this, &GfxServer::onDealPlayerCard, director, D::SERVICE_DEAL_PLAYER_CARD);
    Diplomat::subscribe(this, &GfxServer::onSplitPlayerCards, director, D::SERVICE_DEAL_SPLIT_PLAYER_CARDS);
    Diplomat::subscribe(this, &GfxServer::onHitStaySplit, director, D::SERVICE_DEAL_HITSTAYSPLIT_PLAYER_CARDS);
    Diplomat::subscribe(this, &GfxServer::onShowChips, director, D::SERVICE_SHOW_CHIPS);
    Diplomat::subscribe(this, &GfxServer::onShowChips, ConsoleAgent::PUBLISHER_NAME, ConsoleAgent::SERVICE_SHOW_CHIPS);
    Diplomat::subscribe(this, &GfxServer::onRemoveChips, director, D::SERVICE_REMOVE_CHIPS);
    Diplomat::subscribe(this, &GfxServer::onRemoveAllChips, director, D::SERVICE_REMOVE_ALL_CHIPS);
    Diplomat::subscribe(this, &GfxServer::onCleanTableForNewDeal, director, D::SERVICE_CLEAN_TABLE_NEW_DEAL);
    Diplomat::subscribe(this, &GfxServer::onClearMessages, director, D::SERVICE_CLEAR_MESSAGES);
    Diplomat::subscribe(this, &GfxServer::onMaxBetReached, director, D::SERVICE_MAX_BET_REACHED);
    Diplomat::subscribe(this, &GfxServer::onPrepareForInitialDeal, director, D::PREPARE_FOR_DEAL_INITIAL_CARDS);
    Diplomat::subscribe(this, &GfxServer::onPrepareForDealCard, director, D::PREPARE_FOR_DEAL_CARD);
    Diplomat::subscribe(this, &GfxServer::onBetData, director, D::SERVICE_BET_DATA);
}

void GfxServer::onBetData(TransportLayer& record) {
    details_ = record.dataAs<DirectorAgent::Details>();
}

void GfxServer::onArtSetup(TransportLayer&) {
    clampChipSize();
    buildFelt();
}

// The node the console and the table's widgets place their pictures on, at the stage's offsets.
void GfxServer::buildFelt() {
    using games::framework::StageReference;
    const auto table = StageReference::getLevel("Table");
    felt_ = platform::display::Sprite::create();
    felt_->setName("Felt");
    felt_->setX(StageReference::xOffSet());
    felt_->setY(StageReference::yOffSet());
    table->addChild(felt_);
}

void GfxServer::clampChipSize() {
    auto& model = *details_;
    const std::uint32_t chipSize = model.financial_chipSize();
    if (chipSize >= model.config_MinBet() && chipSize <= model.config_MaxBet()) {
        return;
    }
    auto& host = CorvidReference::corvid();
    const std::string message = host.localized().getStringFromId(BOUNDARY_CHANGE);
    const std::string title = host.localized().getStringFromId(BOUNDARY_CHANGE_TITLE);
    model.setFinancial_chipSize(chipSize < model.config_MinBet() ? model.config_MinBet() : model.config_MaxBet());
    publish(SERVICE_BET_CHANGED);
    host.deviceDialogs().showSystemDialog(message, title, platform::host::ApiDeviceDialogButtons::OK);
}

void GfxServer::complete(const TransportLayer& record) {
    TransportLayer passedOn{record.data()};
    syndicate(*this, SERVICE_CARD_ANIMATION_COMPLETE, &passedOn);
}

void GfxServer::onDealSequence(TransportLayer& record) {
    tableCleaned_ = false;
    complete(record);
}

void GfxServer::onFinishSequence(TransportLayer& record) {
    complete(record);
}

void GfxServer::onRefreshCards(TransportLayer& record) {
    currentChipValue_ = details_->financial_chipSize();
    maxBet_ = details_->config_MaxBet();
    complete(record);
}

void GfxServer::onDealPlayerCard(TransportLayer& record) {
    complete(record);
}

void GfxServer::onSplitPlayerCards(TransportLayer& record) {
    complete(record);
}

void GfxServer::onHitStaySplit(TransportLayer& record) {
    complete(record);
}

void GfxServer::onShowChips(TransportLayer&) {}

void GfxServer::onRemoveChips(TransportLayer&) {}

void GfxServer::onRemoveAllChips(TransportLayer&) {}

void GfxServer::onCleanTableForNewDeal(TransportLayer&) {
    tableCleaned_ = true;
}

void GfxServer::onClearMessages(TransportLayer&) {}

void GfxServer::onMaxBetReached(TransportLayer&) {}

void GfxServer::onPrepareForInitialDeal(TransportLayer&) {}

void GfxServer::onPrepareForDealCard(TransportLayer&) {}

void GfxServer::dispose() {
    if (felt_) {
        felt_->removeChildren();
        if (const auto parent = felt_->parent()) {
            parent->removeChild(felt_);
        }
        felt_.reset();
    }
    details_.reset();
    Publisher::dispose();
}

}  // namespace brx::corvid::tablegames::silverdeal::agents
