/*
 * Lays out HTML with litehtml and draws it through a Canvas. make() bounds the page, parses and
 * renders it against an HtmlContainer and gathers the link boxes; draw() later lends that
 * container a renderer and a canvas for one pass. litehtml calls back into the container for
 * fonts, widths, image sizes and painting, so layout and drawing share its font list and images.
 * Layout has a time budget: once it is spent the measuring callbacks throw, and make() returns an
 * empty document. installWebEngine() registers make() with the web view.
 */
#include "platform/render/HtmlDocument.h"

#include "platform/foundation/Log.h"
#include "platform/render/FontCache.h"
#include "platform/render/PageBounds.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/WebView.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace zarvo::platform::render {

namespace {

// The screen's height below the status strip.
constexpr int kClientHeight = 460;

// The defaults every page starts from (litehtml ships none).
constexpr const char* kMasterCss = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset,
h1, h2, h3, h4, h5, h6, noframes, ol, p, ul, center, dir, hr, menu, pre, header,
footer, nav, section, article, aside, main, figure, figcaption { display: block; }
head, script, style, title, meta, link, base, noscript, template, iframe, object,
embed, applet, audio, video, canvas, param, input, select, textarea, button { display: none; }
li { display: list-item; }
br { display: block; }
html { color: black; }
body { margin: 8px; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.83em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 1em 0; font-weight: bold; }
h4 { margin: 1.33em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.67em 0; font-weight: bold; }
h6 { font-size: 0.67em; margin: 2.33em 0; font-weight: bold; }
p, blockquote, ul, ol, dl, pre, figure { margin: 1em 0; }
blockquote, figure { margin-left: 40px; margin-right: 40px; }
dd { margin-left: 40px; }
ul, ol, dir, menu { padding-left: 40px; }
ul, dir, menu { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: smaller; }
big { font-size: larger; }
sub { vertical-align: sub; font-size: smaller; }
sup { vertical-align: super; font-size: smaller; }
a[href] { color: #0000ee; text-decoration: underline; cursor: pointer; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
center { text-align: center; }
hr { margin: 0.5em 0; height: 0; border-top: 1px solid #a0a0a0; }
table { display: table; border-spacing: 2px; border-collapse: separate; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; vertical-align: inherit; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
img { display: inline-block; }
)css";

// Pages may outlive static destruction order, so the context is never freed.
litehtml::context& sharedContext() {
    // The lambda runs on the first call only, so the master style sheet is parsed once and shared
    // by all pages.
    static litehtml::context* context = [] {
        auto* c = new litehtml::context();
        c->load_master_stylesheet(kMasterCss);
        return c;
    }();
    return *context;
}

ui::Color toColor(const litehtml::web_color& c) {
    return {c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f, c.alpha / 255.0f};
}

ui::Rect toRect(const litehtml::position& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
            static_cast<float>(p.height)};
}

// Thrown from the measuring callbacks once the layout has used up its time.
struct LayoutAbandoned {};

// A width alone does not make a border visible: the style may be none or hidden, or the colour
// fully clear, and then nothing should be painted.
bool drawnBorder(const litehtml::border& b) {
    return b.width > 0 && b.style != litehtml::border_style_none &&
           b.style != litehtml::border_style_hidden && b.color.alpha > 0;
}

} // namespace

// The litehtml callbacks: measurement during layout, drawing while a Canvas
// is lent by draw().
class HtmlContainer final : public litehtml::document_container {
public:
    // The container keeps its own image map, so the pointers handed out by imageFor() stay valid
    // for as long as it lives.
    HtmlContainer(float width, ui::WebImages images) : width_(width), images_(std::move(images)) {}
    virtual ~HtmlContainer() = default;
    HtmlContainer(const HtmlContainer&) = delete;
    HtmlContainer& operator=(const HtmlContainer&) = delete;

    // From here the measuring callbacks end a layout that runs past the
    // deadline. They throw only once the page is parsed (litehtml asks for
    // the media features then): the parser's own buffers would leak.
    void startBudget(double seconds) {
        // Uses the steady clock, so a change of the system time neither cuts a layout short nor
        // extends it. The fraction is kept: 0.5 means half a second.
        deadline_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(seconds));
        budgeted_ = true;
        // Cleared for each budget; until get_media_features() sets it again, checkBudget() lets
        // everything pass.
        parsed_ = false;
    }
    // Has to be called once layout is over: draw_text() measures through text_width(), which
    // checks the budget, so a page drawn after its deadline would throw.
    void endBudget() { budgeted_ = false; }
    // Drops the pictures listed by an abandoned layout, so that the caller is not told to fetch
    // them.
    void forgetSources() { sources_.clear(); }

