/*
 * Ties the layout names of the market screens and their table cells to the functions that build
 * them. registerLayouts hands the pairs to the platform's registry; a builder takes the view
 * controller that owns the layout and the layout to fill. The builders are only declared here, so
 * their definitions must keep the same namespace and parameter types, or the program does not
 * link.
 */
#include "market/Layouts.h"

#include "market/Mercado2ViewController.h"
#include "market/MercadoViewController.h"
#include "market/NegociarViewController.h"
#include "market/OfertasDetalleViewController.h"
#include "market/OfertasListaViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::market {

namespace ui = platform::ui;

// Each one in the file named after its layout (NegociarLayout.cpp, ...); the
// twin offer lists share theirs (OfertasListaLayout.cpp, TableCellOfertaLayout.cpp).
void buildMercadoLayout(MercadoViewController& owner, ui::Layout& layout);
void buildTableCellMercadoLayout(MercadoViewController& owner, ui::Layout& layout);
void buildNegociarLayout(NegociarViewController& owner, ui::Layout& layout);
void buildTableCellNegociarLayout(NegociarViewController& owner, ui::Layout& layout);
void buildOfertasListaLayout(OfertasListaViewController& owner, ui::Layout& layout);
void buildTableCellOfertaLayout(OfertasListaViewController& owner, ui::Layout& layout);
void buildOfertasDetalleLayout(OfertasDetalleViewController& owner, ui::Layout& layout);
void buildMercado2Layout(Mercado2ViewController& owner, ui::Layout& layout);
void buildTableCellMercado2Layout(Mercado2ViewController& owner, ui::Layout& layout);

// The names are plain strings, so the compiler does not notice a misspelt one.
void registerLayouts() {
    ui::registerLayout("Mercado", &buildMercadoLayout);
    ui::registerLayout("TableCellMercado", &buildTableCellMercadoLayout);
    ui::registerLayout("Negociar", &buildNegociarLayout);
    ui::registerLayout("TableCellNegociar", &buildTableCellNegociarLayout);
    // Both offer lists go through one builder, so a change to it alters the two screens alike.
    ui::registerLayout("OfertasRealizadas", &buildOfertasListaLayout);
    ui::registerLayout("OfertasRecibidas", &buildOfertasListaLayout);
    // The cells of the two lists share a builder as well, with the same owner type for either
    // name.
    ui::registerLayout("TableCellOferRea", &buildTableCellOfertaLayout);
    ui::registerLayout("TableCellOferRec", &buildTableCellOfertaLayout);
    ui::registerLayout("OfertasDetalle", &buildOfertasDetalleLayout);
    ui::registerLayout("Mercado2", &buildMercado2Layout);
    ui::registerLayout("TableCellMercado2", &buildTableCellMercado2Layout);
}

} // namespace zarvo::market
