#pragma once

#include <memory>
#include <string>

namespace zarvo::platform::ui {
class AlertViewDelegate;
class AlertView;
} // namespace zarvo::platform::ui

namespace zarvo::common {

// The alert of a failed connection or a failed result: title "", the
// message, one button.
std::shared_ptr<platform::ui::AlertView> showFailureAlert(const std::string& message,
                                                          const std::string& buttonTitle,
                                                          platform::ui::AlertViewDelegate* delegate,
                                                          const std::string& title = "");

// The alert of a reply the server refused: title "", its message, one cancel button.
std::shared_ptr<platform::ui::AlertView>
showRefusalAlert(const std::string& message, const std::string& cancelTitle,
                 platform::ui::AlertViewDelegate* delegate);

// The alert of a reply that could not be read, in the app's language, with
// "btn_aceptar" of the "comun" texts.
std::shared_ptr<platform::ui::AlertView>
showReadFailureAlert(platform::ui::AlertViewDelegate* delegate);

} // namespace zarvo::common