    // Both pointers are borrowed for one draw. While they are null the painting callbacks return
    // without doing anything, which is their state during layout.
    void lend(Renderer* renderer, Canvas* canvas) {
        renderer_ = renderer;
        canvas_ = canvas;
        clipDepth_ = 0;
    }
    void endDraw() {
        // Undoes clips that set_clip() opened and del_clip() did not close. Without this the
        // restore() in HtmlDocument::draw() would pop one of those instead of the state it saved.
        while (clipDepth_ > 0 && canvas_ != nullptr) {
            canvas_->restore();
            --clipDepth_;
        }
        lend(nullptr, nullptr);
    }

    litehtml::uint_ptr create_font(const litehtml::tchar_t* /*faceName*/, int size, int weight,
                                   litehtml::font_style /*italic*/, unsigned int decoration,
                                   litehtml::font_metrics* fm) override {
        checkBudget();
        FontEntry entry;
        // The requested face name and italic style are ignored: text is set in the system font,
        // with its size held between 1 and 200 whatever the page asks for.
        entry.font = ui::Font::system(static_cast<float>(std::clamp(size, 1, 200)));
        // CSS weights from 600 up become bold, so 500 stays regular and 700 is bold.
        entry.font.bold = weight >= 600;
        entry.decoration = decoration;
        if (fm != nullptr) {
            TTF_Font* face = FontCache::shared().face(entry.font);
            if (face != nullptr) {
                fm->ascent = TTF_FontAscent(face);
                // SDL_ttf gives the descent as a negative distance from the baseline while
                // litehtml expects a positive one: -4 becomes 4.
                fm->descent = -TTF_FontDescent(face);
                fm->height = TTF_FontHeight(face);
                int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
                // The top of the letter x above the baseline is the x-height; half the ascent
                // stands in when the glyph cannot be measured.
                fm->x_height =
                    TTF_GlyphMetrics(face, 'x', &minx, &maxx, &miny, &maxy, &advance) == 0
                        ? maxy
                        : fm->ascent / 2;
            } else {
                // Without a face the metrics are derived from the size alone: 16 gives ascent 16,
                // descent 4, height 20 and x-height 8, so layout still works.
                fm->ascent = size;
                fm->descent = size / 4;
                fm->height = size + size / 4;
                fm->x_height = size / 2;
            }
            // Spaces are drawn only for decorated fonts, so that an underline runs on between
            // words while plain text skips the extra calls.
            fm->draw_spaces = decoration != 0;
        }
        // The handle is the entry's index plus one, which fontFor() undoes: the first font gets
        // handle 1.
        fonts_.push_back(entry);
        return fonts_.size(); // 0 stays "no font"
    }

