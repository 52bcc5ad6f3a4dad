/*
 * The default constructor throws, so the class serves through its static calls alone.
 */
#include "games/framework/Diplomat.hpp"

namespace brx::corvid::games::framework {

Diplomat::Diplomat() {
    throw std::runtime_error("Can\u2019t instantiate Diplomat!");
}

}  // namespace brx::corvid::games::framework
