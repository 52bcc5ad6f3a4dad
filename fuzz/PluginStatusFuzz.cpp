// The plug-in host's routing of status events: each input line is one event, "code" or
// "code<TAB>level", sent by a scripted native side to a host with a few plug-ins loaded; the events
// are dispatched on the next turn.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native/NativeValue.hpp"
#include "support/ScriptedExtensions.hpp"
#include "velmar/VelmarPluginHost.hpp"

namespace {

using platform::native::Object;

struct Sent {
    std::string code;
    std::string level;
};

// Checks that a callback hears the text after the first colon of an event sent to its id.
struct Checker final : pocketforge::velmar::IPluginCallback {
    explicit Checker(std::int32_t id) : id(id) {}
    void handleEvent(const std::string& code, const std::string& level) override {
        const Sent& event = sent->at(next);
        const auto colon = event.code.find(':');
        if (colon == std::string::npos || event.code.substr(colon + 1) != code || event.level != level) {
            std::abort();
        }
        ++*heard;
    }
    std::int32_t id;
    const std::vector<Sent>* sent = nullptr;
    std::size_t next = 0;
    std::size_t* heard = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test_support::ScriptedExtensions extensions;
    extensions.provide("com.pocketforge.velmar", "", [](test_support::ScriptedContext& native) {
        native.answer("initManager", Object{{"code", std::int32_t{0}}});
    });
    pocketforge::velmar::VelmarPluginHost host("certificate", "folder");
    auto& native = extensions.context();

    std::vector<Sent> sent;
    std::size_t heard = 0;
    std::vector<std::shared_ptr<Checker>> plugins;
    for (const std::int32_t id : {0, 1, 7, -1, 2147483647}) {
        auto checker = std::make_shared<Checker>(id);
        checker->sent = &sent;
        checker->heard = &heard;
        native.answer("load", Object{{"code", std::int32_t{0}}, {"value", id}});
        host.load("plugin", "signature", checker);
        plugins.push_back(checker);
    }

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view line = input.substr(start, end - start);
        const std::size_t tab = line.find('\t');
        sent.push_back({std::string(line.substr(0, tab)), tab == std::string_view::npos
                                                              ? std::string("status")
                                                              : std::string(line.substr(tab + 1))});
        start = end + 1;
    }
    // One event per turn, so each checker knows which event it hears.
    for (std::size_t i = 0; i < sent.size(); ++i) {
        for (auto& plugin : plugins) {
            plugin->next = i;
        }
        const std::size_t before = heard;
        native.sendStatus(sent[i].code, sent[i].level);
        test_support::ScriptedExtensions::turn();
        if (heard > before + 1) {
            std::abort();
        }
    }
    return 0;
}
