#pragma once

#include "market/OfertasListaViewController.h"

#include <memory>

namespace zarvo::market {

// The offers received: the twin offer list of that kind.
class OfertasRecibidasViewController final : public OfertasListaViewController {
public:
    static const OfertasKind kKind;

    static std::shared_ptr<OfertasRecibidasViewController> make();
    const char* className() const override { return "OfertasRecibidasViewController"; }

    // Replaces the list shown.
    void setDictOferRec(common::Reply reply) { setLista(std::move(reply)); }
    const common::Reply& dictOferRec() const { return listaMostrada(); }
    void recibirListaActualizada(common::Reply reply) override { setDictOferRec(std::move(reply)); }

protected:
    OfertasRecibidasViewController() : OfertasListaViewController("OfertasRecibidas", kKind) {}
};

} // namespace zarvo::market
