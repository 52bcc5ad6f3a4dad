#pragma once

namespace sim::modules {

// What a module leaves behind in the framework's singletons: the broker and its publishers, the
// holders, the start-up object and the region index. Call it while the module's host still lives
// (disposing the broker may still talk to the host), then release the host and the module, then
// call resetTime().
void resetFramework();

// The tweens and the frame clock, last: once nothing bound to the clock lives any more.
void resetTime();

}  // namespace sim::modules
