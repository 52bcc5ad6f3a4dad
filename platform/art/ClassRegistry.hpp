#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.hpp"

namespace platform::art {

// The compiled classes that give art its behaviour, by dotted class name ("brx.corvid.ScoreClip"),
// each with the factory that makes its node. A symbol whose `class` is registered is made by that
// factory and then given its content (SymbolClass tells the node when); a clip's class must make a
// MovieClip. Nothing in a package is code: behaviour comes only from here.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<display::Sprite>()>;

    // The process's registry, which packages use unless given another.
    static ClassRegistry& instance();

    // Forgets every class, so that a test starts afresh.
    void reset() { classes_.clear(); }

    // Registering a name again replaces its class, so that a module loaded again brings its classes
    // anew. A name that is not a dotted class name, or an empty factory, is a std::invalid_argument.
    void add(std::string className, Factory factory);
    template <std::derived_from<display::Sprite> T>
    requires std::default_initializable<T>
    void add(std::string className) {
        add(std::move(className), [] { return std::make_shared<T>(); });
    }

    bool contains(std::string_view className) const { return classes_.contains(className); }

    // A new node of the class, without content. An unregistered name, or a factory that makes none,
    // is an ArtError naming the class.
    std::shared_ptr<display::Sprite> create(std::string_view className) const;

private:
    std::map<std::string, Factory, std::less<>> classes_;
};

}  // namespace platform::art
