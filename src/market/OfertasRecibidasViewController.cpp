/*
 * Sets up the shared offer list for the offers received: one constant record of scripts, text keys
 * and cell names, and a factory.
 */
#include "market/OfertasRecibidasViewController.h"

namespace zarvo::market {

// Initialised by position, so the values must keep the field order of OfertasKind.
const OfertasKind OfertasRecibidasViewController::kKind = {false,
                                                           "mercado_ofer_rec_iphone.php",
                                                           "mercado_ofer_rec_det_iphone.php",
                                                           "ofer_recibidas",
                                                           "mer_ofer_rec",
                                                           "Error!",
                                                           "TableCellOferRec",
                                                           "tblCellOferRec"};

// Calls new itself because the protected constructor is out of reach of std::make_shared.
std::shared_ptr<OfertasRecibidasViewController> OfertasRecibidasViewController::make() {
    return std::shared_ptr<OfertasRecibidasViewController>(new OfertasRecibidasViewController());
}

} // namespace zarvo::market
