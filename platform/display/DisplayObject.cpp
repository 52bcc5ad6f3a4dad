/*
 * Keeps a tree node's transform, look, mask and filters, and stamps each change so that kept
 * results can be reused until a stamp moves. The setters compare or check first, then go through
 * placementChanged() or contentChanged(), which take a new number from one shared counter and let
 * spread() carry it to the ancestors and to a node masked from there. Bounds and hit tests work
 * the other way: they build matrices up the parent chain and ask the virtual content methods for
 * the shape. Live nodes are also listed in a process-wide map, which serves broadcasts to
 * listeners and the detaching of a code domain's nodes.
 */
#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/ExclusiveLink.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Turn.hpp"
namespace platform::display {

namespace {

using events::Event;

// Every live node by the number it was made with. Never destroyed, so that a node outliving the
// static objects can still leave it.
std::map<std::uint64_t, DisplayObject*>& liveNodes() {
    static auto* nodes = new std::map<std::uint64_t, DisplayObject*>;
    return *nodes;
}

std::uint64_t lastSerial = 0;
// Every stamp of every node comes from this one counter, so two stamps can be compared whichever
// nodes they belong to. It is raised before use, so 0 is older than any change.
std::uint64_t lastStamp = 0;
// How deep changes are passing from masks to the nodes they mask, to stop at a ring of masks.
int maskHops = 0;
// Counts nested spread() calls: with eight already running, a ninth returns before it marks any
// ancestor.
constexpr int MAX_MASK_HOPS = 8;
// Smoothing and antialiasing reach a pixel beyond the outline.
constexpr double EDGE_MARGIN = 1;

// Lowers a flag however the scope ends.
class FlagScope {
public:
    explicit FlagScope(bool& flag) noexcept : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    // A copy would lower the flag a second time, when the copy's own scope ended.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

// fmod keeps the sign and leaves a value strictly between -360 and 360, so one correction is
// enough: 270 becomes -90, -270 becomes 90 and 540 becomes 180. Both 180 and -180 stay as they
// are.
double normalisedDegrees(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees > 180) {
        return degrees - 360;
    }
    return degrees < -180 ? degrees + 360 : degrees;
}

// An axis scaled to nothing has no direction; atan2(0, 0) then gives an angle of 0 and no NaN.
double degreesOf(double y, double x) {
    return std::atan2(y, x) * 180 / std::numbers::pi;
}

void dispatchNew(DisplayObject& node, std::string_view type) {
    Event event(type);
    node.dispatchEvent(event);
}

}  // namespace

// Members are initialised in the order they are declared, so serial_ is ready for the name and
// contentStamp_ for treeStamp_. No shared pointer owns the node yet, which is why the map holds a
// raw one.
DisplayObject::DisplayObject()
    : serial_(++lastSerial),
      name_("instance" + std::to_string(serial_)),
      contentStamp_(++lastStamp),
      treeStamp_(contentStamp_),
      domain_(lang::DomainScope::current()) {
    liveNodes().emplace(serial_, this);
}

// Works in two passes because a removal can destroy nodes, and a destructor erases its entry from
// the map that the first loop walks.
void DisplayObject::detachDomainNodes(lang::DomainTag domain) {
    std::vector<std::weak_ptr<DisplayObject>> made;
    for (const auto& [serial, node] : liveNodes()) {
        if (node->domain_ == domain && !node->parent_.expired()) {
            made.push_back(node->weak_from_this());
        }
    }
    // Each removal may release others: hold the node while its parent lets go of it.
    for (const auto& weak : made) {
        if (const auto node = weak.lock()) {
            // The parent is read again here, since an earlier removal may already have detached or
            // moved this node.
            if (const auto parent = node->parent()) {
                parent->removeChild(node);
            }
        }
    }
}

DisplayObject::~DisplayObject() {
    liveNodes().erase(serial_);
}

// NaN differs from every number, so the comparison alone would let it through; the finite test has
// to stand beside it. The other position and scale setters follow the same pattern.
void DisplayObject::setX(double x) noexcept {
    if (std::isfinite(x) && x != x_) {
        x_ = x;
        placementChanged();
    }
}

void DisplayObject::setY(double y) noexcept {
    if (std::isfinite(y) && y != y_) {
        y_ = y;
        placementChanged();
    }
}

void DisplayObject::setScaleX(double scale) noexcept {
    if (std::isfinite(scale) && scale != scaleX_) {
        scaleX_ = scale;
        placementChanged();
    }
}

void DisplayObject::setScaleY(double scale) noexcept {
    if (std::isfinite(scale) && scale != scaleY_) {
        scaleY_ = scale;
        placementChanged();
    }
}

void DisplayObject::setRotation(double degrees) noexcept {
    if (!std::isfinite(degrees)) {
        return;
    }
    // Normalised before the comparison, so 270 on a node already at -90 counts as no change.
    const double rotation = normalisedDegrees(degrees);
    if (rotation == skewY_) {
        return;
    }
    // The y axis turns by the same difference, which keeps the skew: with skewX_ 30 and skewY_ 10,
    // a rotation of 50 gives skewX_ 70. It must run before skewY_ is overwritten.
    skewX_ = normalisedDegrees(skewX_ + rotation - skewY_);
    skewY_ = rotation;
    placementChanged();
}

Matrix DisplayObject::matrix() const noexcept {
    // skewY_ turns the x axis (it is the rotation), skewX_ the y axis.
    const Turn xAxis = Turn::of(skewY_), yAxis = Turn::of(skewX_);
    // With scaleX 2, scaleY 3 and both angles at 90 this gives a = 0, b = 2, c = -3, d = 0.
    return {scaleX_ * xAxis.cos, scaleX_ * xAxis.sin, -scaleY_ * yAxis.sin, scaleY_ * yAxis.cos, x_, y_};
}

void DisplayObject::setMatrix(const Matrix& m) noexcept {
    // One NaN or infinity makes the whole sum not finite, so a single test covers all six values.
    if (!std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty)) {
        return;
    }
    // hypot never gives a negative scale, so a mirrored matrix is kept in the angles: a = -1, d =
    // 1 reads back as scaleX 1 and rotation 180, and matrix() still yields the same mapping.
    const double scaleX = std::hypot(m.a, m.b), scaleY = std::hypot(m.c, m.d);
    const double skewY = degreesOf(m.b, m.a), skewX = degreesOf(-m.c, m.d);
    if (m.tx == x_ && m.ty == y_ && scaleX == scaleX_ && scaleY == scaleY_ && skewY == skewY_ &&
        skewX == skewX_) {
        return;
    }
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    skewY_ = skewY;
    skewX_ = skewX;
    placementChanged();
}