    // Entries stay until the container goes, because erasing one would shift the index behind each
    // later handle.
    void delete_font(litehtml::uint_ptr) override {}

    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override {
        checkBudget();
        const FontEntry* entry = fontFor(font);
        if (entry == nullptr || text == nullptr) {
            return 0;
        }
        // Looked up on each call, not stored in the entry: FontCache::clear() closes its faces,
        // and a stored pointer would then dangle.
        TTF_Font* face = FontCache::shared().face(entry->font);
        if (face == nullptr) {
            // Rounded up so that an estimate of 41.2 reserves 42 pixels and the text is not cut.
            return static_cast<int>(
                std::ceil(ui::Font::estimate(entry->font, text, 0, ui::LineBreak::Clip).width));
        }
        return TextLayout::width(face, text);
    }

    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                   litehtml::web_color color, const litehtml::position& pos) override {
        const FontEntry* entry = fontFor(font);
        if (entry == nullptr || text == nullptr || renderer_ == nullptr || canvas_ == nullptr) {
            return;
        }
        const ui::Color c = toColor(color);
        TTF_Font* face = FontCache::shared().face(entry->font);
        const int lineHeight = face != nullptr ? TextLayout::lineHeight(face) : pos.height;
        const int measured = text_width(text, font);
        const auto x = static_cast<float>(pos.x), y = static_cast<float>(pos.y);
        // Takes the larger of litehtml's width and the measured one, plus 2 spare pixels, so the
        // clipping text mode does not shave the last glyph.
        const auto w = static_cast<float>(std::max(pos.width, measured) + 2);
        const auto h = static_cast<float>(std::max(pos.height, lineHeight));
        Renderer::TextOptions options;
        // litehtml has already broken the lines and placed this run, so the text must not wrap, be
        // shortened or be centred again.
        options.mode = ui::LineBreak::Clip;
        options.centreVertically = false;
        renderer_->drawText(*canvas_, entry->font, text, c, {x, y, w, h}, options);

        if (entry->decoration != 0 && face != nullptr && c.a > 0) {
            const auto ascent = static_cast<float>(TTF_FontAscent(face));
            // Line thickness grows with the font, by one pixel per 14 of size: 14 gives 1 and 28
            // gives 2. The max keeps small text, where the quotient rounds to 0, from losing its
            // line.
            const float thickness = std::max(1.0f, std::round(entry->font.size / 14));
            const auto width = static_cast<float>(measured);
            // The decorations are separate bits, so one run may get several lines. They span the
            // measured text, without the 2 spare pixels of the text box.
            if ((entry->decoration & litehtml::font_decoration_underline) != 0) {
                canvas_->fillRect({x, y + ascent + 1, width, thickness}, c);
            }
            if ((entry->decoration & litehtml::font_decoration_linethrough) != 0) {
                canvas_->fillRect({x, y + std::round(ascent * 0.65f), width, thickness}, c);
            }
            if ((entry->decoration & litehtml::font_decoration_overline) != 0) {
                canvas_->fillRect({x, y, width, thickness}, c);
            }
        }
    }

    int pt_to_px(int pt) const override {
        checkBudget();
        // CSS has 96 pixels and 72 points to the inch. The division drops the fraction: 12 points
        // give 16 pixels and 10 give 13.
        return pt * 96 / 72;
    }
    int get_default_font_size() const override {
        checkBudget();
        return 16;
    }
    // Asked for every element's styles.
    const litehtml::tchar_t* get_default_font_name() const override {
        checkBudget();
        return "sans-serif";
    }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        if (canvas_ == nullptr) {
            return;
        }
        const ui::Color c = toColor(marker.color);
        const ui::Rect r = toRect(marker.pos);
        switch (marker.marker_type) {
        case litehtml::list_style_type_none:
            return;
        case litehtml::list_style_type_disc:
        case litehtml::list_style_type_circle:
            // A capsule whose two ends coincide is a round dot. The radius is at least 1.5, so
            // bullets of small text stay visible.
            canvas_->fillCapsule({r.midX(), r.midY()}, {r.midX(), r.midY()},
                                 std::max(1.5f, r.width() / 2), c);
            return;
        case litehtml::list_style_type_square:
            canvas_->fillRect(r, c);
            return;
        default: {
            // Ordered kinds show the item's number before it.
            const FontEntry* entry = fontFor(marker.font);
            if (entry == nullptr || renderer_ == nullptr) {
                return;
            }
            const std::string text = std::to_string(marker.index) + ".";
            const auto w = static_cast<float>(text_width(text.c_str(), marker.font));
            TTF_Font* face = FontCache::shared().face(entry->font);
            const float lh =
                face != nullptr ? static_cast<float>(TextLayout::lineHeight(face)) : r.height();
            Renderer::TextOptions options;
            options.mode = ui::LineBreak::Clip;
            options.centreVertically = false;
            // The number is right-aligned, ending 4 pixels before the marker box's right edge:
            // with that edge at 40 and a width of 12 it starts at 24. Vertically it is centred on
            // the box, with a spare pixel above and below.
            renderer_->drawText(*canvas_, entry->font, text, c,
                                {r.maxX() - w - 4, r.midY() - lh / 2 - 1, w + 2, lh + 2}, options);
            return;
        }
        }
    }

    // Pictures are only listed here; the web view fetches them and lays the
    // page out again with those that arrived.
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t*, bool) override {
        checkBudget();
        if (src == nullptr || *src == '\0') {
            return;
        }
        const std::string source = src;
        // A picture used several times is listed once, in the order of first appearance.
        if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) {
            sources_.push_back(source);
        }
    }
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t*,
                        litehtml::size& sz) override {
        checkBudget();
        const ui::Image* image = imageFor(src);
        // A picture that is not there yet measures 0 x 0, so it takes no room of its own in this
        // layout.
        sz.width = image != nullptr ? image->pixelWidth() : 0;
        sz.height = image != nullptr ? image->pixelHeight() : 0;
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
        if (canvas_ == nullptr) {
            return;
        }
        if (bg.color.alpha != 0) {
            // The colour goes down first, so that it shows through the clear parts of a picture
            // drawn on top.
            canvas_->fillRect(toRect(bg.clip_box), toColor(bg.color));
        }
        // litehtml paints img elements through this callback too, so ordinary pictures and
        // backgrounds share this path.
        const ui::Image* image = imageFor(bg.image.c_str());
        if (image == nullptr || renderer_ == nullptr || bg.image_size.width <= 0 ||
            bg.image_size.height <= 0) {
            return;
        }
        canvas_->save();
        // The picture is placed by the origin box but may show only inside the clip box, so the
        // clip is narrowed for this one drawing and then put back.
        canvas_->clipTo(toRect(bg.clip_box));
        const ui::Rect box{static_cast<float>(bg.origin_box.x), static_cast<float>(bg.origin_box.y),
                           static_cast<float>(bg.image_size.width),
                           static_cast<float>(bg.image_size.height)};
        renderer_->drawImage(*canvas_, *image, box, ui::ContentMode::ScaleToFill);
        canvas_->restore();
    }

    const std::vector<std::string>& sources() const { return sources_; }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                      const litehtml::position& pos, bool /*root*/) override {
        if (canvas_ == nullptr) {
            return;
        }
        const ui::Rect r = toRect(pos);
        // The four sides are plain bars inside the box. Left and right come after top and bottom
        // and run the full height, so their colours win at the corners.
        if (drawnBorder(borders.top)) {
            canvas_->fillRect({r.x(), r.y(), r.width(), static_cast<float>(borders.top.width)},
                              toColor(borders.top.color));
        }
        if (drawnBorder(borders.bottom)) {
            // Measured back from the lower edge: with maxY at 100 and a width of 3, the bar covers
            // 97 to 100.
            const auto bw = static_cast<float>(borders.bottom.width);
            canvas_->fillRect({r.x(), r.maxY() - bw, r.width(), bw}, toColor(borders.bottom.color));
        }
        if (drawnBorder(borders.left)) {
            canvas_->fillRect({r.x(), r.y(), static_cast<float>(borders.left.width), r.height()},
                              toColor(borders.left.color));
        }
        if (drawnBorder(borders.right)) {
            const auto bw = static_cast<float>(borders.right.width);
            canvas_->fillRect({r.maxX() - bw, r.y(), bw, r.height()}, toColor(borders.right.color));
        }
    }

    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    // Taps are the web view's business (it hit-tests the link boxes).
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}

    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
        // ASCII only; other letters keep their case.
        bool start = true;
        for (char& ch : text) {
            // Bytes of UTF-8 letters are negative where char is signed, and passing those to
            // toupper or isspace is undefined; the cast makes them 128 to 255.
            const auto c = static_cast<unsigned char>(ch);
            if (tt == litehtml::text_transform_uppercase) {
                ch = static_cast<char>(std::toupper(c));
            } else if (tt == litehtml::text_transform_lowercase) {
                ch = static_cast<char>(std::tolower(c));
            } else if (tt == litehtml::text_transform_capitalize) {
                if (start) {
                    ch = static_cast<char>(std::toupper(c));
                }
                // Whitespace arms the next character, so "hola mundo" becomes "Hola Mundo". The
                // flag starts out true for the first letter.
                start = std::isspace(c) != 0;
            }
        }
    }

    // Linked style sheets would be a fetch: never.
    void import_css(litehtml::tstring& text, const litehtml::tstring&,
                    litehtml::tstring&) override {
        text.clear();
    }

    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool valid_x,
                  bool valid_y) override {
        if (canvas_ == nullptr) {
            return;
        }
        canvas_->save();
        // Counts the saves still open, for del_clip() and endDraw() to pair with a restore each.
        ++clipDepth_;
        ui::Rect r = toRect(pos);
        // An axis that is not valid is to stay unclipped, so its range becomes -100000 to 100000
        // and clipTo() narrows the other axis only.
        if (!valid_x) {
            r = {-1.0e5f, r.y(), 2.0e5f, r.height()};
        }
        if (!valid_y) {
            r = {r.x(), -1.0e5f, r.width(), 2.0e5f};
        }
        canvas_->clipTo(r);
    }

    void del_clip() override {
        // The depth test keeps a surplus call from popping the state that HtmlDocument::draw()
        // saved before lending the canvas.
        if (canvas_ != nullptr && clipDepth_ > 0) {
            canvas_->restore();
            --clipDepth_;
        }
    }

    void get_client_rect(litehtml::position& client) const override {
        client = litehtml::position(0, 0, static_cast<int>(width_), kClientHeight);
    }

    std::shared_ptr<litehtml::element>
    create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                   const std::shared_ptr<litehtml::document>&) override {
        return nullptr; // litehtml's own elements
    }

    void get_media_features(litehtml::media_features& media) const override {
        // From here on checkBudget() may throw. The flag is mutable because litehtml declares this
        // callback const.
        parsed_ = true;
        media.type = litehtml::media_type_screen;
        media.width = static_cast<int>(width_);
        media.height = kClientHeight;
        media.device_width = Renderer::kWidth;
        media.device_height = Renderer::kHeight;
        media.color = 8;
        media.color_index = 0;
        media.monochrome = 0;
        media.resolution = 96;
    }

    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "es";
        culture.clear();
    }

