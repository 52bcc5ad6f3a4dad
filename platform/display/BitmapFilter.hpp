#pragma once

#include <memory>

namespace platform::display {

// A filter the rasteriser applies to a node's picture (drop shadow, displacement map, ...). Nodes keep
// copies of the filters they are given, so that changing a filter afterwards changes no node until it
// is given again.
class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;
    BitmapFilter& operator=(const BitmapFilter&) = delete;

    // A copy of the same dynamic type with the same settings.
    virtual std::unique_ptr<BitmapFilter> clone() const = 0;
    // How far, in pixels, the filter reads or paints around a pixel of the picture: a filtered
    // node's picture reaches that much beyond its content.
    virtual double reach() const { return 0; }

protected:
    BitmapFilter() = default;
    BitmapFilter(const BitmapFilter&) = default;
};

}  // namespace platform::display
