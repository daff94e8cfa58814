// Pages are bounded before layout: nesting past the bound is flattened, a page
// too costly to style is not laid out, and a layout past its time is abandoned.
#include "render/RenderFixture.h"

#include "platform/render/HtmlDocument.h"
#include "platform/render/PageBounds.h"

#include <string>
#include <string_view>

namespace zarvo::testing {
namespace {

namespace render = platform::render;
using render::BoundedPage;

std::string repeat(std::string_view s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

// Resumes one character after each match, so overlapping matches would count too. Tags cannot
// overlap themselves, and "<div>" is not found inside "</div>".
std::size_t count(const std::string& text, std::string_view part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Sloppy but ordinary pages: what the parser closes by itself is not depth.
TEST(PageBounds, OrdinaryPagesPassUnchanged) {
    struct Case {
        const char* name;
        std::string html;
    };
    // Most of these repeat 2000 times, far more than could be left open at once, so they pass only
    // if implied closings, void elements and raw text add no depth. The last two sit exactly at
    // the bounds, which makes the bounds inclusive.
    const Case cases[] = {
        {"closed elements", "<html><body><h1>Ayuda</h1><div><p>Texto <b>negrita</b></p></div>"},
        {"paragraphs and list items never closed",
         "<ul>" + repeat("<li><p>punto <i>uno</i>", 2000) + "</ul>"},
        {"rows and cells never closed", "<table>" + repeat("<tr><td>a<td>b<th>c", 2000)},
        {"bold never closed in paragraphs", repeat("<p><b>a", 2000)},
        {"bold never closed in cells", "<table><tr>" + repeat("<td><b>a</td>", 2000)},
        {"void elements", repeat("<br><img src=x.png><hr/>", 2000)},
        {"tags inside scripts, styles and comments",
         "<script>" + repeat("<div>", 2000) + "</script><style>" + repeat("<span>", 2000) +
             "</style><!--" + repeat("<b>", 2000) + "-->"},
        {"tables inside tables at the bound",
         repeat("<table><tr><td>", BoundedPage::kMaxTableDepth) + "x"},
        {"nesting at the bound",
         repeat("<div>", BoundedPage::kMaxDepth) + "x" + repeat("</div>", BoundedPage::kMaxDepth)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoundedPage page = render::boundPage(c.html);
        EXPECT_EQ(page.flattened, 0u);
        // The text must come back byte for byte. Comparing inside EXPECT_TRUE keeps a failure from
        // printing the whole page.
        EXPECT_TRUE(page.html == c.html);
        EXPECT_FALSE(page.tooCostly());
    }
}

TEST(PageBounds, NestingPastTheBoundLosesItsTagsAndKeepsItsText) {
    struct Case {
        const char* name;
        std::string html;
    };
    // The cases at the bound plus one pair with those at the bound in the test above, and together
    // they fix both limits exactly.
    const Case cases[] = {
        {"10,000 divs", repeat("<div>", 10000) + "fin" + repeat("</div>", 10000)},
        {"10,000 spans never closed", repeat("<span>", 10000) + "fin"},
        {"3,000 tables in cells", repeat("<table><tr><td>", 3000) + "fin"},
        {"one table too deep", repeat("<table><tr><td>", BoundedPage::kMaxTableDepth + 1) + "fin"},
        {"formatting the parser opens again after every block",
         [] {
             // Each left open by its block and unlike the others: all are kept.
             std::string html;
             // A font element left open by its div is opened again in the next one. The source
             // never nests more than a div and a font, yet the last "a" ends up inside 400 fonts.
             // Equal sizes would not do, as an HTML parser keeps only a few identical ones.
             for (int i = 0; i < 400; ++i) {
                 html += "<div><font size=" + std::to_string(i) + ">a</div>";
             }
             return html + "fin";
         }()},
        {"one level too deep", repeat("<div>", BoundedPage::kMaxDepth + 1) + "fin" +
                                   repeat("</div>", BoundedPage::kMaxDepth + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoundedPage page = render::boundPage(c.html);
        EXPECT_GT(page.flattened, 0u);
        // The word sits at the deepest point or after all the tags, where it would be lost if
        // content were dropped along with its tags.
        EXPECT_NE(page.html.find("fin"), std::string::npos);
        // What is left is within the bound.
        EXPECT_EQ(render::boundPage(page.html).flattened, 0u);
    }
    // Each dropped start tag takes its end tag with it.
    const BoundedPage divs = render::boundPage(cases[0].html);
    // Of 10,000 start tags and 10,000 end tags exactly kMaxDepth of each remain, so the output is
    // still balanced.
    EXPECT_EQ(count(divs.html, "<div>"), BoundedPage::kMaxDepth);
    EXPECT_EQ(count(divs.html, "</div>"), BoundedPage::kMaxDepth);
}

TEST(PageBounds, ManyStyleRulesOverManyElementsAreTooCostly) {
    std::string rules;
    // No element has any of these classes, so the rules never apply; the cost is that of trying
    // them.
    for (int i = 0; i < 3000; ++i) {
        rules += ".c" + std::to_string(i) + " div span { color: red }\n";
    }
    // The same 3000 rules meet 40 elements here and 400 below, or 120,000 against 1,200,000 pairs
    // of rule and element. The limit must fall between the two.
    const std::string few =
        "<style>" + rules + "</style>" + repeat("<div><span>x</span></div>", 20);
    const std::string many =
        "<style>" + rules + "</style>" + repeat("<div><span>x</span></div>", 200);
    EXPECT_FALSE(render::boundPage(few).tooCostly());
    EXPECT_TRUE(render::boundPage(many).tooCostly());
    // Elements alone cost nothing to style.
    EXPECT_FALSE(render::boundPage(repeat("<p>x</p>", 100000)).tooCostly());
}

class HostilePages : public RenderFixture {
protected:
    // The gtest ASSERT macros cannot be used in a constructor, so a failed start is recorded and
    // the test body still runs.
    HostilePages() { EXPECT_TRUE(render::Sdl::init()); }
};

TEST_F(HostilePages, DeepPagesAreLaidOutFlattenedAndCostlyOnesLeftEmpty) {
    std::string rules;
    for (int i = 0; i < 3000; ++i) {
        rules += ".c" + std::to_string(i) + " div span { margin: 1px }\n";
    }
    struct Case {
        const char* name;
        std::string html;
        bool laidOut;
    };
    // The first three are past the nesting bound yet must be laid out once flattened. The last
    // sets 3000 rules against 600 elements and must stay empty.
    const Case cases[] = {
        {"10,000 nested divs", repeat("<div>", 10000) + "fin" + repeat("</div>", 10000), true},
        {"10,000 nested spans", repeat("<span>", 10000) + "fin", true},
        {"3,000 nested tables", repeat("<table><tr><td>", 3000) + "fin", true},
        {"100 kB of style rules",
         "<style>" + rules + "</style>" + repeat("<div><span>x</span></div>", 300), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = render::HtmlDocument::make(c.html, 280);
        ASSERT_TRUE(doc);
        // A refused page still yields a document, with height 0, so a caller gets an object in
        // both cases.
        EXPECT_EQ(doc->contentHeight() > 0, c.laidOut);
    }
}

TEST_F(HostilePages, ALayoutPastItsTimeIsAbandonedWithThePageEmpty) {
    const std::string page = "<p>Ayuda <a href=\"mas.php\">más</a></p><img src=\"foto.png\">";
    // Shows first that the page has height, a link and an image, so their absence below can only
    // come from the time limit.
    const auto laidOut = render::HtmlDocument::make(page, 280);
    ASSERT_TRUE(laidOut);
    EXPECT_GT(laidOut->contentHeight(), 0);
    EXPECT_FALSE(laidOut->links().empty());
    EXPECT_EQ(laidOut->imageSources(), std::vector<std::string>{"foto.png"});

    // With a limit of 0 seconds any time spent is too long, so the outcome does not depend on the
    // machine's speed.
    const auto abandoned = render::HtmlDocument::make(page, 280, {}, 0.0);
    ASSERT_TRUE(abandoned);
    EXPECT_EQ(abandoned->contentHeight(), 0);
    EXPECT_TRUE(abandoned->links().empty());
    EXPECT_TRUE(abandoned->imageSources().empty());
    EXPECT_TRUE(harness().logContains("Web page abandoned: its layout took longer than 0 s"));
}

} // namespace
} // namespace zarvo::testing