Matrix DisplayObject::concatenatedMatrix() const noexcept {
    Matrix toRoot = matrix();
    for (auto node = parent_.lock(); node; node = node->parent_.lock()) {
        // The child's matrix applies first, then each ancestor's, the topmost node's own included.
        // A child at x 10 in a parent at x 5 with scaleX 2 lands at 25.
        toRoot = toRoot.concat(node->matrix());
    }
    return toRoot;
}

void DisplayObject::setAlpha(double alpha) noexcept {
    // clamp passes NaN through, so it is refused first. The clamped value is compared, so 1.5 on
    // an opaque node stamps nothing.
    if (std::isnan(alpha) || std::clamp(alpha, 0.0, 1.0) == alpha_) {
        return;
    }
    alpha_ = std::clamp(alpha, 0.0, 1.0);
    placementChanged();
}

void DisplayObject::setVisible(bool visible) noexcept {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    placementChanged();
}

void DisplayObject::setBlendMode(BlendMode mode) noexcept {
    if (mode == blendMode_) {
        return;
    }
    blendMode_ = mode;
    placementChanged();
}

void DisplayObject::setCacheAsBitmap(bool cache) noexcept {
    if (cache == cacheAsBitmap_) {
        return;
    }
    cacheAsBitmap_ = cache;
    // Counts as content, not placement: paintExtent() adds a pixel for a cached node and is only
    // worked out again when the node's own tree stamp moves.
    contentChanged();
}

