#pragma once

#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <string>

namespace zarvo::common {

using platform::foundation::Reply;

// The stand-in of an area's screen until the area is built: it keeps what its
// opener hands it, shows its title under the club header, and has the back
// and home buttons of every screen. The title is a text of the screen texts.
class PlaceholderScreen : public Screen {
public:
    void requestFinished(const std::string&, const Reply&) override {}

    // The back button pops one screen; the home button pops to the home desk.
    virtual void volver();
    void irAInicio();

    platform::ui::LabelPtr txtTituloPantalla, lblComingSoon;
    platform::ui::ButtonPtr btnAtras, btnHome;

protected:
    PlaceholderScreen(std::string layoutName, std::string titleSection, std::string titleKey)
        : Screen(std::move(layoutName)), titleSection_(std::move(titleSection)),
          titleKey_(std::move(titleKey)) {}
    void viewDidLoad() override;

private:
    std::string titleSection_;
    std::string titleKey_;
};

// The one layout of every stand-in screen, registered under each screen's own name.
void buildPlaceholderLayout(PlaceholderScreen& owner, platform::ui::Layout& layout);

} // namespace zarvo::common
