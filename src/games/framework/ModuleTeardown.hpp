#pragma once

namespace brx::corvid::games::framework {

// What a module leaves behind in the process, in one ordered list.
//
// runExit() is what a module's exit disposes, in this order: every tween, timeline and delayed call
// stopped; the broker (every publisher, service and subscription); the asset registry; the stage
// holder's layers; the text-field factory, the formatting singletons (the credit-format model, the
// formatter registry, the regions) and the glyph-string factory; the game-set holder; the text-field
// configuration. The start-up object runs it at its disposal, between letting go of the host's
// notices and telling the host that the clean-up is done.
//
// The exit leaves set on purpose what the host handed over (the host-interface holder, the start-up
// object's class-wide slots), the configuration's game info, the stage holder's sizes, the compiled
// classes of the art packages and the text fields' scale groups. startAfresh() clears those too, after the
// exit's list, so that a test or a stand-in can start another module in the same process. Call it while the
// module's host still lives (the broker's publishers may still talk to it), release the host and the module,
// then call resetTime() last, once nothing bound to the clock lives any more.
//
// A game keeps singletons of its own that the framework cannot name: it adds their release to the fresh
// start with addFreshStartStep(), and startAfresh() runs them, in the order added, after its own.
class ModuleTeardown {
public:
    using Step = void (*)();

    ModuleTeardown() = delete;

    static void runExit();
    static void startAfresh();
    static void resetTime();
    // A step added again is kept once.
    static void addFreshStartStep(Step step);
};

}  // namespace brx::corvid::games::framework
