#pragma once

#include "market/OfertasListaViewController.h"

#include <memory>

namespace zarvo::market {

// The offers made: the twin offer list of that kind.
class OfertasRealizadasViewController final : public OfertasListaViewController {
public:
    static const OfertasKind kKind;

    static std::shared_ptr<OfertasRealizadasViewController> make();
    const char* className() const override { return "OfertasRealizadasViewController"; }

    // Replaces the list shown.
    void setDictOferRea(common::Reply reply) { setLista(std::move(reply)); }
    const common::Reply& dictOferRea() const { return listaMostrada(); }
    void recibirListaActualizada(common::Reply reply) override { setDictOferRea(std::move(reply)); }

protected:
    OfertasRealizadasViewController() : OfertasListaViewController("OfertasRealizadas", kKind) {}
};

} // namespace zarvo::market
