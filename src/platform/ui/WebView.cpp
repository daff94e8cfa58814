/*
 * Loads a page, lays it out through a pluggable engine, scrolls it and follows taps on its links.
 * Loads and taps go through navigate(), which asks the delegate on a later turn, then begin(),
 * which shows given HTML at once or opens a connection whose body reaches showPage() when it ends.
 * The layout is built on demand and cached; pictures are fetched on a later turn and discard that
 * cache as they arrive. The counters generation_, page_ and the engine's own let posted tasks and
 * cached layouts be recognised as outdated.
 */
#include "platform/ui/WebView.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace zarvo::platform::ui {

namespace {

using foundation::Error;
using foundation::Request;

// Movement below this is still a tap.
constexpr float kTapSlop = 6;

// The engine shared by every web view. The generation rises with each replacement, so layout() can
// tell that a cached layout came from an earlier engine.
struct EngineSlot {
    WebView::LayoutEngine engine;
    std::uint64_t generation = 1;
};

EngineSlot& engineSlot() {
    static EngineSlot slot;
    return slot;
}

// Decides whether text is taken as it is or converted from Latin-1. n is the number of
// continuation bytes the lead byte calls for: 0xC3 needs one, 0xE2 two, 0xF0 three. The leads 0xC0
// and 0xC1 could only begin overlong forms, and those above 0xF4 lie beyond the last Unicode code
// point.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        if (c < 0x80) {
            n = 0;
        } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            n = 1;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            n = 3;
        } else {
            return false;
        }
        // Catches a sequence cut off by the end of the text, before the loop below indexes past
        // it: with 3 bytes in all, a three-byte lead at index 1 would need index 3.
        if (i + n >= s.size() && n > 0) {
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += n + 1;
    }
    return true;
}

// Latin-1 byte values equal their code points, so any input converts. Bytes from 0x80 up become
// two: 0xE9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
std::string latin1ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string trimmed(std::string_view s) {
    // The cast matters: isspace() is undefined for negative values, which a plain char may hold
    // for bytes from 0x80 up.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return std::string(s);
}

// Length of a leading "scheme:" (0 when there is none).
std::size_t schemeLength(std::string_view s) {
    // The colon is counted, so "http:" gives 5. A '/', '?' or '#' ahead of the first colon ends
    // the search with 0, which keeps "a/b:c" a relative path.
    if (s.empty() || std::isalpha(static_cast<unsigned char>(s[0])) == 0) {
        return 0;
    }
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ':') {
            return i + 1;
        }
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '+' && c != '-' && c != '.') {
            return 0;
        }
    }
    return 0;
}

// Resolves "." and ".." in a path by keeping a stack of segments. "/a/b/../c" splits into "", "a",
// "b", "..", "c"; the ".." pops "b", and joining the rest gives "/a/c".
std::string removeDotSegments(std::string_view path) {
    std::vector<std::string> out;
    std::size_t i = 0;
    // A final dot segment names a directory but leaves no segment behind, so its slash has to be
    // restored: "/a/b/.." becomes "/a/", not "/a".
    const bool trailing =
        path.ends_with("/.") || path.ends_with("/..") || path == "." || path == "..";
    // The bound includes size() itself, so a path ending in '/' yields one last empty segment and
    // keeps its slash.
    while (i <= path.size()) {
        const std::size_t slash = path.find('/', i);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        const std::string_view seg = path.substr(i, end - i);
        if (seg == "..") {
            // The first entry is the empty segment before the leading slash. It is never popped,
            // so "/../x" stops at the root and gives "/x".
            if (out.size() > 1) {
                out.pop_back();
            }
        } else if (seg != ".") {
            out.emplace_back(seg);
        }
        if (slash == std::string_view::npos) {
            break;
        }
        i = slash + 1;
    }
    std::string result;
    for (std::size_t k = 0; k < out.size(); ++k) {
        if (k > 0) {
            result.push_back('/');
        }
        result += out[k];
    }
    if (trailing && !result.ends_with('/')) {
        result.push_back('/');
    }
    if (!result.starts_with('/')) {
        result.insert(result.begin(), '/');
    }
    return result;
}

