/*
 * Turns a scenario file into a checked Scenario, or throws a ScenarioError at the first thing it
 * cannot accept. The text is loaded whole, parsed, and walked from the root through its sections
 * to the single steps. The attribute readers refuse bad values through fail, which puts the file
 * and line before the reason. Nodes and attribute values point into the document that Reading
 * owns, so parsing has to come first, and what leaves in the Scenario is copied out as strings,
 * numbers and paths.
 */
#include "sim/scenario/ScenarioReader.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/system/ConfinedFolder.hpp"
#include "platform/system/PathRefused.hpp"
#include "platform/xml/Document.hpp"
#include "platform/xml/Limits.hpp"
#include "platform/xml/XmlError.hpp"
#include "sim/scenario/ScenarioError.hpp"

namespace sim::scenario {

namespace {

namespace fs = std::filesystem;
using platform::display::Point;

// Held in 64 bits to serve as a bound for optionalWhole; a value that passed it fits the casts to
// 32 bits.
constexpr std::uint64_t uint32Max = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t dragMovesMax = 1000;
constexpr double waitMsMax = 3600000;        // an hour
constexpr double zoomFactorMin = 0.01;
constexpr double zoomFactorMax = 100;
constexpr double totalWaitMsMax = 21600000;  // six hours of waits in one scenario

// The whole file; one larger than an XML parse takes is refused before it is read, and `failure`
// says why a file gives no text.
std::optional<std::string> readText(const fs::path& file, std::string& failure) {
    const std::size_t cap = platform::xml::Limits{}.maxBytes;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        failure = "cannot be read";
        return std::nullopt;
    }
    if (size > cap) {
        failure = "is larger than " + std::to_string(cap) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    // The buffer has the announced size, so a file that shrank in the meantime makes the read fall
    // short and fail. An empty file passes here and gives an empty text.
    std::string text(static_cast<std::size_t>(size), '\0');
    // One byte more than announced shows a file that grew while it was read.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())) || in.peek() != EOF) {
        failure = "cannot be read whole";
        return std::nullopt;
    }
    return text;
}

// On one line, without the white space between elements, as a server sends it; so each answer is
// one line of the trace too.
std::string compact(const pugi::xml_node& element) {
    // The raw format adds no indents or line breaks, and pugixml's default parse has already
    // dropped text that is only white space between elements.
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

std::string tag(const pugi::xml_node& node) {
    return "<" + std::string(node.name()) + ">";
}

// One scenario file being read: its text, so that faults can give lines, and where it lies.
class Reading {
public:
    Reading(fs::path file, std::string text, const ModuleCatalogue& modules)
        : file_(std::move(file)), text_(std::move(text)), modules_(modules) {
        // The offsets are collected in ascending order, which the binary search in lineOf relies
        // on.
        for (std::size_t at = text_.find('\n'); at != std::string::npos; at = text_.find('\n', at + 1)) {
            newlines_.push_back(at);
        }
        std::error_code error;
        // Links are resolved here once, because filesFolder compares resolved paths with this one.
        // Without it, a scenario reached through a link would seem to have its own folders
        // outside.
        folder_ = fs::weakly_canonical(fs::absolute(file_, error).parent_path(), error);
        if (error) {
            throw ScenarioError("cannot read scenario file " + file_.string() + ": " + error.message());
        }
    }

    // Parsing comes first, since every node lives in the document it fills. The module's name is
    // checked before the folder is chosen, because gameFolder looks the module up by it.
    Scenario scenario() {
        parse();
        const pugi::xml_node root = document_.document_element();
        if (std::string_view(root.name()) != "scenario") {
            fail(root, "the root element is " + tag(root) + ", expected <scenario>");
        }
        allowOnly(root, {"module", "files", "balance", "initialises"});
        Scenario scenario;
        scenario.file = file_;
        scenario.module = moduleName(root);
        // Only a missing attribute falls back to the module's folder; one that is present but
        // empty goes to filesFolder and is refused.
        scenario.files = root.attribute("files") ? filesFolder(root) : gameFolder(root, scenario.module);
        scenario.balance = optionalWhole(root, "balance", 0, uint32Max).value_or(0);
        scenario.initialises = optionalBoolean(root, "initialises").value_or(true);
        readSections(root, scenario);
        return scenario;
    }

private:
    // Never returns, so the callers need no branch for what follows a failed check.
    [[noreturn]] void fail(const pugi::xml_node& at, const std::string& what) const {
        throw ScenarioError(file_.string() + ":" + std::to_string(lineOf(at)) + ": " + what);
    }

    // By the newlines before the node, found once, so that reading stays linear in the steps.
    int lineOf(const pugi::xml_node& node) const {
        const auto offset = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(node.offset_debug(), 0, std::ssize(text_)));
        return 1 + static_cast<int>(std::lower_bound(newlines_.begin(), newlines_.end(), offset) - newlines_.begin());
    }

    // The first parse decides whether the text is accepted, and its errors carry the file's name
    // but no line from lineOf. The second works on a copy of the text, and its tree is the one all
    // other methods walk.
    void parse() {
        try {
            (void)platform::xml::Document::parse(text_);
        } catch (const platform::xml::XmlError& error) {
            throw ScenarioError(file_.string() + ": " + error.what());
        }
        // Read again here for the lines of elements, which the checked parse above does not keep.
        document_.load_buffer(text_.data(), text_.size());
    }

    // An empty list refuses every attribute. Naming the allowed ones keeps a misspelt optional
    // attribute from being passed over and its default used in silence.
    void allowOnly(const pugi::xml_node& node, std::initializer_list<std::string_view> names) const {
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            if (std::ranges::find(names, std::string_view(attribute.name())) == names.end()) {
                fail(node, tag(node) + " has an unknown attribute \"" + attribute.name() + "\"");
            }
        }
    }

