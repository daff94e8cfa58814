/*
 * Ties layout names to the functions that build their views, so that a screen can be loaded by
 * name. registerLayouts() enters the names of this folder, and registerAllLayouts() runs it
 * together with the functions of the same name in the common, squad, lineup, matches, club and
 * market namespaces. No view is built here: the builders are handed over as callbacks and run
 * later with an owner and a layout.
 */
#include "shell/Layouts.h"

#include "club/Layouts.h"
#include "common/Layouts.h"
#include "lineup/Layouts.h"
#include "market/Layouts.h"
#include "matches/Layouts.h"
#include "platform/ui/Layout.h"
#include "shell/LoginViewController.h"
#include "shell/MensajesDetalleViewController.h"
#include "shell/MensajesViewController.h"
#include "shell/MiCuentaViewController.h"
#include "shell/Root2ViewController.h"
#include "shell/RootViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "squad/Layouts.h"

namespace zarvo::shell {

namespace ui = platform::ui;

// Each one in the file named after its layout (MainWindowLayout.cpp, ...).
void buildMainWindowLayout(ZarvoAppDelegate& owner, ui::Layout& layout);
void buildLoginLayout(LoginViewController& owner, ui::Layout& layout);
void buildRootLayout(RootViewController& owner, ui::Layout& layout);
void buildMensajesLayout(MensajesViewController& owner, ui::Layout& layout);
void buildTableCellMensajesLayout(MensajesViewController& owner, ui::Layout& layout);
void buildMensajesDetalleLayout(MensajesDetalleViewController& owner, ui::Layout& layout);
void buildMiCuentaLayout(MiCuentaViewController& owner, ui::Layout& layout);
// Notices any screen loads, whatever the owner.
void buildDescatalogedViewLayout(ui::Layout& layout);
void buildChangeVersionViewLayout(ui::Layout& layout);
void buildRoot2Layout(Root2ViewController& owner, ui::Layout& layout);

void registerLayouts() {
    ui::registerLayout("MainWindow", &buildMainWindowLayout);
    // The name has to match the string a screen asks for: LoginViewController passes "Login" to
    // its Screen base.
    ui::registerLayout("Login", &buildLoginLayout);
    ui::registerLayout("Root", &buildRootLayout);
    ui::registerLayout("Mensajes", &buildMensajesLayout);
    ui::registerLayout("TableCellMensajes", &buildTableCellMensajesLayout);
    ui::registerLayout("MensajesDetalle", &buildMensajesDetalleLayout);
    ui::registerLayout("MiCuenta", &buildMiCuentaLayout);
    // This builder has no owner parameter, so a lambda with the general owner type stands in and
    // drops that argument.
    ui::registerLayout("DescatalogedView", [](ui::LayoutOwner&, ui::Layout& layout) {
        buildDescatalogedViewLayout(layout);
    });
    ui::registerLayout("ChangeVersionView", [](ui::LayoutOwner&, ui::Layout& layout) {
        buildChangeVersionViewLayout(layout);
    });
    ui::registerLayout("Root2", &buildRoot2Layout);
}

void registerAllLayouts() {
    common::registerLayouts();
    // Unqualified, so it resolves to this namespace's own function.
    registerLayouts();
    squad::registerLayouts();
    lineup::registerLayouts();
    matches::registerLayouts();
    club::registerLayouts();
    market::registerLayouts();
}

} // namespace zarvo::shell