// "http://" or "https://" and the lowercased authority of a URL; "" when it
// is neither, or names a user (a way to dress up another host).
std::string httpAuthority(std::string_view url) {
    const std::size_t scheme = schemeLength(url);
    std::string lowered(url.substr(0, scheme));
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if ((lowered != "http:" && lowered != "https:") || url.substr(scheme, 2) != "//") {
        return "";
    }
    const std::size_t start = scheme + 2;
    // The authority runs to the first '/', '?' or '#'. When there is none, min() turns npos into
    // the end of the string.
    const std::size_t end = std::min(url.find_first_of("/?#", start), url.size());
    std::string authority(url.substr(start, end - start));
    if (authority.empty() || authority.find('@') != std::string::npos) {
        return "";
    }
    std::transform(authority.begin(), authority.end(), authority.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return authority;
}

} // namespace

// One picture of the page on its way; dropping it cancels the fetch.
class WebView::ImageFetch final : private foundation::ConnectionDelegate {
public:
    // The view is held by reference. It owns its fetches through imageFetches_ and clears them in
    // its destructor, so they do not outlive it.
    ImageFetch(WebView& view, std::string source) : view_(view), source_(std::move(source)) {}
    ~ImageFetch() override {
        if (connection_) {
            connection_->cancel();
        }
    }
    ImageFetch(const ImageFetch&) = delete;
    ImageFetch& operator=(const ImageFetch&) = delete;

    void start(Request request) {
        connection_ = foundation::Connection::start(std::move(request), view_.lifetime(), *this);
    }

private:
    void didReceiveResponse(const foundation::Response& response) override {
        status_ = response.status;
        // A further response starts the picture again, so bytes of an earlier reply do not mix
        // with it.
        bytes_.clear();
    }
    void didReceiveData(std::string_view bytes) override { bytes_.append(bytes); }
    void didFinishLoading() override {
        // Released before the view is told, so the destructor has no finished connection left to
        // cancel.
        connection_.reset();
        const std::string bytes = std::move(bytes_);
        bytes_.clear();
        // A picture, unlike a page, is judged by its status: the body of a 404 would be an error
        // text, not an image.
        if (status_ < 200 || status_ >= 300) {
            foundation::logf("Web image not loaded (status %ld): %s", status_, source_.c_str());
            return;
        }
        view_.imageArrived(source_, bytes);
    }
    void didFailWithError(const Error& error) override {
        connection_.reset();
        bytes_.clear();
        foundation::logf("Web image not loaded (%s): %s", error.localizedDescription.c_str(),
                         source_.c_str());
    }

    WebView& view_;
    std::string source_;
    std::string bytes_;
    long status_ = 0;
    std::shared_ptr<foundation::Connection> connection_;
};

std::shared_ptr<WebView> WebView::make(Rect frame) {
    return std::shared_ptr<WebView>(new WebView(frame));
}

WebView::WebView() : WebView(Rect{}) {}

WebView::WebView(Rect frame) : View(frame) {
    // Like the phone's web view: an opaque white page until told otherwise.
    setOpaque(true);
    setBackgroundColor(Color::whiteColor());
}

WebView::~WebView() {
    // Both kinds of transfer report back to this object, so they are ended while its members still
    // exist.
    cancelConnection();
    imageFetches_.clear();
}

void WebView::setDelegate(WebViewDelegate* delegate, const foundation::Lifetime& owner) {
    delegate_.set(delegate, owner);
}

void WebView::clearDelegate() {
    delegate_.clear();
}

WebViewDelegate* WebView::delegate() const {
    return delegate_.get();
}

void WebView::loadRequest(Request request) {
    // Counted at the call, so isLoading() is true before the posted task has run.
    ++pendingLoads_;
    navigate(std::move(request), WebNavigationType::Other, std::nullopt);
}

