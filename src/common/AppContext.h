#pragma once

#include "common/CompactHeader.h"
#include "platform/foundation/Value.h"
#include "platform/ui/View.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace zarvo::platform::ui {
class Image;
class ImageView;
class Label;
} // namespace zarvo::platform::ui

namespace zarvo::common {

// What screens need of the application object, without knowing the shell:
// the base URL, the loading overlay and the header refresh. The app delegate
// implements it and installs itself for the life of the process.
class AppContext {
public:
    virtual ~AppContext() = default;

    static AppContext* current();
    static void setCurrent(AppContext* context);

    // The base URL of every script, ending in "/".
    virtual std::string urlConexion() const = 0;

    // The loading overlay is laid on the current view.
    virtual void setCurrentView(const std::shared_ptr<platform::ui::View>& view) = 0;
    virtual void showLoadingView() = 0;
    virtual void stopLoadingView() = 0;
    // The overlay's transition image, which screens also lay behind their
    // panels; none where there is no app delegate.
    virtual std::shared_ptr<platform::ui::ImageView> transitionImage() { return nullptr; }
    // The overlay's message label, there once the overlay is shown; none
    // where there is no app delegate.
    virtual std::shared_ptr<platform::ui::Label> lblTransaccion() { return nullptr; }

    // After a local patch of the session record: one header fill from the
    // stored record without a request, the next refresh asks the server again.
    virtual void headerFillFromStoredRecord() = 0;
    // What other subsystems' screens call; the app delegate answers (the
    // request stubs of the tests leave them empty).
    // The header's refresh (a request unless a fill from the record is due).
    virtual void datosCabecera() {}
    // The club header over the screen.
    virtual void showClubHeader() {}
    virtual void hideClubHeader() {}
    // 1: the next header refresh asks the server.
    virtual void setUpdateHeader(int /*flag*/) {}
    // The level-up notice over the current screen, from the stored record.
    virtual void SubeNivelView() {}

    // Images by name: the app's own, else the server's image folder through
    // the file cache; and a URL's image through the cache file of that name.
    // Null when there is none.
    virtual std::shared_ptr<const platform::ui::Image> getImageNaty(std::string_view /*name*/,
                                                                    std::string_view /*ext*/) {
        return nullptr;
    }
    virtual std::shared_ptr<const platform::ui::Image>
    getCachedImage(const std::string& /*url*/, std::string_view /*fileName*/) {
        return nullptr;
    }

    // The store products whose packs are to be fetched: none, so no crest
    // purchase ever starts.
    virtual std::set<std::string> getProductsID() const { return {}; }

    // The compact header of the squad-building screens.
    virtual CompactHeader compactHeader() { return {}; }
    // Puts the compact header back over the screens, shown (the home desk
    // takes it away while a game runs).
    virtual void attachCompactHeader() {}
    // Takes it away for good and shows the club header again.
    virtual void detachCompactHeader() {}

    // The logout confirmation.
    virtual void logoff() {}
    // The wall post of an event; posting is switched off, so nothing is posted.
    virtual void setWallPost(const std::string& /*titulo*/, const std::string& /*caption*/,
                             const std::string& /*imagen*/) {}

    // Navigation: one screen back, or to the home desk.
    virtual void goHome() {}
    virtual void goBack() {}
    // Help and tips of a section, laid on the current view.
    virtual void setSeccion(std::string /*name*/) {}
    virtual void setSecConsejos(std::string /*name*/) {}
    virtual void mostrarAyuda() {}
    virtual void muestraConsejo() {}
    // Whether the tips panel is on a screen.
    virtual bool tipsShown() const { return false; }

    // The player's social-network friends as the login fetched them (the
    // app delegate's myList); an empty list without a social login.
    virtual platform::foundation::Value friendsList() const {
        return platform::foundation::Value::array();
    }

    // The language of the app's own messages ("es", "en", ...).
    virtual std::string language() const { return "en"; }
    // One key of the configuration file, or nothing.
    virtual std::optional<std::string> configValue(const std::string& /*key*/) const {
        return std::nullopt;
    }
};

// The installed context, for code that runs only inside the app (a screen
// or panel made without one is a wiring fault).
AppContext& app();

} // namespace zarvo::common
