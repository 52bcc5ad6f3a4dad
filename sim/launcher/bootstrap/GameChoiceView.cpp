/*
 * Builds the lobby's choice screen and refills its changeable parts. build() lays down the
 * background, panel and titles once, and adds two empty sprites and a text field as fixed places.
 * The setters then replace what those places hold, so each call gives the whole new content and
 * not an addition. Labels come from text(), which applies the look's font.
 */
#include "sim/launcher/bootstrap/GameChoiceView.hpp"

#include <utility>

#include "platform/display/MouseEvent.hpp"
#include "sim/launcher/TextLabel.hpp"

namespace sim::launcher {

namespace {

constexpr double kButtonWidth = 420;
constexpr double kButtonHeight = 64;
constexpr double kButtonGap = 18;

}  // namespace

// `look` is moved from here, so news_ reads look_, which is declared first and therefore already
// set.
GameChoiceView::GameChoiceView(ChoiceLook look, double width, double height)
    : look_(std::move(look)),
      width_(width),
      height_(height),
      status_(platform::display::Sprite::create()),
      news_(text("", 20, look_.title)),
      buttons_(platform::display::Sprite::create()) {}

std::shared_ptr<GameChoiceView> GameChoiceView::create(ChoiceLook look, double width, double height) {
    auto view = std::make_shared<GameChoiceView>(std::move(look), width, height);
    view->build();
    return view;
}

void GameChoiceView::build() {
    graphics().beginFill(look_.background);
    graphics().drawRect(0, 0, width_, height_);
    graphics().endFill();
    graphics().beginFill(look_.panel);
    // The panel is 660 wide about the centre: at width 1280 it runs from 310 to 970.
    graphics().drawRoundRect(width_ / 2 - 330, 40, 660, height_ - 80, 36);
    graphics().endFill();
    auto title = text("Pocket Parlour", 52, look_.title, true);
    title->setX((width_ - title->width()) / 2);
    title->setY(70);
    addChild(title);
    auto subtitle = text("Choose a table", 24, look_.text);
    subtitle->setX((width_ - subtitle->width()) / 2);
    subtitle->setY(140);
    addChild(subtitle);
    // Status and news hang from the bottom while the buttons start at 210. At height 800 the
    // status sits at 610, so five buttons, ending at 602, still clear it and a sixth would not.
    status_->setY(height_ - 190);
    addChild(status_);
    news_->setY(height_ - 110);
    addChild(news_);
    buttons_->setY(210);
    addChild(buttons_);
}

std::shared_ptr<platform::display::TextField> GameChoiceView::text(const std::string& value, double size,
                                                                   std::uint32_t colour, bool bold) {
    return textLabel(value, look_.font, size, colour, bold);
}

void GameChoiceView::setStatus(const std::vector<std::string>& lines) {
    status_->removeChildren();
    double y = 0;
    for (const std::string& line : lines) {
        auto field = text(line, 20, look_.text);
        field->setX((width_ - field->width()) / 2);
        field->setY(y);
        status_->addChild(field);
        y += 30;
    }
}

void GameChoiceView::setNews(const std::string& line) {
    news_->setText(line);
    // The field's width follows its text, so it is centred anew after each change.
    news_->setX((width_ - news_->width()) / 2);
}

void GameChoiceView::setButtons(const std::vector<Button>& buttons) {
    buttons_->removeChildren();
    double y = 0;
    for (const Button& button : buttons) {
        auto node = platform::display::Sprite::create();
        node->setName("choice_" + button.key);
        // An empty std::function converts to false; such a button gets the disabled colours and no
        // listener.
        const bool enabled = static_cast<bool>(button.action);
        node->graphics().beginFill(enabled ? look_.button : look_.disabledButton);
        node->graphics().drawRoundRect(0, 0, kButtonWidth, kButtonHeight, 24);
        node->graphics().endFill();
        auto label = text(button.label, 26, enabled ? look_.buttonText : look_.disabledText, enabled);
        label->setX((kButtonWidth - label->width()) / 2);
        label->setY((kButtonHeight - label->height()) / 2);
        node->addChild(label);
        node->setX((width_ - kButtonWidth) / 2);
        node->setY(y);
        if (enabled) {
            node->setButtonMode(true);
            // The action is captured by copy, because `button` belongs to the caller's list, which
            // may be gone by the time of a click.
            node->addEventListener(platform::display::MouseEvent::CLICK,
                                   [action = button.action](platform::events::Event&) { action(); });
        }
        buttons_->addChild(node);
        // Tops are 82 apart: 0, 82, 164 within the column.
        y += kButtonHeight + kButtonGap;
    }
}

}  // namespace sim::launcher
