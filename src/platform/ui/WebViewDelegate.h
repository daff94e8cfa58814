#pragma once

#include "platform/foundation/Error.h"
#include "platform/foundation/Request.h"

namespace zarvo::platform::ui {

class WebView;

// Why a web view is about to load something.
enum class WebNavigationType { LinkClicked, Other };

// Everything has a default, so an owner overrides only what it uses. All calls
// come from the run loop, never from inside the call that asked for the load.
class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;
    // Asked before every load; no leaves the view as it is.
    virtual bool shouldStartLoad(WebView&, const foundation::Request&, WebNavigationType) {
        return true;
    }
    virtual void didStartLoad(WebView&) {}
    virtual void didFinishLoad(WebView&) {}
    // The page shown before stays.
    virtual void didFailLoad(WebView&, const foundation::Error&) {}
};

} // namespace zarvo::platform::ui
