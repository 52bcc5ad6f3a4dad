#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "games/interfaces/IResizableComponentText.hpp"

namespace brx::corvid::games::utils {

// One text field's membership in something that hears two kinds of its notices (a scale group, a
// formatting region): listens for them while both live, and hands each notice on with the field that
// sent it. The field is held weakly; a member that is gone is heard no more.
class TextFieldMembership {
public:
    using Field = interfaces::IResizableComponentText;
    using Handler = std::function<void(const std::shared_ptr<Field>&)>;

    TextFieldMembership(const std::shared_ptr<Field>& field, std::string_view firstType, Handler first,
                        std::string_view secondType, Handler second)
        : field_(field),
          raw_(field.get()),
          firstType_(firstType),
          secondType_(secondType),
          first_(std::move(first)),
          second_(std::move(second)) {
        field->addEventListener(firstType_, firstListener());
        field->addEventListener(secondType_, secondListener());
    }
    ~TextFieldMembership() {
        if (const auto field = field_.lock()) {
            field->removeEventListener(firstType_, firstListener());
            field->removeEventListener(secondType_, secondListener());
        }
    }
    TextFieldMembership(const TextFieldMembership&) = delete;
    TextFieldMembership& operator=(const TextFieldMembership&) = delete;

    bool holds(const Field& field) const { return raw_ == &field && !field_.expired(); }
    std::shared_ptr<Field> field() const { return field_.lock(); }

private:
    // Made from (this, member function), so that removal finds them again.
    Field::Listener firstListener() { return {this, &TextFieldMembership::onFirst}; }
    Field::Listener secondListener() { return {this, &TextFieldMembership::onSecond}; }
    void onFirst(platform::events::Event&) { handOn(first_); }
    void onSecond(platform::events::Event&) { handOn(second_); }
    void handOn(const Handler& handler) const {
        if (const auto sender = field_.lock()) {
            handler(sender);
        }
    }

    std::weak_ptr<Field> field_;
    const Field* raw_;
    std::string firstType_;
    std::string secondType_;
    Handler first_;
    Handler second_;
};

}  // namespace brx::corvid::games::utils