private:
    using Clock = std::chrono::steady_clock;

    // Keeps the decoration beside the font, because litehtml passes draw_text() just the handle
    // and the lines have to be drawn there.
    struct FontEntry {
        ui::Font font;
        unsigned decoration = 0;
    };

    void checkBudget() const {
        // The clock is read only while a budget is running and parsing is done, which keeps the
        // check cheap in other calls. The exception passes through litehtml's own frames and is
        // caught in make().
        if (budgeted_ && parsed_ && Clock::now() > deadline_) {
            throw LayoutAbandoned{};
        }
    }

    const ui::Image* imageFor(const litehtml::tchar_t* src) const {
        if (src == nullptr) {
            return nullptr;
        }
        const auto it = images_.find(src);
        // A source listed with a null image or one without pixels counts as missing, so callers
        // need to test for null alone.
        return it != images_.end() && it->second && it->second->hasPixels() ? it->second.get()
                                                                            : nullptr;
    }

    const FontEntry* fontFor(litehtml::uint_ptr handle) const {
        // Valid handles run from 1 to the number of fonts. The pointer returned goes into a
        // vector, so it must not be kept across create_font(), which may move the entries.
        if (handle == 0 || handle > fonts_.size()) {
            return nullptr;
        }
        return &fonts_[handle - 1];
    }

    float width_ = 0;
    ui::WebImages images_;
    std::vector<std::string> sources_;
    std::vector<FontEntry> fonts_;
    Renderer* renderer_ = nullptr;
    Canvas* canvas_ = nullptr;
    int clipDepth_ = 0;
    Clock::time_point deadline_;
    bool budgeted_ = false;
    mutable bool parsed_ = false;
};

