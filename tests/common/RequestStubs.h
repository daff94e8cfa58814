#pragma once

#include "common/AppContext.h"
#include "common/LogRedaction.h"
#include "common/Look.h"
#include "common/ServerRequest.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "support/Harness.h"

#include <memory>
#include <string>
#include <vector>

namespace zarvo::testing {

// An application that only counts what the request machinery asks of it.
class StubApp final : public common::AppContext {
public:
    explicit StubApp(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {
        common::AppContext::setCurrent(this);
    }
    ~StubApp() override {
        if (common::AppContext::current() == this) {
            common::AppContext::setCurrent(nullptr);
        }
    }
    StubApp(const StubApp&) = delete;
    StubApp& operator=(const StubApp&) = delete;

    std::string urlConexion() const override { return baseUrl_; }
    void setCurrentView(const std::shared_ptr<platform::ui::View>& view) override {
        currentView = view;
    }
    // One overlay object, as in the app: a show while it is up lays it again.
    void showLoadingView() override {
        ++shows;
        overlayOn = currentView.lock();
        up = true;
    }
    void stopLoadingView() override {
        ++stops;
        overlayOn.reset();
        up = false;
    }
    void headerFillFromStoredRecord() override { ++headerFills; }
    // Navigation and help, in the order asked ("goHome", "seccion=portada", ...).
    void goHome() override { asked.push_back("goHome"); }
    void goBack() override { asked.push_back("goBack"); }
    void setSeccion(std::string name) override { asked.push_back("seccion=" + name); }
    void setSecConsejos(std::string name) override { asked.push_back("consejos=" + name); }
    void mostrarAyuda() override { asked.push_back("mostrarAyuda"); }
    void muestraConsejo() override { asked.push_back("muestraConsejo"); }

    bool overlayUp() const { return up; }

    std::weak_ptr<platform::ui::View> currentView;
    std::shared_ptr<platform::ui::View> overlayOn;
    int shows = 0;
    int stops = 0;
    int headerFills = 0;
    bool up = false;
    std::vector<std::string> asked;

private:
    std::string baseUrl_;
};

// A screen with its own view and one request, recording the actions run.
class TestScreen final : public common::RequestOwner {
public:
    explicit TestScreen(common::RequestOptions options = {}) : request(*this, std::move(options)) {}

    void send(const std::string& tag, const std::string& script, const std::string& body = "") {
        request.callFrom = tag;
        request.connectToServer(script, body);
    }

    void requestFinished(const std::string& tag, const common::Reply& reply) override {
        finished.push_back({tag, reply, request.baseURL(), request.serverData()});
    }
    std::shared_ptr<platform::ui::View> requestView() override { return view; }
    std::string requestAcceptTitle() override { return "Aceptar"; }
    void requestFailed(const std::string& tag, const common::Error&) override {
        failed.push_back(tag);
    }

    struct Finished {
        std::string tag;
        common::Reply reply;
        // What the action could still read of the request.
        std::string baseURL;
        std::string serverData;
    };
    std::shared_ptr<platform::ui::View> view =
        platform::ui::View::make(platform::ui::Rect(0, 0, 320, 460));
    std::vector<Finished> finished;
    std::vector<std::string> failed;
    common::ServerRequest request; // last: it goes before the rest of the screen
};

// The harness with a key window for alerts and the stub application.
class RequestHarness : public Harness {
public:
    RequestHarness() {
        common::installLogRedaction();
        common::look::install();
        window.makeKeyAndVisible();
    }
    platform::ui::Window window;
    StubApp app{server().baseUrl()};
};

} // namespace zarvo::testing
