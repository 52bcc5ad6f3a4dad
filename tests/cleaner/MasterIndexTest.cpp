/*
 * Checks the two static functions that decide whether the text of a master index is usable:
 * upgradeInfo() cuts out the section behind the upgrade marker, and isWellFormedContent() judges
 * such a section. Both tests walk a table and name the failing row in the message.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cleaner/MasterIndex.hpp"

namespace brx::corvid::cleaner {
namespace {

const std::string kUpgrade(MasterIndex::UPGRADE_MARKER);
const std::string kSignature(MasterIndex::SIGNATURE_MARKER);

// The section starts right after the first upgrade marker and ends at the next signature marker,
// or at the end of the text. With two upgrade markers it therefore holds both <a/> and <b/>, which
// is not a single element, and is refused.
TEST(MasterIndexTest, TheSectionRunsFromTheUpgradeMarkerToTheFirstSignatureAfterIt) {
    const struct {
        const char* what;
        std::string text;
        // nullopt stands for a refusal; an empty section is refused too and does not come back as
        // an empty string.
        std::optional<std::string> section;
    } cases[] = {
        {"to the signature", "head" + kUpgrade + "<info/>" + kSignature + "sig", "<info/>"},
        {"to the end", kUpgrade + "\n<info v='1'/>\n", "\n<info v='1'/>\n"},
        {"a signature before the marker is not taken", kSignature + "x" + kUpgrade + "<a/>" + kSignature, "<a/>"},
        {"markers inside a line", "x" + kUpgrade + "<a/>" + kSignature + kUpgrade, "<a/>"},
        {"the first upgrade marker counts", kUpgrade + "<a/>" + kUpgrade + "<b/>", std::nullopt},
        {"no upgrade marker", "<a/>" + kSignature, std::nullopt},
        {"an empty section", "x" + kUpgrade + kSignature + "<a/>", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MasterIndex::upgradeInfo(c.text), c.section) << c.what;
    }
}

// Text without markup passes if its references are valid; otherwise exactly one element is needed,
// with only white space, comments and a leading XML declaration around it. References must name a
// character that XML allows: &#9; is a tab and passes, while &#0; and the surrogate &#xD800; do
// not. A bare ampersand is accepted only inside a comment or CDATA. A DOCTYPE or processing
// instruction is refused even where XML itself would permit it.
TEST(MasterIndexTest, TheSectionIsOneElementOrPlainText) {
    const struct {
        const char* section;
        bool accepted;
    } cases[] = {
        {"<upgrade><file name='a'/></upgrade>", true},
        {"  \n<a/>\n  ", true},
        {"<?xml version='1.0' encoding='UTF-8'?>\n<a/>", true},
        {"<!-- before --><a>x &amp; y &#38; &#x26;</a><!-- after -->", true},
        {"<a><![CDATA[<not markup>]]></a>", true},
        {"plain text without markup", true},
        {" ", true},
        {"fish &amp; chips", true},
        {"<a/><b/>", false},
        {"<a>", false},
        {"<a></b>", false},
        {"text <a/>", false},
        {"<a/> text", false},
        {"<a x='1' x='2'/>", false},
        {"<a><b x='1' x='2'/></a>", false},
        {"fish & chips", false},
        {"<a>&nbsp;</a>", false},
        {"&;", false},
        {"<!-- fish & chips --><a><![CDATA[a & b]]></a>", true},
        {"a &#0; b", false},
        {"&#xD800;", false},
        {"&#x1F600; &#9;", true},
        {"&#99999999999;", false},
        {"<!-- only a comment -->", false},
        {"\n<?xml version='1.0'?><a/>", false},
        {"<a/><?xml version='1.0'?>", false},
        {"<?pi data?><a/>", false},
        {"<!DOCTYPE a><a/>", false},
        {"<![CDATA[x]]>", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MasterIndex::isWellFormedContent(c.section), c.accepted) << c.section;
    }
}

}  // namespace
}  // namespace brx::corvid::cleaner