std::shared_ptr<HtmlDocument> HtmlDocument::make(const std::string& html, float width,
                                                 const ui::WebImages& images,
                                                 double budgetSeconds) {
    // Written as a negation so that NaN fails too, along with zero and negative widths; the second
    // test rejects infinity.
    if (!(width > 0) || !std::isfinite(width)) {
        return nullptr;
    }
    std::shared_ptr<HtmlDocument> doc(new HtmlDocument());
    doc->width_ = width;
    // Made before the document, which keeps a plain pointer to it for its callbacks and so must be
    // destroyed first.
    doc->container_ = std::make_unique<HtmlContainer>(width, images);
    const BoundedPage page = boundPage(html);
    if (page.flattened > 0) {
        foundation::logf("Web page nested deeper than %zu levels: %zu tags dropped",
                         BoundedPage::kMaxDepth, page.flattened);
    }
    if (page.tooCostly()) {
        foundation::logf("Web page not laid out: %zu style selectors over %zu elements",
                         page.selectors, page.elements);
        // Comes back without a litehtml document but not null: draw() then paints nothing, and
        // null stays the answer to an unusable width.
        return doc;
    }
    doc->container_->startBudget(budgetSeconds);
    try {
        doc->document_ = litehtml::document::createFromUTF8(
            page.html.c_str(), doc->container_.get(), &sharedContext());
        if (doc->document_) {
            // litehtml lays out in whole pixels: 320.7 becomes 320, and a width below 1 is raised
            // to 1.
            const int w = std::max(1, static_cast<int>(width));
            doc->document_->render(w);
            doc->height_ = static_cast<float>(std::max(0, doc->document_->height()));
            // Must follow render(), since elements get their positions there.
            doc->collectLinks();
        }
    } catch (const LayoutAbandoned&) {
        // The panel stays empty: no height, no links, no pictures to fetch.
        doc->container_->endBudget();
        doc->document_.reset();
        doc->height_ = 0;
        doc->links_.clear();
        doc->container_->forgetSources();
        foundation::logf("Web page abandoned: its layout took longer than %g s", budgetSeconds);
    }
    doc->container_->endBudget();
    return doc;
}

