#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/styles/StyleManager.hpp"

namespace test_support {

// A plain style manager that writes down every operation a style module asks of it, one line
// each: "create KEY", "set KEY PROPERTY", "clear KEY PROPERTY", "remove KEY", "remove KEY restyle",
// "rebuild root".
class RecordingStyleManager final : public platform::ui::styles::StyleManager {
public:
    std::shared_ptr<platform::ui::styles::StyleDeclaration> createDeclaration(
        const platform::ui::styles::Selector& selector) override {
        log.push_back("create " + selector.key());
        return StyleManager::createDeclaration(selector);
    }
    void removeDeclaration(std::string_view key, bool restyle) override {
        log.push_back("remove " + std::string(key) + (restyle ? " restyle" : ""));
        StyleManager::removeDeclaration(key, restyle);
    }
    void rebuildInheritedRoot() override {
        log.push_back("rebuild root");
        StyleManager::rebuildInheritedRoot();
    }
    void localValueChanged(const platform::ui::styles::StyleDeclaration& declaration,
                           std::string_view property) override {
        log.push_back((declaration.local(property) ? "set " : "clear ") + declaration.key() + " " +
                      std::string(property));
        StyleManager::localValueChanged(declaration, property);
    }

    // How many lines begin with `verb`.
    std::size_t count(std::string_view verb) const {
        std::size_t n = 0;
        for (const auto& line : log) {
            n += line.starts_with(verb) ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> log;
};

}  // namespace test_support