void WebView::loadHTMLString(std::string html, std::string baseURL) {
    ++pendingLoads_;
    // The base address travels as the request's URL: the delegate sees it in shouldStartLoad(),
    // and begin() makes it the page's address, against which links are resolved.
    Request request;
    request.url = std::move(baseURL);
    navigate(std::move(request), WebNavigationType::Other, std::move(html));
}

void WebView::tapLink(const std::string& href) {
    // A tapped link is not counted in pendingLoads_, so the view does not report loading on its
    // account until the delegate has agreed and a connection is open.
    Request request;
    request.url = resolveURL(pageURL_, href);
    navigate(std::move(request), WebNavigationType::LinkClicked, std::nullopt);
}

void WebView::navigate(Request request, WebNavigationType type, std::optional<std::string> html) {
    const bool counted = type == WebNavigationType::Other;
    // Captured at posting time. stopLoading() raises generation_, so a task posted before it no
    // longer matches and leaves without touching pendingLoads_, which was already set to zero.
    const std::uint64_t generation = generation_;
    std::weak_ptr<View> weak = weak_from_this();
    foundation::RunLoop::main().post(lifetime(), [this, weak, generation, counted, type,
                                                  request = std::move(request),
                                                  html = std::move(html)]() mutable {
        if (generation != generation_) {
            return; // stopped since
        }
        // The delegate may drop the last reference to the view.
        auto keep = weak.lock();
        // Taken back before the delegate is asked, so a refused load does not leave isLoading()
        // true.
        if (counted) {
            --pendingLoads_;
        }
        if (auto* d = delegate(); d && !d->shouldStartLoad(*this, request, type)) {
            return;
        }
        if (generation != generation_) {
            return; // the delegate stopped the view
        }
        begin(std::move(request), std::move(html));
    });
}

void WebView::begin(Request request, std::optional<std::string> html) {
    // One page load runs at a time: an earlier one still arriving is cancelled here, while the old
    // page stays on show until showPage() replaces it.
    cancelConnection();
    // Keeps the request as it was asked for; the default size limit below goes only into the copy
    // that is sent.
    request_ = request;
    if (html) {
        // The delegate is looked up anew for each call, since it may be cleared or replaced during
        // the one before.
        if (auto* d = delegate()) {
            d->didStartLoad(*this);
        }
        showPage(validUtf8(*html) ? std::move(*html) : latin1ToUtf8(*html), request_.url);
        if (auto* d = delegate()) {
            d->didFinishLoad(*this);
        }
        return;
    }
    if (!request.maxBytes) {
        request.maxBytes = kDefaultMaxBytes;
    }
    body_.clear();
    // Serves as the page's address unless a response names another, as after a redirect. It has to
    // be copied before the request is moved away on the next line.
    responseURL_ = request.url;
    connection_ = foundation::Connection::start(std::move(request), lifetime(), *this);
    // Without a connection the delegate hears didFailLoad() alone, with no didStartLoad() before
    // it.
    if (!connection_) {
        foundation::log("Could not create connection");
        fail(Error::make(Error::Kind::Unsupported, "unsupported URL"));
        return;
    }
    if (auto* d = delegate()) {
        d->didStartLoad(*this);
    }
}

void WebView::fail(const Error& error) {
    if (auto* d = delegate()) {
        d->didFailLoad(*this, error);
    }
}

void WebView::cancelConnection() {
    if (connection_) {
        connection_->cancel();
        connection_.reset();
    }
    body_.clear();
}

void WebView::stopLoading() {
    ++generation_;
    pendingLoads_ = 0;
    cancelConnection();
    // Pictures still on their way stop too; those that arrived stay.
    for (auto& entry : imageFetches_) {
        // The entry stays with an empty fetch, so fetchImages() still counts the source as dealt
        // with and does not start it again for this page.
        entry.second.reset();
    }
}

