// Reading XML documents: the nodes, the dropped whitespace, references, and what is refused.

#include <gtest/gtest.h>

#include "platform/Xml.h"

namespace {

using platform::Xml::Document;
using platform::Xml::Node;

TEST(Xml, NodesOfADocument) {
    Document d;
    ASSERT_TRUE(d.Load("<?xml version=\"1.0\"?>\n<a>\n  <b>x &#60;&amp; y&#10;</b>\n  <c/><![CDATA[<roh>]]></a>"));
    const Node a = d.Root();
    EXPECT_TRUE(a.IsElement());
    EXPECT_EQ(a.Name(), "a");
    EXPECT_EQ(a.ChildCount(), 3u) << "the whitespace between the tags is dropped";
    const Node b = a.FirstChild();
    EXPECT_EQ(b.Name(), "b");
    EXPECT_TRUE(b.FirstChild().IsText());
    EXPECT_EQ(b.FirstChild().Value(), "x <& y\n");
    const Node c = b.NextSibling();
    EXPECT_EQ(c.Name(), "c");
    EXPECT_FALSE(c.FirstChild());
    const Node roh = c.NextSibling();
    EXPECT_TRUE(roh.IsText());
    EXPECT_EQ(roh.Value(), "<roh>");
    EXPECT_FALSE(roh.NextSibling());
    EXPECT_EQ(roh.Name(), "");
}

TEST(Xml, WhatIsNoDocument) {
    const struct {
        const char* name;
        std::string bytes;
        const char* zeile;
    } faelle[] = {
        {"plain text", "kein XML", "line 1"},
        {"a tag left open", "<a>\n<b>\n</a>", "line 3"},
        {"nothing", "", "line 1"},
        {"a declaration only", "<?xml version=\"1.0\"?>", "line 1"},
    };
    for (const auto& f : faelle) {
        Document d;
        std::string meldung;
        EXPECT_FALSE(d.Load(f.bytes, &meldung)) << f.name;
        EXPECT_NE(meldung.find(f.zeile), std::string::npos) << f.name << ": " << meldung;
        EXPECT_FALSE(d.Root()) << f.name;
    }
}

} // namespace