HtmlDocument::~HtmlDocument() {
    // The document calls into the container while it goes.
    document_.reset();
}

const std::vector<std::string>& HtmlDocument::imageSources() const {
    return container_->sources();
}

void HtmlDocument::collectLinks() {
    links_.clear();
    const auto root = document_ ? document_->root() : nullptr;
    if (!root) {
        return;
    }
    // Every leaf (word or space) inside an <a href> gives one box.
    struct Walker {
        std::vector<ui::WebLink>& out;
        // Walks depth first and hands the current link target down. A nested link with its own
        // href replaces the outer one for its children, and a hidden element drops out with all it
        // contains.
        void visit(const litehtml::element::ptr& el, const std::string& href) {
            if (!el || el->get_display() == litehtml::display_none) {
                return;
            }
            std::string current = href;
            const char* tag = el->get_tagName();
            if (tag != nullptr && litehtml::t_strcasecmp(tag, "a") == 0) {
                // An anchor without href keeps the target inherited from around it.
                if (const char* h = el->get_attr("href"); h != nullptr) {
                    current = h;
                }
            }
            const std::size_t n = el->get_children_count();
            if (n == 0) {
                // An empty target gives no box, nor does a leaf without area. A link around two
                // words thus yields a box for each word and one for a space of some width between
                // them, all with the same target.
                if (!current.empty()) {
                    const litehtml::position p = el->get_placement();
                    if (p.width > 0 && p.height > 0) {
                        out.push_back({current, toRect(p)});
                    }
                }
                return;
            }
            for (std::size_t i = 0; i < n; ++i) {
                visit(el->get_child(static_cast<int>(i)), current);
            }
        }
    };
    Walker{links_}.visit(root, "");
}

void HtmlDocument::draw(Renderer& renderer, Canvas& canvas, float scrollY, ui::Rect clip) {
    if (!document_) {
        return;
    }
    canvas.save();
    canvas.clipTo(clip);
    // With nothing of the page visible the walk through its elements is skipped; the restore below
    // still runs.
    if (!canvas.clipEmpty()) {
        container_->lend(&renderer, &canvas);
        // Rounded to a whole pixel because litehtml takes integer offsets: 10.6 scrolls by 11.
        const int top = static_cast<int>(std::lround(scrollY));
        // litehtml's clip is in page coordinates shifted like the drawing.
        const litehtml::position visible(static_cast<int>(clip.x()), static_cast<int>(clip.y()),
                                         static_cast<int>(std::ceil(clip.width())),
                                         static_cast<int>(std::ceil(clip.height())));
        // The page is moved up by the scroll offset: scrolled by 100, an element at 130 is drawn
        // at 30.
        document_->draw(0, 0, -top, &visible);
        container_->endDraw();
    }
    canvas.restore();
}

void installWebEngine() {
    // An engine that is already set stays in place, so repeated calls change nothing.
    if (ui::WebView::hasLayoutEngine()) {
        return;
    }
    ui::WebView::setLayoutEngine([](const std::string& html, float width,
                                    const ui::WebImages& images) -> std::shared_ptr<ui::WebLayout> {
        return HtmlDocument::make(html, width, images);
    });
}

} // namespace zarvo::platform::render
