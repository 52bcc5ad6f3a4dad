/*
 * Gives small XML texts to ApplicationDescriptor and checks the namespace it reports as first and
 * the version it reads there. A table covers descriptors built directly. A second test covers the
 * shared current descriptor, which setCurrent replaces and current returns.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/system/ApplicationDescriptor.hpp"

namespace platform::system {
namespace {

struct Case {
    const char* what;
    const char* xml;
    const char* firstNamespace;
    const char* version;
};

// An empty expected string stands for something absent. In the second row the prefixed declaration
// comes first, so the version is 2, although the root element itself belongs to the other
// namespace.
const std::vector<Case> kCases{
    {"default namespace", R"(<application xmlns="urn:app/3.1"><versionNumber>5.0.1</versionNumber></application>)",
     "urn:app/3.1", "5.0.1"},
    {"the first of two declarations",
     R"(<application xmlns:o="urn:other" xmlns="urn:app"><versionNumber>1</versionNumber><o:versionNumber>2</o:versionNumber></application>)",
     "urn:other", "2"},
    {"a prefix bound to the first namespace",
     R"(<a:application xmlns:a="urn:app"><a:id>x</a:id><a:versionNumber>7.2</a:versionNumber></a:application>)",
     "urn:app", "7.2"},
    {"an element in another namespace does not count",
     R"(<application xmlns="urn:app"><versionNumber xmlns="urn:other">9</versionNumber></application>)", "urn:app",
     ""},
    {"no version element", R"(<application xmlns="urn:app"><id>x</id></application>)", "urn:app", ""},
    {"no namespace at all", R"(<application><versionNumber>1</versionNumber></application>)", "", ""},
};

TEST(ApplicationDescriptorTest, VersionIsReadInTheFirstDeclaredNamespace) {
    for (const Case& c : kCases) {
        const ApplicationDescriptor descriptor(c.xml);
        EXPECT_EQ(descriptor.firstNamespace(), c.firstNamespace) << c.what;
        EXPECT_EQ(descriptor.versionNumber(), c.version) << c.what;
    }
}

TEST(ApplicationDescriptorTest, RefusesMalformedXmlAndKeepsTheCurrentOne) {
    // A good descriptor goes in first, so that the refused text has something to leave in place.
    // Empty text, unlike the cut-off tag, is accepted and replaces it with one that has no
    // version.
    ApplicationDescriptor::setCurrent(kCases.front().xml);
    EXPECT_THROW(ApplicationDescriptor::setCurrent("<application"), std::invalid_argument);
    EXPECT_EQ(ApplicationDescriptor::current().versionNumber(), "5.0.1");
    ApplicationDescriptor::setCurrent("");
    EXPECT_EQ(ApplicationDescriptor::current().versionNumber(), "");
}

}  // namespace
}  // namespace platform::system
