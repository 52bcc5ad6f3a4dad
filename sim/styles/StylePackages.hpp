#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/lang/Connection.hpp"
#include "platform/system/CodeLoader.hpp"
#include "sim/styles/LobbyStyles.hpp"

namespace sim::styles {

// The base theme's and the brand layer's code packages, read from the application folder alone
// and each loaded into a code domain of its own. A package in the user folder is never loaded: the
// user folder is written by downloads, and a style module runs as the application's own code.
//
// Packages from the application folder run in the application's sandbox; the lobby's domain is
// their loader's.
class StylePackages {
public:
    static constexpr std::string_view BASE_THEME_FILE = "styles/styling.so";
    static constexpr std::string_view BRAND_LAYER_FILE = "styles/branding.so";
    static constexpr std::size_t MAX_BYTES = 16 * 1024 * 1024;

    explicit StylePackages(std::string lobbyDomain);
    ~StylePackages();
    StylePackages(const StylePackages&) = delete;
    StylePackages& operator=(const StylePackages&) = delete;

    // Reads both packages (a missing or oversized one is a PathRefused) and starts loading them;
    // `whenReady` runs on the turn the second one is in.
    void load(std::function<void()> whenReady);
    bool ready() const noexcept;

    // Each package's factory and sandbox; a std::logic_error before ready().
    LobbyStyles::Package baseTheme() const;
    LobbyStyles::Package brandLayer() const;

    // Unloads both. Whoever took a module, factory or picture reference from them has let it go.
    void unload();

private:
    struct Loaded {
        std::unique_ptr<platform::system::CodeLoader> loader;
        LobbyStyles::Package package;
    };

    void start(Loaded& loaded, std::string_view file);
    void completed(Loaded& loaded, std::string_view file);
    static LobbyStyles::Package packageOf(const Loaded& loaded);

    std::string lobbyDomain_;
    Loaded baseTheme_;
    Loaded brandLayer_;
    std::function<void()> whenReady_;
    platform::lang::ConnectionList connections_;
};

}  // namespace sim::styles
