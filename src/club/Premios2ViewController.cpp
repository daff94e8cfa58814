/*
 * Puts the shared prizes table under the compact header and adds a banner to it. The base class
 * holds the reply, the rows and the help pages; this class wires the bar once, then on every
 * appearance sets the header's buttons, takes the reply last handed over and attaches the banner.
 */
#include "club/Premios2ViewController.h"

#include "common/AppContext.h"
#include "common/Texts.h"

namespace zarvo::club {

using common::app;
using common::Texts;

std::shared_ptr<Premios2ViewController> Premios2ViewController::make() {
    return std::shared_ptr<Premios2ViewController>(new Premios2ViewController());
}

Premios2ViewController::Premios2ViewController()
    : PremiosListaViewController("Premios2"), BannerHost(*this, kBanner) {}

// The base goes first: it sets up the table and loads textosComun, which the titles need later.
void Premios2ViewController::viewDidLoad() {
    PremiosListaViewController::viewDidLoad();
    // The prizes' help from the compact header's button.
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = app().compactHeader().btnInfoPremios,
             .seccion = "premios",
             .onBack = [] { app().goBack(); }});
    bannerTable = tablaPremios;
}

void Premios2ViewController::viewWillAppear(bool) {
    const auto header = app().compactHeader();
    // The header can be absent, so its buttons are touched only behind this test.
    if (header) {
        for (const auto& b : {header.btnInfo22, header.btnInfo21, header.btnInfoEscudos,
                              header.btnInfoDirectiva, header.btnConsejos}) {
            b->setHidden(true);
        }
        header.btnInfoPremios->setHidden(false);
    }
    cargarDatos();
    // Needed when no reply is in hand, since cargarDatos then returns before its own reload.
    tablaPremios->reloadData();
    cargaTextosPantalla();
    if (header) {
        for (const auto& b : {header.btnDirectiva2, header.btnMasMill2, header.btnPremios2}) {
            b->setHidden(true);
        }
    }
    attachBannerIfAllowed();
}

void Premios2ViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        txtTituloPantalla->setText(Texts::text(textosComun, "premios"));
    }
}

} // namespace zarvo::club