void DisplayObject::setFilters(const Filters& filters) {
    // Checked before anything is cloned, and the clones go into a separate list, so an exception
    // leaves the current filters in place.
    if (std::any_of(filters.begin(), filters.end(), [](const auto& filter) { return !filter; })) {
        throw std::invalid_argument("DisplayObject::setFilters: \"" + name_ + "\" was given a null filter");
    }
    Filters copies;
    copies.reserve(filters.size());
    for (const auto& filter : filters) {
        copies.push_back(filter->clone());
    }
    filters_ = std::move(copies);
    contentChanged();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // Follows the chain of masks from the new one. If B masks A, then giving B the mask A walks A,
    // then B, meets this node and throws. A null mask skips the loop and simply removes the
    // current one.
    for (const DisplayObject* node = mask.get(); node != nullptr; node = node->mask_.get()) {
        if (node == this) {
            throw std::invalid_argument("DisplayObject::setMask: \"" + mask->name_ + "\" cannot mask \"" +
                                        name_ + "\": it is the node or masked by it");
        }
    }
    // The old mask shows again, the new one stops showing, and the node it masked shows unmasked.
    const auto before = mask_;
    // Must be read before linking, which changes the mask's link to the node it masks. After the
    // call `mask` has been moved from, so the code below uses mask_.
    const auto previousOwner = mask ? mask->maskedNode_.lock() : nullptr;
    linkExclusively(*this, &DisplayObject::mask_, &DisplayObject::maskedNode_, std::move(mask),
                    weak_from_this());
    for (DisplayObject* node : {before.get(), mask_.get()}) {
        if (node != nullptr) {
            // Becoming or ceasing to be a mask changes whether the node is drawn in its parent, so
            // its ancestors need a new stamp although its own picture is the same.
            node->placementChanged();
        }
    }
    if (previousOwner && previousOwner.get() != this) {
        previousOwner->contentChanged();
    }
    contentChanged();
}

double DisplayObject::width() const {
    // Measured under the node's own matrix, so the result is in the parent's space; a node without
    // content gives 0.
    return boundsUnder(matrix(), Extent::withStrokes).value_or(Rectangle{}).width;
}

void DisplayObject::setWidth(double width) {
    resize(width, true);
}

double DisplayObject::height() const {
    return boundsUnder(matrix(), Extent::withStrokes).value_or(Rectangle{}).height;
}

void DisplayObject::setHeight(double height) {
    resize(height, false);
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsIn(targetSpace, Extent::withStrokes);
}

Rectangle DisplayObject::getRect(const DisplayObject* targetSpace) const {
    return boundsIn(targetSpace, Extent::withoutStrokes);
}

Point DisplayObject::localToGlobal(const Point& local) const noexcept {
    return concatenatedMatrix().transformPoint(local);
}

Point DisplayObject::globalToLocal(const Point& global) const noexcept {
    return concatenatedMatrix().inverted().transformPoint(global);
}

Point DisplayObject::pointerInLocal() const {
    const auto onStage = stage();
    return globalToLocal(onStage ? onStage->pointerPosition() : Point{});
}

std::shared_ptr<Stage> DisplayObject::stage() const {
    return std::dynamic_pointer_cast<Stage>(root());
}

std::shared_ptr<DisplayObject> DisplayObject::root() const {
    // Locking a weak pointer gives null for a node that no shared pointer owns, where
    // shared_from_this() would throw.
    auto top = std::const_pointer_cast<DisplayObject>(weak_from_this().lock());
    for (auto node = parent_.lock(); node; node = node->parent_.lock()) {
        top = node;
    }
    return top;
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    const Point global{x, y};
    const Matrix toRoot = concatenatedMatrix();
    if (!shapeFlag) {
        // This is the upright box around the content in the root's space, so a rotated node is
        // also hit in corners where it draws nothing, and its mask is not consulted.
        return boundsUnder(toRoot, Extent::withStrokes).value_or(Rectangle{}).contains(global);
    }
    bool invertible = false;
    const Point local = toRoot.inverted(&invertible).transformPoint(global);
    // `local` means something only when the matrix could be inverted, so that is tested first; a
    // node scaled to nothing is never hit by shape.
    return invertible && maskAdmits(global) && hitsContent(local, global);
}