bool WebView::isLoading() const {
    // Pictures do not count: the view stops loading when the page itself has arrived.
    return pendingLoads_ > 0 || connection_ != nullptr;
}

void WebView::showPage(std::string html, std::string url) {
    html_ = std::move(html);
    pageURL_ = std::move(url);
    // Outdates the cached layout and any picture request still posted for the previous page.
    ++page_;
    layout_.reset();
    scrollOffset_ = 0;
    // Has to come before imagesAsked_ is set below, because it clears that flag.
    dropImages();
    if (hasLayoutEngine()) {
        // The page's pictures start at once, not at its first drawing.
        imagesAsked_ = true;
        askForImages();
    }
    setNeedsDisplay();
}

void WebView::dropImages() {
    // Destroying a fetch cancels its connection, so no picture of the old page can arrive for the
    // new one.
    imageFetches_.clear();
    images_.clear();
    imagesAsked_ = false;
    setNeedsDisplay();
}

bool WebView::isPagesOwnImage(const std::string& pageURL, const std::string& imageURL) {
    const std::string page = httpAuthority(pageURL);
    // A page without a usable http or https authority owns no pictures. Without the test for
    // empty, two unusable addresses would compare equal.
    return !page.empty() && httpAuthority(imageURL) == page;
}

void WebView::askForImages() {
    // Never from inside layout or drawing: on a later turn, for this page only.
    const std::uint64_t page = page_;
    foundation::RunLoop::main().post(lifetime(), [this, page] {
        if (page == page_) {
            fetchImages();
        }
    });
}

void WebView::fetchImages() {
    // The shared_ptr keeps the layout and its list of sources alive through the loop, even if
    // layout_ is reset meanwhile.
    auto l = layout();
    if (!l) {
        imagesAsked_ = false; // asked again once the view has a width
        return;
    }
    for (const std::string& source : l->imageSources()) {
        // Finished, failed, stopped and refused sources count as well, as their entries stay in
        // the map. The limit is per page, since dropImages() empties it.
        if (imageFetches_.size() >= kMaxImages) {
            foundation::logf("Web page has more than %zu pictures; the rest are not fetched",
                             kMaxImages);
            break;
        }
        if (imageFetches_.count(source) != 0) {
            continue;
        }
        auto fetch = std::make_unique<ImageFetch>(*this, source);
        const std::string url = resolveURL(pageURL_, source);
        // The resolved address is compared, not the source as written: a relative "a.png" has no
        // authority of its own.
        if (isPagesOwnImage(pageURL_, url)) {
            Request request;
            request.url = url;
            request.maxBytes = kMaxImageBytes;
            // A redirect could lead to another host.
            request.redirects = foundation::Redirects::None;
            fetch->start(std::move(request));
        } else {
            foundation::logf("Web image refused, not on the page's host: %s", source.c_str());
        }
        // A refused source is entered too, with a fetch that was never started, so it is not tried
        // or logged again for this page.
        imageFetches_.emplace(source, std::move(fetch));
    }
}

void WebView::imageArrived(const std::string& source, std::string_view bytes) {
    setNeedsDisplay();
    // Only PNG, GIF and JPEG, checked by their header before any decoding.
    const auto size = Image::sniffSize(bytes);
    // Dimensions outside 1 to kMaxDimension are turned away before fromData() sees the bytes,
    // since a small file can declare a huge picture.
    const bool plausible = size && size->width >= 1 && size->height >= 1 &&
                           size->width <= Image::kMaxDimension &&
                           size->height <= Image::kMaxDimension;
    auto image = plausible ? Image::fromData(bytes) : nullptr;
    if (!image || !image->hasPixels()) {
        foundation::logf("Web image is no picture: %s", source.c_str());
        return;
    }
    images_[source] = std::move(image);
    // Laid out again: the picture takes its own size where the page gives none.
    layout_.reset();
}

void WebView::didReceiveResponse(const foundation::Response& response) {
    // Each hop starts the reply again.
    body_.clear();
    if (!response.url.empty()) {
        responseURL_ = response.url;
    }
}

