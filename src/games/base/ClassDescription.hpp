#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "games/interfaces/IDisposable.hpp"
#include "platform/lang/Any.hpp"

namespace brx::corvid::games::base {

// The dotted class description shared by BaseClass and BaseEventDispatcherClass, and the table of
// operations that callMethod may reach. Only what a class enters in the table can be called by name.
class ClassDescription {
public:
    using Arguments = std::vector<platform::lang::Any>;
    using Operation = std::function<platform::lang::Any(Arguments&)>;

    ClassDescription(const ClassDescription&) = delete;
    ClassDescription& operator=(const ClassDescription&) = delete;
    virtual ~ClassDescription() = default;

    // "[" + description + "]": the form in which objects appear in error texts.
    std::string toString() const { return "[" + description_ + "]"; }
    const std::string& classPath() const noexcept { return description_; }
    std::string className() const;

    // Invokes the operation entered under `name`; a name not in the table is an error.
    platform::lang::Any callMethod(std::string_view name, Arguments arguments = {});

protected:
    ClassDescription() = default;

    void setClassDescription(std::string_view description) { description_ = description; }
    void clearClassDescription() noexcept { description_.clear(); }
    void registerMethod(std::string_view name, Operation operation);
    // "dispose" and "toString", which every base object answers.
    void registerCommonOperations(interfaces::IDisposable& self);

private:
    std::string description_;
    std::map<std::string, Operation, std::less<>> operations_;
};

}  // namespace brx::corvid::games::base