std::optional<Rectangle> DisplayObject::ownBounds(Extent) const {
    return std::nullopt;
}

bool DisplayObject::hitsOwnContent(const Point&) const {
    return false;
}

DisplayObject::PaintExtent DisplayObject::ownPaintExtent() const {
    return {ownBounds(Extent::withStrokes), 0};
}

const DisplayObject::PaintExtent& DisplayObject::paintExtent() const {
    // The extent is in the node's own space and so does not depend on its own matrix.
    // placementChanged() leaves this node's treeStamp_ alone, and moving the node keeps the result
    // valid. extentStamp_ starts empty, so the first call always computes.
    if (extentStamp_ == treeStamp_) {
        return extent_;
    }
    PaintExtent extent = ownPaintExtent();
    forEachDrawnChild([&](const DisplayObject& child) {
        if (!child.visible_ || child.isMask()) {
            return;
        }
        const PaintExtent& part = child.paintExtent();
        if (part.local) {
            includeIn(extent.local, child.matrix().transformRect(*part.local));
        }
        // Margins of siblings do not add up, so the widest counts, while the filters below add to
        // it. Children with margins 2 and 5 in a cached node whose filters reach 4 and 3 give 5 +
        // 7 + 1 = 13.
        extent.deviceMargin = std::max(extent.deviceMargin, part.deviceMargin);
    });
    double ownReach = 0;
    for (const auto& filter : filters_) {
        ownReach += filter->reach();
    }
    // A filter paints around the picture as far as it reaches; a cached picture sits on whole pixels.
    extent.deviceMargin += ownReach + (cacheAsBitmap_ ? 1 : 0);
    extent_ = extent;
    extentStamp_ = treeStamp_;
    return extent_;
}

Rectangle DisplayObject::paintedBounds(const Matrix& toDevice) const {
    const PaintExtent& extent = paintExtent();
    if (!extent.local) {
        return {};
    }
    const Rectangle placed = toDevice.transformRect(*extent.local);
    // Added after the transform because it is in device pixels and must not scale: a 10 by 10 area
    // at the origin under scale 2, with no other margin, gives (-1, -1, 22, 22).
    const double margin = extent.deviceMargin + EDGE_MARGIN;
    return {placed.x - margin, placed.y - margin, placed.width + 2 * margin, placed.height + 2 * margin};
}

void DisplayObject::forEachDrawnChild(const std::function<void(const DisplayObject&)>&) const {}

void DisplayObject::contentChanged() noexcept {
    contentStamp_ = ++lastStamp;
    // spread() marks only ancestors, so the node's own tree stamp is set here.
    treeStamp_ = contentStamp_;
    wholeChangeStamp_ = contentStamp_;
    // The whole picture is now newer than any recorded part, so the parts no longer tell a reader
    // anything.
    changedParts_.clear();
    spread(contentStamp_);
}

void DisplayObject::contentChanged(const Rectangle& area) noexcept {
    // A few parts are enough: a node changed in many places between two frames is redrawn whole.
    constexpr std::size_t MAX_PARTS = 16;
    // Reserving is the step that may throw. Done before any stamp is taken, it lets the
    // emplace_back below run without allocating in a noexcept method; on failure the whole picture
    // is marked instead.
    try {
        changedParts_.reserve(MAX_PARTS);
    } catch (...) {
        contentChanged();
        return;
    }
    contentStamp_ = ++lastStamp;
    treeStamp_ = contentStamp_;
    if (changedParts_.size() == MAX_PARTS) {
        // The dropped part's stamp becomes the limit of what is known in detail. After seventeen
        // parts stamped 1 to 17, a reader at 0 gets none, while one at 1 still gets the union of 2
        // to 17.
        wholeChangeStamp_ = changedParts_.front().first;
        changedParts_.erase(changedParts_.begin());
    }
    changedParts_.emplace_back(contentStamp_, area);
    spread(contentStamp_);
}

