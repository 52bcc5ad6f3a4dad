/*
 * Keeps one merged table of texts by id, filled from XML tables in either of two shapes.
 * Registration reads and checks the tables first and merges them afterwards. Lookups come in two
 * kinds: getStringFromId falls back to the id itself, while find gives null, which the attribute
 * translation uses to leave unknown values alone. Translation works on a copy, so the tree passed
 * in is not changed.
 */
#include "sim/host/LocalStrings.hpp"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/lang/Conversions.hpp"
#include "platform/xml/Document.hpp"

namespace sim::host {

using platform::xml::Node;

namespace {

[[noreturn]] void refuse(const std::string& why) {
    throw std::runtime_error("String table refused: " + why);
}

// Puts the text of each attribute of that name whose value is a known id in its place.
class AttributeTranslator : public pugi::xml_tree_walker {
public:
    AttributeTranslator(const LocalStrings& strings, std::string name)
        : strings_(strings), name_(std::move(name)) {}

    bool for_each(pugi::xml_node& node) override {
        // A node without the attribute, text nodes included, gives an empty handle, which tests
        // false.
        if (pugi::xml_attribute attribute = node.attribute(name_.c_str())) {
            if (const std::string* text = strings_.find(attribute.value())) {
                attribute.set_value(text->c_str());
            }
        }
        // Returning false would end the traversal, so the walk goes on whether or not a text was
        // found.
        return true;
    }

private:
    const LocalStrings& strings_;
    std::string name_;
};

}  // namespace

LocalStrings::LocalStrings(HostLog& log) : log_(log) {}

std::string LocalStrings::getStringFromId(std::string_view id) const {
    log_.add("localized.getStringFromId id=" + std::string(id));
    const auto found = strings_.find(id);
    return found == strings_.end() ? std::string(id) : found->second;
}

void LocalStrings::registerStrings(const std::vector<Node>& tables) {
    // Everything is read into a separate list first, because readTable throws on a bad table;
    // strings_ is touched only once all have passed.
    std::vector<Table> read;
    std::size_t count = 0;
    for (const Node& table : tables) {
        read.push_back(readTable(table));
        // Counts distinct ids per table: an id given twice in one table counts once, but an id in
        // two tables counts twice.
        count += read.back().size();
    }
    log_.add("localized.registerStrings tables=" +
             platform::lang::numberToText(static_cast<double>(tables.size())) +
             " strings=" + platform::lang::numberToText(static_cast<double>(count)));
    for (Table& table : read) {
        for (auto& [id, text] : table) {
            // Later tables win over earlier ones and over strings registered by former calls.
            strings_.insert_or_assign(id, std::move(text));
        }
    }
}

LocalStrings::Table LocalStrings::readTable(const Node& table) {
    if (!table) {
        refuse("the table is empty");
    }
    // The root's name picks the format: <data> is a game's own table, <strings> is read below, and
    // anything else is refused.
    if (table.name() == "data") {
        return readGameTable(table);
    }
    if (table.name() != "strings") {
        refuse("the root is <" + std::string(table.name()) + ">, not <strings> or <data>");
    }
    Table strings;
    for (const Node& entry : table.children()) {
        if (entry.name() != "string") {
            refuse("<strings> holds <" + std::string(entry.name()) + ">; only <string> belongs there");
        }
        const std::string_view id = entry.attributeOr("id", "");
        if (id.empty()) {
            refuse("a <string> has no id");
        }
        if (entry.hasChildren()) {
            refuse("<string id=\"" + std::string(id) + "\"> holds an element; its text must be plain");
        }
        strings.insert_or_assign(std::string(id), entry.text());
    }
    return strings;
}

// A game's own table: <data version="..."> with <String name="..." value="..."/> entries.
LocalStrings::Table LocalStrings::readGameTable(const Node& table) {
    Table strings;
    for (const Node& entry : table.children()) {
        if (entry.name() != "String") {
            refuse("<data> holds <" + std::string(entry.name()) + ">; only <String> belongs there");
        }
        const std::string_view name = entry.attributeOr("name", "");
        if (name.empty()) {
            refuse("a <String> has no name");
        }
        // A missing value attribute is accepted and registers an empty text, whereas a missing
        // name is refused. A repeated name keeps its last value.
        strings.insert_or_assign(std::string(name), std::string(entry.attributeOr("value", "")));
    }
    return strings;
}

const std::string* LocalStrings::find(std::string_view id) const {
    auto found = strings_.find(id);
    // The id as written is tried first, so an entry whose own id starts with "@" takes precedence.
    // Only one "@" is dropped: "@@X" looks for "@@X", then "@X".
    if (found == strings_.end() && id.starts_with('@')) {
        found = strings_.find(id.substr(1));
    }
    // The pointer leads into the table itself; registering the same id again changes the text it
    // points to.
    return found == strings_.end() ? nullptr : &found->second;
}

Node LocalStrings::translateAttributeValues(const Node& tree, std::string_view attributeName) const {
    log_.add("localized.translateAttributeValues attribute=" + std::string(attributeName));
    if (!tree) {
        return {};
    }
    // A copy through the tree's own text, white-space text kept as the platform's documents keep it.
    pugi::xml_document copy;
    // Without parse_ws_pcdata, pugixml would drop text nodes made only of white space, and the
    // result would differ from the input in more than its attributes.
    copy.load_string(tree.toString().c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    AttributeTranslator translator(*this, std::string(attributeName));
    pugi::xml_node root = copy.document_element();
    translator.for_each(root);  // the walker visits the descendants only
    root.traverse(translator);
    std::ostringstream out;
    // Raw output adds no indentation or line breaks, which the parse below could otherwise take
    // for text of the document.
    copy.document_element().print(out, "", pugi::format_raw | pugi::format_no_declaration);
    return platform::xml::Document::parse(out.str()).root();
}

}  // namespace sim::host
