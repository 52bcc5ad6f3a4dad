#pragma once

#include <string>

#include "artpackages/VersionedTimeline.hpp"
#include "platform/events/Event.hpp"

namespace brx::corvid::artpackages {

// The slot pay-table package: four pages, one per frame. Each tap shows the next page; a tap on the
// last page shows the first again, whose entry sets a new version record.
class PayTableTimeline : public VersionedTimeline {
public:
    PayTableTimeline(std::string version, std::string game);

    void symbolReady() override;

    // Tap handlers; on the last page both run, clik first, and clik does nothing there.
    void clik(platform::events::Event& event);
    void clik2(platform::events::Event& event);

private:
    static constexpr int kLastPage = 4;
};

}  // namespace brx::corvid::artpackages