std::optional<Rectangle> DisplayObject::changedPartSince(std::uint64_t since) const noexcept {
    // None also comes back when nothing changed after `since`, so a caller has to compare content
    // stamps itself to tell that from a change of the whole.
    if (since < wholeChangeStamp_ || contentStamp_ <= since) {
        return std::nullopt;
    }
    Rectangle part;
    for (const auto& [stamp, area] : changedParts_) {
        if (stamp > since) {
            part = part.united(area);
        }
    }
    return part;
}

void DisplayObject::subtreeChanged() noexcept {
    treeStamp_ = ++lastStamp;
    spread(treeStamp_);
}

void DisplayObject::placementChanged() noexcept {
    // The node's own treeStamp_ stays, as its picture is unchanged in its own space; only the
    // trees above it count as changed.
    placementStamp_ = ++lastStamp;
    spread(placementStamp_);
}

void DisplayObject::spread(std::uint64_t stamp) noexcept {
    if (maskHops >= MAX_MASK_HOPS) {
        return;
    }
    ++maskHops;
    std::shared_ptr<DisplayObject> masked = maskedNode_.lock();
    for (auto node = parent_.lock(); node; node = node->parent_.lock()) {
        node->treeStamp_ = stamp;
        // The first mask link met from the node upwards is the one followed.
        if (!masked) {
            masked = node->maskedNode_.lock();
        }
    }
    // Comes after the loop because contentChanged() takes a newer stamp and spreads it in turn.
    // Were it done first, an ancestor shared by both nodes would be set back to the older stamp.
    if (masked) {
        masked->contentChanged();
    }
    --maskHops;
}

std::optional<Rectangle> DisplayObject::boundsUnder(const Matrix& toTarget, Extent extent) const {
    const auto own = ownBounds(extent);
    return own ? std::optional(toTarget.transformRect(*own)) : std::nullopt;
}

bool DisplayObject::hitsContent(const Point& local, const Point&) const {
    return hitsOwnContent(local);
}

bool DisplayObject::hitsShape(const Point& parentPoint, const Point& global) const {
    // The mask is tested with the root's point because it may sit in another part of the tree,
    // where this node's local point means nothing.
    if (!visible_ || isMask() || !maskAdmits(global)) {
        return false;
    }
    const auto local = fromParent(parentPoint);
    return local && hitsContent(*local, global);
}

bool DisplayObject::maskAdmits(const Point& global) const {
    if (!mask_) {
        return true;
    }
    // Met again while its own mask is being tested: the mask contains this node and cannot be resolved.
    if (testingMask_) {
        return false;
    }
    const FlagScope testing(testingMask_);
    // hitTestPoint() does not look at the mask's own visibility, so a hidden mask still admits
    // points, and a mask that is itself masked is narrowed by its own mask.
    return mask_->hitTestPoint(global.x, global.y, true);
}

std::optional<Point> DisplayObject::fromParent(const Point& parentPoint) const noexcept {
    bool invertible = false;
    const Point local = matrix().inverted(&invertible).transformPoint(parentPoint);
    return invertible ? std::optional(local) : std::nullopt;
}

DisplayObject::PropagationPath DisplayObject::propagationPath() const {
    PropagationPath path{.ancestors = {}, .self = weak_from_this().lock()};
    // Reading the flag also clears it, so events that listeners dispatch from this node during the
    // same dispatch travel through the ancestors as usual.
    if (std::exchange(nextDispatchToSelf_, false)) {
        return path;
    }
    for (auto node = parent_.lock(); node; node = node->parent_.lock()) {
        path.ancestors.push_back(node);
    }
    return path;
}

bool DisplayObject::anyListeningFor(std::string_view type) {
    return std::ranges::any_of(liveNodes(),
                               [type](const auto& entry) { return entry.second->hasEventListener(type); });
}

