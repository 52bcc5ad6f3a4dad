#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lang/Any.hpp"
#include "platform/native/ExtensionContext.hpp"
#include "platform/time/Clock.hpp"

namespace test_support {

// A native side played by the test: it records every call, answers each function as scripted
// (none when unscripted) and sends status events, which arrive on the clock's next advance.
class ScriptedContext final : public platform::native::ExtensionContext {
public:
    struct Call {
        std::string function;
        std::vector<platform::lang::Any> arguments;
    };
    using Answer = std::function<platform::lang::Any(const std::vector<platform::lang::Any>&)>;

    ScriptedContext(std::string id, std::string type) : ExtensionContext(std::move(id), std::move(type)) {}

    // Every later call of `function` returns `result`.
    void answer(const std::string& function, platform::lang::Any result) {
        answers_[function] = [result = std::move(result)](const auto&) { return result; };
    }
    void answerWith(const std::string& function, Answer answer) { answers_[function] = std::move(answer); }
    // Every later call of `function` throws a std::runtime_error with `message`.
    void fail(const std::string& function, std::string message) {
        answers_[function] = [message = std::move(message)](const auto&) -> platform::lang::Any {
            throw std::runtime_error(message);
        };
    }

    void sendStatus(std::string code, std::string level) {
        sendStatusLater(std::move(code), std::move(level));
    }

    const std::vector<Call>& calls() const noexcept { return calls_; }
    std::vector<std::string> functionsCalled() const {
        std::vector<std::string> names;
        for (const auto& call : calls_) {
            names.push_back(call.function);
        }
        return names;
    }
    bool released() const noexcept { return released_; }

private:
    platform::lang::Any callNative(std::string_view name,
                                   const std::vector<platform::lang::Any>& arguments) override {
        calls_.push_back({std::string(name), arguments});
        const auto answer = answers_.find(std::string(name));
        return answer == answers_.end() ? platform::lang::Any() : answer->second(arguments);
    }
    void releaseNative() noexcept override { released_ = true; }

    std::map<std::string, Answer> answers_;
    std::vector<Call> calls_;
    bool released_ = false;
};

// Native sides for the extensions the test names, installed for the object's lifetime; every
// request is recorded, and each context made is kept for the test to script.
class ScriptedExtensions final {
public:
    struct Request {
        std::string id;
        std::string type;
        bool operator==(const Request&) const = default;
    };

    ScriptedExtensions() : runtime_(std::make_shared<Runtime>()) {
        platform::time::Clock::instance().reset();
        platform::native::ExtensionRuntime::install(runtime_);
    }
    ~ScriptedExtensions() {
        platform::native::ExtensionRuntime::install(nullptr);
        platform::time::Clock::instance().reset();
    }
    ScriptedExtensions(const ScriptedExtensions&) = delete;
    ScriptedExtensions& operator=(const ScriptedExtensions&) = delete;

    // From now on (id, type) has a native side; `setUp` scripts each new context before it is handed out.
    void provide(std::string id, std::string type, std::function<void(ScriptedContext&)> setUp = {}) {
        runtime_->provided[{std::move(id), std::move(type)}] = std::move(setUp);
    }

    const std::vector<Request>& requests() const noexcept { return runtime_->requests; }
    const std::vector<std::shared_ptr<ScriptedContext>>& contexts() const noexcept { return runtime_->made; }
    ScriptedContext& context(std::size_t index = 0) const { return *runtime_->made.at(index); }

    // One turn of the loop: status events sent so far are dispatched.
    static void turn() { platform::time::Clock::instance().advance(0.0); }

private:
    struct Runtime final : platform::native::ExtensionRuntime {
        std::shared_ptr<platform::native::ExtensionContext> create(std::string_view id,
                                                                   std::string_view type) override {
            requests.push_back({std::string(id), std::string(type)});
            const auto entry = provided.find({std::string(id), std::string(type)});
            if (entry == provided.end()) {
                return nullptr;
            }
            auto context = std::make_shared<ScriptedContext>(std::string(id), std::string(type));
            if (entry->second) {
                entry->second(*context);
            }
            made.push_back(context);
            return context;
        }

        std::map<std::pair<std::string, std::string>, std::function<void(ScriptedContext&)>> provided;
        std::vector<Request> requests;
        std::vector<std::shared_ptr<ScriptedContext>> made;
    };

    std::shared_ptr<Runtime> runtime_;
};

}  // namespace test_support