    // Demands only that the attribute is there; an empty value passes, and callers that mind check
    // for it. The view points into the document, so it must not outlive this Reading.
    std::string_view required(const pugi::xml_node& node, const char* name) const {
        const pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) {
            fail(node, tag(node) + " needs the attribute \"" + name + "\"");
        }
        return attribute.value();
    }

    [[noreturn]] void failValue(const pugi::xml_node& node, const char* name, const std::string& what) const {
        fail(node, tag(node) + " " + name + "=\"" + node.attribute(name).value() + "\" " + what);
    }

    double number(const pugi::xml_node& node, const char* name) const {
        const std::string_view text = required(node, name);
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole value has to be used up: "12px" stops after 12 and is refused, as is a leading
        // space or plus sign. The words "inf" and "nan" do parse, which is why finiteness is
        // tested as well.
        if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
            !std::isfinite(value)) {
            failValue(node, name, "is not a number");
        }
        return value;
    }

    // Bounded, so that a slip of the keyboard does not play days of frames.
    double milliseconds(const pugi::xml_node& node, const char* name) const {
        const double value = number(node, name);
        // NaN would slip through both comparisons, but number has refused it already.
        if (value < 0 || value > waitMsMax) {
            failValue(node, name, "is not from 0 to " + std::to_string(static_cast<int>(waitMsMax)));
        }
        return value;
    }

    // A missing attribute gives nullopt and leaves the default to the caller, whereas one that is
    // present but malformed or out of range is a fault. Both bounds are themselves allowed.
    std::optional<std::uint64_t> optionalWhole(const pugi::xml_node& node, const char* name,
                                               std::uint64_t minimum, std::uint64_t maximum) const {
        if (!node.attribute(name)) {
            return std::nullopt;
        }
        const std::string_view text = node.attribute(name).value();
        std::uint64_t value = 0;
        // Parsing into an unsigned type takes no minus sign, so "-1" fails at its first character,
        // and a number beyond 64 bits comes back as an error instead of wrapping round.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < minimum ||
            value > maximum) {
            failValue(
                node, name,
                "is not a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum));
        }
        return value;
    }

    std::optional<bool> optionalBoolean(const pugi::xml_node& node, const char* name) const {
        if (!node.attribute(name)) {
            return std::nullopt;
        }
        const std::string_view text = node.attribute(name).value();
        // Only these two spellings count; "1" or "TRUE" is a fault, not a false.
        if (text != "true" && text != "false") {
            failValue(node, name, "is not true or false");
        }
        return text == "true";
    }

    std::uint64_t whole(const pugi::xml_node& node, const char* name, std::uint64_t minimum,
                        std::uint64_t maximum) const {
        (void)required(node, name);
        // The missing case has been refused just above, so the optional holds a value here.
        return *optionalWhole(node, name, minimum, maximum);
    }

    // The child elements; text other than white space has no place in a scenario's own elements.
    std::vector<pugi::xml_node> elements(const pugi::xml_node& node) const {
        std::vector<pugi::xml_node> found;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) {
                found.push_back(child);
            } else if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) &&
                       !std::string_view(child.value()).empty() &&
                       std::string_view(child.value()).find_first_not_of(" \t\r\n") !=
                           std::string_view::npos) {
                // Loose text has no name to quote, so the message names the element around it and
                // gives the line where that one starts.
                fail(node, "unexpected text in " + tag(node));
            }
        }
        return found;
    }

    std::string moduleName(const pugi::xml_node& root) const {
        const std::string module(required(root, "module"));
        // Checked here so that a wrong name is reported with its line and the known names; the
        // catalogue's own lookup would throw a std::invalid_argument instead.
        if (!modules_.contains(module)) {
            std::string known;
            for (const std::string& name : modules_.names()) {
                known += (known.empty() ? "" : ", ") + name;
            }
            fail(root, "unknown module \"" + module + "\"; known: " + known);
        }
        return module;
    }

    fs::path filesFolder(const pugi::xml_node& root) const {
        const std::string_view name = required(root, "files");
        const fs::path relative(name);
        // Judges the path as written, before the disk is touched: "art/table" passes, while
        // "../art" and "/art" are refused. A backslash is refused because it separates folders on
        // some systems and is part of a name on others.
        if (name.empty() || name.find('\\') != std::string_view::npos || relative.has_root_path() ||
            std::ranges::any_of(relative, [](const fs::path& step) { return step == ".."; })) {
            failValue(root, "files", "is not a folder inside the scenario's folder");
        }
        std::error_code error;
        // This resolves links and fails for a path that does not exist, so a missing folder and a
        // plain file get the same answer.
        const fs::path folder = fs::canonical(folder_ / relative, error);
        if (error || !fs::is_directory(folder, error)) {
            failValue(root, "files", "is not a folder");
        }
        // The written path may still lead out through a link, so the resolved one is compared
        // again. With the scenario in /s, the folder /s/art gives "art" and passes, while a link
        // to /other gives "../other" and is refused. An empty result means that no relative path
        // exists between the two.
        const fs::path inside = folder.lexically_relative(folder_);
        if (inside.empty() || *inside.begin() == "..") {
            failValue(root, "files", "links to a place outside the scenario's folder");
        }
        return folder;
    }

    // Without a folder of its own, a scenario is served the module's own files.
    fs::path gameFolder(const pugi::xml_node& root, const std::string& module) const {
        const fs::path& folder = modules_.gameFolder(module);
        if (folder.empty()) {
            fail(root, "<scenario> needs the attribute \"files\": module " + module + " has no game folder");
        }
        return folder;
    }

    // Sections may stand in any order, since they are first collected and only then read. The game
    // set and the steps are required; the server and the table are optional and exclude each
    // other.
    void readSections(const pugi::xml_node& root, Scenario& scenario) const {
        pugi::xml_node gameSet, server, steps, table;
        for (const pugi::xml_node& section : elements(root)) {
            const std::string_view name = section.name();
            // Points at the variable that keeps this kind of section. An unfilled node tests as
            // false, so one that tests as true means the section came before.
            pugi::xml_node* slot = name == "gameset"  ? &gameSet
                                   : name == "server" ? &server
                                   : name == "steps"  ? &steps
                                   : name == "table"  ? &table
                                                      : nullptr;
            if (slot == nullptr) {
                fail(section, "unknown element " + tag(section) + " in <scenario>");
            }
            if (*slot) {
                fail(section, "a second " + tag(section) + " in <scenario>");
            }
            *slot = section;
        }
        if (!gameSet) {
            fail(root, "<scenario> needs a <gameset> element");
        }
        if (!steps) {
            fail(root, "<scenario> needs a <steps> element");
        }
        // The record is the module's to read, so it passes unchecked.
        scenario.gameSetXml = compact(gameSet);
        if (server && table) {
            fail(table, "<table> and <server> both answer the requests; give one of them");
        }
        if (server) {
            readAnswers(server, scenario.answers);
        }
        if (table) {
            scenario.table = readTable(table);
        }
        readSteps(steps, scenario.steps);
    }

    ScenarioTable readTable(const pugi::xml_node& table) const {
        allowOnly(table, {"kind", "seed"});
        const std::string_view kind = required(table, "kind");
        if (kind != "blackjack" && kind != "roulette") {
            failValue(table, "kind", "is no table this runner has; it has \"blackjack\" and \"roulette\"");
        }
        // The seed may use the full 64 bits, and 0 is a seed like any other; only a missing
        // attribute leaves it unset.
        return ScenarioTable{kind == "roulette" ? ScenarioTable::Kind::roulette : ScenarioTable::Kind::blackjack,
                             optionalWhole(table, "seed", 0, std::numeric_limits<std::uint64_t>::max())};
    }

    // Answers keep the order of the file, and a verb may come more than once.
    void readAnswers(const pugi::xml_node& server, std::vector<ScenarioAnswer>& answers) const {
        allowOnly(server, {});
        for (const pugi::xml_node& answer : elements(server)) {
            if (std::string_view(answer.name()) != "answer") {
                fail(answer, "unknown element " + tag(answer) + " in <server>");
            }
            allowOnly(answer, {"verb", "file"});
            const std::string verb(required(answer, "verb"));
            if (verb.empty()) {
                fail(answer, "<answer> has an empty verb");
            }
            answers.push_back({verb, packetOf(answer)});
        }
    }

    // A packet is kept in a file or written inside the answer; either way it must be XML.
    std::string packetOf(const pugi::xml_node& answer) const {
        // Looked at even when a file is named, so that stray text in the answer is refused in
        // either form.
        const std::vector<pugi::xml_node> inside = elements(answer);
        const pugi::xml_attribute file = answer.attribute("file");
        if (file && !inside.empty()) {
            fail(answer, "<answer> has both a file and a packet inside");
        }
        if (!file && inside.size() != 1) {
            fail(answer, inside.empty() ? "<answer> needs a file or a packet inside"
                                        : "<answer> holds more than one packet");
        }
        if (!file) {
            // This packet was parsed along with the scenario, so it needs no check of its own.
            return compact(inside.front());
        }
        const std::string name = file.value();
        std::optional<std::string> text;
        std::string failure;
        try {
            // The name is taken from the scenario's folder, not from the folder the module's files
            // are served from. A refused path is caught here to give it the answer's line; a file
            // that cannot be read comes back as no text, with the reason in failure.
            text = readText(platform::system::ConfinedFolder(folder_, "the scenario's folder").resolve(name), failure);
        } catch (const platform::system::PathRefused& refused) {
            fail(answer, "<answer> " + std::string(refused.what()));
        }
        if (!text) {
            fail(answer, "<answer> file \"" + name + "\" " + failure);
        }
        try {
            (void)platform::xml::Document::parse(*text);
        } catch (const platform::xml::XmlError& error) {
            fail(answer, "<answer> file \"" + name + "\": " + error.what());
        }
        // Loaded once more to be printed in the same compact form as a packet written inline. Only
        // the root element is printed, so an XML declaration in the file is left out. The document
        // ends with this call, but the returned string is a copy.
        pugi::xml_document packet;
        packet.load_buffer(text->data(), text->size());
        return compact(packet.document_element());
    }

    void readSteps(const pugi::xml_node& steps, std::vector<ScenarioStep>& read) const {
        allowOnly(steps, {});
        bool stopped = false;
        double waited = 0;
        for (const pugi::xml_node& step : elements(steps)) {
            if (stopped) {
                fail(step, tag(step) + " comes after <stop>, when the module has stopped");
            }
            // Braced values are evaluated from left to right, so an unknown step or a bad
            // attribute is reported before any elements inside it.
            ScenarioStep made{actionOf(step), lineOf(step), textOf(step)};
            // Only a stop ends the list; after it even a restart is refused.
            stopped = std::holds_alternative<Stop>(made.action);
            // Bounded in all too, so that many waits (and holds, which wait) cannot play days of
            // frames either.
            const Wait* wait = std::get_if<Wait>(&made.action);
            const Hold* hold = std::get_if<Hold>(&made.action);
            if (wait != nullptr || hold != nullptr) {
                waited += wait != nullptr ? wait->ms : hold->ms;
                // Reaching the limit is allowed. Six waits of 3600000 ms come to exactly 21600000
                // and pass; a seventh of 1 ms makes 21600001 and is refused at its own line.
                if (waited > totalWaitMsMax) {
                    fail(step, tag(step) + " brings the scenario's waits to " + std::to_string(static_cast<std::int64_t>(waited)) +
                                   " ms in all, more than " + std::to_string(static_cast<std::int64_t>(totalWaitMsMax)));
                }
            }
            read.push_back(std::move(made));
        }
    }

    // Each kind of step checks its attribute names before it reads their values, so an unknown
    // attribute is reported ahead of a bad number.
    StepAction actionOf(const pugi::xml_node& step) const {
        const std::string_view name = step.name();
        if (name == "tap") {
            allowOnly(step, {"x", "y"});
            return Tap{point(step, "x", "y")};
        }
        if (name == "drag") {
            allowOnly(step, {"fromX", "fromY", "toX", "toY", "moves"});
            // The default is taken from Drag itself, so it is stated in one place: without the
            // attribute a drag has 8 moves. A value of 0 is refused.
            return Drag{
                point(step, "fromX", "fromY"), point(step, "toX", "toY"),
                static_cast<int>(optionalWhole(step, "moves", 1, dragMovesMax).value_or(Drag{}.moves))};
        }
        if (name == "key") {
            allowOnly(step, {"code", "char"});
            // The code must be given; a missing char becomes 0, the same as one written as 0.
            return Key{static_cast<std::uint32_t>(whole(step, "code", 0, uint32Max)),
                       static_cast<std::uint32_t>(optionalWhole(step, "char", 0, uint32Max).value_or(0))};
        }
        if (name == "wait") {
            allowOnly(step, {"ms"});
            return Wait{milliseconds(step, "ms")};
        }
        if (name == "hold") {
            allowOnly(step, {"x", "y", "ms"});
            return Hold{point(step, "x", "y"), milliseconds(step, "ms")};
        }
        if (name == "zoom") {
            allowOnly(step, {"factor", "x", "y"});
            const double factor = number(step, "factor");
            // Zero and negative factors fall below the minimum. The message spells the bounds out,
            // so it has to change along with the constants.
            if (factor < zoomFactorMin || factor > zoomFactorMax) {
                failValue(step, "factor", "is not from 0.01 to 100");
            }
            return Zoom{factor, point(step, "x", "y")};
        }
        if (name == "swipe") {
            allowOnly(step, {"direction"});
            const std::string_view direction = required(step, "direction");
            using Direction = Swipe::Direction;
            // The last known arm is wrapped in an optional because a bare Direction and nullopt
            // have no common type; the arms before it convert to that optional.
            const std::optional<Direction> known = direction == "left"    ? Direction::left
                                                   : direction == "right" ? Direction::right
                                                   : direction == "up"    ? Direction::up
                                                   : direction == "down"  ? std::optional(Direction::down)
                                                                          : std::nullopt;
            if (!known) {
                failValue(step, "direction", "is not left, right, up or down");
            }
            return Swipe{*known};
        }
        // The steps that take no attributes. The name is settled before the attributes are looked
        // at, so an unknown element is reported as such, whatever it carries.
        const std::optional<StepAction> plain = name == "pump"         ? StepAction(Pump{})
                                                : name == "background" ? StepAction(Background{})
                                                : name == "foreground" ? StepAction(Foreground{})
                                                : name == "stop"       ? StepAction(Stop{})
                                                : name == "restart"    ? StepAction(Restart{})
                                                                       : std::optional<StepAction>();
        if (!plain) {
            fail(step, "unknown element " + tag(step) + " in <steps>");
        }
        allowOnly(step, {});
        return *plain;
    }

    // Any finite coordinates pass, negative ones too, as the stage's size is not consulted here.
    // Of two bad values, x is reported first.
    Point point(const pugi::xml_node& step, const char* x, const char* y) const {
        return {number(step, x), number(step, y)};
    }

    std::string textOf(const pugi::xml_node& step) const {
        // The call to elements also refuses loose text, so a step must be empty but for its
        // attributes.
        if (!elements(step).empty()) {
            fail(step, tag(step) + " takes no elements inside");
        }
        std::string text = step.name();
        // The attributes appear in the order they were written, and defaults that were filled in
        // do not show.
        for (const pugi::xml_attribute& attribute : step.attributes()) {
            text += " " + std::string(attribute.name()) + "=" + attribute.value();
        }
        return text;
    }

    fs::path file_;
    std::string text_;
    // Held by reference, so the catalogue has to outlive this object, which lasts for one call of
    // read.
    const ModuleCatalogue& modules_;
    fs::path folder_;
    // Byte offsets of the newlines in the text, ascending.
    std::vector<std::size_t> newlines_;
    // Owns the nodes that the methods pass around by reference.
    pugi::xml_document document_;
};

}  // namespace

Scenario ScenarioReader::read(const std::filesystem::path& file) const {
    std::error_code error;
    std::string failure = "cannot be read";
    // A missing file or a folder is not a regular file, so readText is not called and the failure
    // keeps its first wording.
    std::optional<std::string> text = fs::is_regular_file(file, error) ? readText(file, failure) : std::nullopt;
    if (!text) {
        // The wording also selects the message. "cannot be read", set here or by readText, gives
        // the short form; any other reason, such as a file that is too large, is put after the
        // file's name.
        throw ScenarioError(failure == "cannot be read" ? "cannot read scenario file " + file.string()
                                                        : "scenario file " + file.string() + " " + failure);
    }
    return Reading(file, std::move(*text), modules_).scenario();
}

}  // namespace sim::scenario