// Returns weak pointers because a listener called for one node may release another before its
// turn. The map is ordered by serial, which gives the order of creation.
std::vector<std::weak_ptr<DisplayObject>> DisplayObject::nodesListeningFor(std::string_view type) {
    std::vector<std::weak_ptr<DisplayObject>> listening;
    for (const auto& [serial, node] : liveNodes()) {
        if (node->hasEventListener(type)) {
            listening.push_back(node->weak_from_this());
        }
    }
    return listening;
}

void DisplayObject::dispatchToSelf(Event& event) {
    // The dispatch asks for the path once, before any listener runs; the flag lasts until then.
    nextDispatchToSelf_ = true;
    // Lowers the flag even if the dispatch ends without asking for a path; left raised, it would
    // cut the ancestors off from the next ordinary event.
    const FlagScope spent(nextDispatchToSelf_);
    dispatchEvent(event);
}

void DisplayObject::announceStage(const DisplayObjectContainer* leaving) {
    std::vector<std::shared_ptr<DisplayObject>> subtree;
    // The list is taken before any handler runs and holds the nodes strongly, so handlers may
    // change the tree while it is walked.
    collectSubtree(subtree);
    for (const auto& node : subtree) {
        // A handler that moved this subtree, or a node out of it, has told the nodes it moved itself.
        if (leaving != nullptr && parent_.lock().get() != leaving) {
            return;
        }
        if (!node->isWithin(*this)) {
            continue;
        }
        // A leaving node still has its parent, so stage() would still find the stage; null is used
        // in its place.
        const std::shared_ptr<const Stage> now = leaving != nullptr ? nullptr : node->stage();
        const std::shared_ptr<const Stage> before = node->announcedStage_.lock();
        if (now == before) {
            continue;
        }
        // Recorded before the events go out, so that an announcement started by a handler finds
        // this node already told. A node going straight from one stage to another gets the removal
        // first, then the addition.
        node->announcedStage_ = now;
        if (before) {
            dispatchNew(*node, Event::REMOVED_FROM_STAGE);
        }
        if (now) {
            dispatchNew(*node, Event::ADDED_TO_STAGE);
        }
    }
}

void DisplayObject::collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& into) {
    // Throws std::bad_weak_ptr when no shared pointer owns the node.
    into.push_back(shared_from_this());
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const noexcept {
    if (this == &ancestor) {
        return true;
    }
    for (auto node = parent_.lock(); node; node = node->parent_.lock()) {
        if (node.get() == &ancestor) {
            return true;
        }
    }
    return false;
}

Rectangle DisplayObject::boundsIn(const DisplayObject* targetSpace, Extent extent) const {
    const Matrix toTarget = targetSpace == nullptr || targetSpace == this
                                ? Matrix{}
                                : concatenatedMatrix().concat(targetSpace->concatenatedMatrix().inverted());
    return boundsUnder(toTarget, extent).value_or(Rectangle{});
}

void DisplayObject::resize(double size, bool horizontal) {
    const auto content = boundsUnder(Matrix{}, Extent::withStrokes);
    if (!std::isfinite(size) || size < 0 || !content) {
        return;
    }
    // In the parent's space the content measures |a| W + |c| H across and |b| W + |d| H down.
    const Matrix m = matrix();
    const double own = horizontal ? content->width : content->height;
    const double taken = horizontal ? std::abs(m.c) * content->height : std::abs(m.b) * content->width;
    // Taken from the angle and not from the matrix, where a scale of 0 would hide it; so a node
    // scaled to 0 can be given a size again.
    const double axisShare = std::abs(horizontal ? Turn::of(skewY_).cos : Turn::of(skewX_).cos);
    if (own == 0 || axisShare == 0 || size < taken) {
        return;
    }
    double& scale = horizontal ? scaleX_ : scaleY_;
    // Content of 100 by 50 turned by 60 degrees at scale 1 is 50 + 43.3 = 93.3 wide. Asking for
    // 143.3 gives (143.3 - 43.3) / (100 × 0.5) = 2. copysign keeps a mirrored node mirrored.
    scale = std::copysign((size - taken) / (own * axisShare), scale);
    placementChanged();
}

}  // namespace platform::display
