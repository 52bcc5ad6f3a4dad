/*
 * Builds up a string of event fields: each public method turns its value into text and field()
 * appends it, returning the builder so calls can be chained in output order.
 */
#include "platform/display/EventFieldText.hpp"

#include <typeinfo>

#include "platform/lang/Any.hpp"
#include "platform/lang/Conversions.hpp"

namespace platform::display {

EventFieldText& EventFieldText::number(std::string_view name, double value) {
    return field(name, lang::numberToText(value));
}

EventFieldText& EventFieldText::flag(std::string_view name, bool value) {
    return field(name, lang::booleanToText(value));
}

EventFieldText& EventFieldText::text(std::string_view name, std::string_view value) {
    return field(name, "\"" + std::string(value) + "\"");
}

EventFieldText& EventFieldText::object(std::string_view name,
                                       const std::weak_ptr<events::EventDispatcher>& value) {
    // Holding the lock keeps the object alive while its class is read below.
    const auto object = value.lock();
    if (!object) {
        return field(name, "null");
    }
    // typeid needs a reference to the object, not the pointer, to report its runtime class.
    const events::EventDispatcher& dispatcher = *object;
    return field(name, lang::typeName(typeid(dispatcher)));
}

EventFieldText& EventFieldText::field(std::string_view name, std::string_view value) {
    text_.append(" ").append(name).append("=").append(value);
    return *this;
}

}  // namespace platform::display
