/*
 * Builds and shows the app's one-button alerts for failures and refusals. Each function returns
 * the alert it has already shown, and the unreadable-reply case picks its own wording before going
 * through showFailureAlert.
 */
#include "common/FailureAlert.h"

#include "common/AppContext.h"
#include "common/Texts.h"
#include "platform/ui/AlertView.h"

namespace zarvo::common {

std::shared_ptr<platform::ui::AlertView> showFailureAlert(const std::string& message,
                                                          const std::string& buttonTitle,
                                                          platform::ui::AlertViewDelegate* delegate,
                                                          const std::string& title) {
    // No cancel title here: the single button goes in the list of other buttons, while
    // showRefusalAlert passes its button as the cancel title.
    auto alert =
        platform::ui::AlertView::make(title, message, delegate, std::nullopt, {buttonTitle});
    alert->show();
    return alert;
}

std::shared_ptr<platform::ui::AlertView>
showRefusalAlert(const std::string& message, const std::string& cancelTitle,
                 platform::ui::AlertViewDelegate* delegate) {
    auto alert = platform::ui::AlertView::make("", message, delegate, cancelTitle);
    alert->show();
    return alert;
}

std::shared_ptr<platform::ui::AlertView>
showReadFailureAlert(platform::ui::AlertViewDelegate* delegate) {
    const auto* app = AppContext::current();
    // Without a current app context, or in a language other than "es", the message is English.
    const bool es = app && app->language() == "es";
    return showFailureAlert(es ? "No se ha podido leer la respuesta del servidor."
                               : "The server's reply could not be read.",
                            Texts::text(Texts::section("comun"), "btn_aceptar"), delegate);
}

} // namespace zarvo::common