void WebView::didReceiveData(std::string_view bytes) {
    body_.append(bytes);
}

void WebView::didFinishLoading() {
    // Holds the view to the end of this method, because the delegate may drop the last other
    // reference in didFinishLoad().
    auto keep = weak_from_this().lock();
    // Released first, so the finished connection no longer makes isLoading() true when the
    // delegate is told.
    connection_.reset();
    std::string bytes = std::move(body_);
    body_.clear();
    // The status is not judged: an error page shows as the server sent it.
    showPage(validUtf8(bytes) ? std::move(bytes) : latin1ToUtf8(bytes), responseURL_);
    if (auto* d = delegate()) {
        d->didFinishLoad(*this);
    }
}

void WebView::didFailWithError(const Error& error) {
    auto keep = weak_from_this().lock();
    connection_.reset();
    body_.clear();
    fail(error);
}

float WebView::contentHeight() const {
    auto l = layout();
    return l ? std::max(0.0f, l->contentHeight()) : 0.0f;
}

void WebView::setScrollOffset(float y) {
    // A page 1000 high in a view 400 high can scroll to 600: a request for 700 ends at 600, one
    // for -20 at 0. A page shorter than the view gives a limit of 0.
    const float limit = std::max(0.0f, contentHeight() - bounds().height());
    // Infinities and NaN go to the top; clamp() would hand a NaN straight through.
    scrollOffset_ = std::isfinite(y) ? std::clamp(y, 0.0f, limit) : 0.0f;
    setNeedsDisplay();
}

std::string WebView::linkAt(Point p) const {
    if (!bounds().contains(p)) {
        return "";
    }
    auto l = layout();
    if (!l) {
        return "";
    }
    // Link frames are in page coordinates: with an offset of 200, a touch at y = 30 is looked up
    // at 230. The first box containing the point wins.
    const Point page{p.x, p.y + scrollOffset_};
    for (const auto& link : l->links()) {
        if (link.frame.contains(page)) {
            return link.href;
        }
    }
    return "";
}

void WebView::touchBegan(Point p) {
    touchStart_ = p;
    // Each move is worked out from this starting offset rather than from the previous move, so
    // rounding and clamping do not add up along a drag.
    touchStartOffset_ = scrollOffset_;
    touchMoved_ = false;
}

void WebView::touchMoved(Point p) {
    if (!touchStart_) {
        return;
    }
    const float dy = p.y - touchStart_->y;
    // Once the finger has gone more than kTapSlop along either axis the touch stays a drag, even
    // if it returns to where it began.
    if (std::fabs(dy) > kTapSlop || std::fabs(p.x - touchStart_->x) > kTapSlop) {
        touchMoved_ = true;
    }
    // Moving up from y = 300 to 250 gives dy = -50, so an offset of 100 at the start becomes 150.
    if (touchMoved_) {
        // The page follows the finger.
        setScrollOffset(touchStartOffset_ - dy);
    }
}

void WebView::touchEnded(Point p) {
    // The lifting point counts as a move, so a finger lifted far from its start makes no tap even
    // if no move was reported in between.
    touchMoved(p);
    const bool tap = touchStart_ && !touchMoved_;
    touchStart_.reset();
    touchMoved_ = false;
    if (!tap) {
        return;
    }
    const std::string href = linkAt(p);
    if (!href.empty()) {
        tapLink(href);
    }
}

void WebView::touchCancelled() {
    // Scrolling done so far stays; only the possible tap is given up.
    touchStart_.reset();
    touchMoved_ = false;
}

void WebView::setLayoutEngine(LayoutEngine engine) {
    EngineSlot& slot = engineSlot();
    // An empty engine turns layout off: layout() then returns null, the content height is 0 and no
    // link is found.
    slot.engine = std::move(engine);
    ++slot.generation;
}

