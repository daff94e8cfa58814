#pragma once

#include "platform/foundation/Connection.h"
#include "platform/foundation/ConnectionDelegate.h"
#include "platform/foundation/Error.h"
#include "platform/foundation/Lifetime.h"
#include "platform/foundation/Request.h"
#include "platform/ui/DelegateRef.h"
#include "platform/ui/View.h"
#include "platform/ui/WebLayout.h"
#include "platform/ui/WebViewDelegate.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo::platform::ui {

// Shows an HTML page fetched through the connection layer. Only http and https
// are fetched; scripts never run. The page's own pictures (on the page's host,
// http or https) are fetched too, each capped and checked to be a picture;
// nothing is fetched from another host, and no style sheet. Layout and drawing
// belong to the renderer, which installs a layout engine; without one the view
// still loads and keeps pages (content height 0, no links).
//
// Every load, link taps included, first asks the delegate on a later run-loop
// turn; one allowed load replaces the one in flight.
class WebView : public View, private foundation::ConnectionDelegate {
public:
    // Cap on a page's bytes when the request sets none.
    static constexpr std::size_t kDefaultMaxBytes = 4 * 1024 * 1024;
    // Caps on the pictures of one page.
    static constexpr std::size_t kMaxImageBytes = Image::kMaxDownloadBytes;
    static constexpr std::size_t kMaxImages = 32;

    static std::shared_ptr<WebView> make(Rect frame = {});
    ~WebView() override;
    const char* className() const override { return "WebView"; }
    bool handlesTouches() const override { return true; }

    // Asks the delegate (Other), then fetches. A URL that is not http or https
    // fails the load with an Error and fetches nothing.
    void loadRequest(foundation::Request request);
    // Asks the delegate (Other) with a GET of baseURL, then shows the HTML;
    // relative links resolve against baseURL.
    void loadHTMLString(std::string html, std::string baseURL);
    // Drops the load in flight and any not yet asked; nothing more is told.
    void stopLoading();
    // From loadRequest / loadHTMLString (or an allowed link) until the load ends.
    bool isLoading() const;

    // The HTML shown (UTF-8; a page that is not is read as Latin-1).
    const std::string& html() const { return html_; }
    // The last request whose load started: URL, method, header fields, body.
    const foundation::Request& request() const { return request_; }
    // The URL of the page shown (after redirects); links resolve against it.
    const std::string& pageURL() const { return pageURL_; }

    // Not owned; consulted only while the owner's Lifetime lasts.
    void setDelegate(WebViewDelegate* delegate, const foundation::Lifetime& owner);
    void clearDelegate();
    WebViewDelegate* delegate() const;

    // Vertical scroll of long pages, clamped to what the page needs.
    float scrollOffset() const { return scrollOffset_; }
    void setScrollOffset(float y);
    float contentHeight() const;

    // A tap on a link with this href: asks the delegate (LinkClicked) and, when
    // allowed, loads it here (http and https only). Relative links resolve
    // against the page URL.
    void tapLink(const std::string& href);
    // The href of the link under a point of the view, "" when none.
    std::string linkAt(Point p) const;

    // A drag scrolls; a tap that hits a link taps it.
    void touchBegan(Point p) override;
    void touchMoved(Point p) override;
    void touchEnded(Point p) override;
    void touchCancelled() override;

    // The pictures of the page shown that have arrived and decoded.
    const WebImages& images() const { return images_; }
    // Whether a picture's source may be fetched for a page at pageURL: http or
    // https on the very host (and port) of the page.
    static bool isPagesOwnImage(const std::string& pageURL, const std::string& imageURL);

    // The renderer's HTML engine: lays a page out at a width with the pictures
    // that have arrived (null when it cannot).
    using LayoutEngine = std::function<std::shared_ptr<WebLayout>(
        const std::string& html, float width, const WebImages& images)>;
    static void setLayoutEngine(LayoutEngine engine);
    static bool hasLayoutEngine();
    // The page laid out at the view's width, made on first need and kept until
    // the page, the width or the engine changes. Null without an engine.
    std::shared_ptr<WebLayout> layout() const;

    // ref read against base (RFC 3986 rules for http URLs); ref as is when it
    // has a scheme of its own or base has none.
    static std::string resolveURL(const std::string& base, const std::string& ref);

protected:
    WebView();
    explicit WebView(Rect frame);

private:
    void navigate(foundation::Request request, WebNavigationType type,
                  std::optional<std::string> html);
    void begin(foundation::Request request, std::optional<std::string> html);
    void fail(const foundation::Error& error);
    void cancelConnection();
    void showPage(std::string html, std::string url);

    class ImageFetch;
    void askForImages();
    void fetchImages();
    void imageArrived(const std::string& source, std::string_view bytes);
    void dropImages();

    void didReceiveResponse(const foundation::Response& response) override;
    void didReceiveData(std::string_view bytes) override;
    void didFinishLoading() override;
    void didFailWithError(const foundation::Error& error) override;

    std::string html_;
    std::string pageURL_;
    foundation::Request request_;
    std::shared_ptr<foundation::Connection> connection_;
    std::string body_;
    std::string responseURL_;
    int pendingLoads_ = 0;
    std::uint64_t generation_ = 0; // stopLoading drops navigations asked before it
    float scrollOffset_ = 0;
    std::optional<Point> touchStart_;
    float touchStartOffset_ = 0;
    bool touchMoved_ = false;
    DelegateRef<WebViewDelegate> delegate_;

    mutable std::shared_ptr<WebLayout> layout_;
    mutable float layoutWidth_ = -1;
    mutable std::uint64_t layoutPage_ = 0;
    mutable std::uint64_t layoutEngine_ = 0;
    std::uint64_t page_ = 1; // moves on with every page shown

    // One entry per source asked for on this page, refused ones included, so
    // that none is asked twice.
    std::map<std::string, std::unique_ptr<ImageFetch>> imageFetches_;
    WebImages images_;
    mutable bool imagesAsked_ = false;
};

using WebViewPtr = std::shared_ptr<WebView>;

} // namespace zarvo::platform::ui
