/*
 * Sets up the shared offer list for the offers made: one constant record of scripts, text keys and
 * cell names, and a factory.
 */
#include "market/OfertasRealizadasViewController.h"

namespace zarvo::market {

// The base class keeps a reference to this record, not a copy, so it must outlive the screens.
const OfertasKind OfertasRealizadasViewController::kKind = {true,
                                                            "mercado_ofer_rea_iphone.php",
                                                            "mercado_ofer_rea_det_iphone.php",
                                                            "ofer_realiza",
                                                            "mer_ofer_rea",
                                                            "",
                                                            "TableCellOferRea",
                                                            "tblCellOferRea"};

// The constructor is protected, so std::make_shared could not reach it.
std::shared_ptr<OfertasRealizadasViewController> OfertasRealizadasViewController::make() {
    return std::shared_ptr<OfertasRealizadasViewController>(new OfertasRealizadasViewController());
}

} // namespace zarvo::market