bool WebView::hasLayoutEngine() {
    return static_cast<bool>(engineSlot().engine);
}

std::shared_ptr<WebLayout> WebView::layout() const {
    const EngineSlot& slot = engineSlot();
    if (!slot.engine) {
        layout_.reset();
        return nullptr;
    }
    const float width = bounds().width();
    // Covers the width, the page and the engine. Pictures are not part of the test, which is why
    // imageArrived() resets layout_ itself. A null layout, as at zero width, is tried again at the
    // next call.
    if (!layout_ || layoutWidth_ != width || layoutPage_ != page_ ||
        layoutEngine_ != slot.generation) {
        layout_ = width > 0 ? slot.engine(html_, width, images_) : nullptr;
        layoutWidth_ = width;
        layoutPage_ = page_;
        layoutEngine_ = slot.generation;
    }
    // Reached when showPage() ran without an engine or fetchImages() found no layout. The flag is
    // set before asking, so repeated calls for the same page post a single request.
    if (layout_ && !imagesAsked_ && !layout_->imageSources().empty()) {
        imagesAsked_ = true;
        // The layout is what knows the page's pictures; asking is no change
        // of what the page shows.
        const_cast<WebView*>(this)->askForImages();
    }
    return layout_;
}

// Turns a reference into an absolute address. Against a base ending in "/a/b?x#f", "c" leads to
// "/a/c", "/c" to "/c", "?y" to "/a/b?y", and "#g" to "/a/b?x#g".
std::string WebView::resolveURL(const std::string& base, const std::string& refIn) {
    const std::string ref = trimmed(refIn);
    if (schemeLength(ref) > 0) {
        return ref;
    }
    const std::size_t baseScheme = schemeLength(base);
    if (baseScheme == 0 || base.compare(baseScheme, 2, "//") != 0) {
        return ref;
    }
    // base = scheme://authority path ?query #fragment
    const std::size_t authStart = baseScheme + 2;
    std::size_t authEnd = base.find_first_of("/?#", authStart);
    if (authEnd == std::string::npos) {
        authEnd = base.size();
    }
    // Scheme and authority without a trailing slash; the path begins at authEnd and is empty when
    // the base stops there.
    const std::string origin = base.substr(0, authEnd);
    std::size_t pathEnd = base.find_first_of("?#", authEnd);
    if (pathEnd == std::string::npos) {
        pathEnd = base.size();
    }
    std::string path = base.substr(authEnd, pathEnd - authEnd);
    const std::size_t fragment = base.find('#', authEnd);
    // Without a '#', fragment is npos and substr() takes the whole base.
    const std::string withoutFragment = base.substr(0, fragment);

    if (ref.empty()) {
        return withoutFragment;
    }
    if (ref.starts_with("//")) {
        // A reference starting with "//" brings its own authority and borrows only the base's
        // scheme.
        return base.substr(0, baseScheme) + ref;
    }
    if (ref.front() == '#') {
        return withoutFragment + ref;
    }
    if (ref.front() == '?') {
        return origin + (path.empty() ? "/" : path) + ref;
    }
    // Split the reference's path from its query and fragment.
    const std::size_t refPathEnd = std::min(ref.find_first_of("?#"), ref.size());
    const std::string refPath = ref.substr(0, refPathEnd);
    const std::string refRest = ref.substr(refPathEnd);
    std::string merged;
    // front() is valid here: a reference that is empty or begins with '#' or '?' has already
    // returned, so refPath holds at least one character.
    if (refPath.front() == '/') {
        merged = refPath;
    } else {
        const std::size_t slash = path.rfind('/');
        // The base's last segment is replaced, not extended. A base with an empty path counts as
        // the root.
        merged = (slash == std::string::npos ? "/" : path.substr(0, slash + 1)) + refPath;
    }
    // The query and fragment are added after the dot segments are resolved, so a ".." inside a
    // query stays as written.
    return origin + removeDotSegments(merged) + refRest;
}

} // namespace zarvo::platform::ui
