#pragma once

#include "common/BoardShopOpener.h"
#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::club {

// The board shop, opened on an offer. A stand-in that keeps what it is handed.
class DirectivaViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<DirectivaViewController> make();
    const char* className() const override { return "DirectivaViewController"; }

    void setDict(common::Reply reply) { dict = std::move(reply); }
    void setIndScroll(int value) { indScroll = value; }
    void setIndScrollVolver(int value) { indScrollVolver = value; }
    void setId_rep_jug(int value) { id_rep_jug = value; }
    // The screen to hand fresh data back to on the way out (see common/BoardShopOpener.h).
    void setOpener(common::BoardShopOpener value) { opener = std::move(value); }
    // 0: show the reply handed over; else fetch the board again.
    void setCargado(int value) { cargado = value; }
    // Opened on the stimuli tab (1 from the rivals list, 3 from the own team
    // card) or on the equipment tab (1).
    void setEstimulos(int value) { estimulos = value; }
    void setEquipamiento(int value) { equipamiento = value; }

    common::Reply dict;
    int indScroll = 0;
    int indScrollVolver = 0;
    int id_rep_jug = 0;
    int cargado = 0;
    int estimulos = 0;
    int equipamiento = 0;
    common::BoardShopOpener opener;

protected:
    DirectivaViewController() : PlaceholderScreen("Directiva", "comun", "cab_tienda") {}
};

} // namespace zarvo::club
