#pragma once

#include "platform/foundation/Value.h"

namespace zarvo::common {

using platform::foundation::Reply;

// What the board shop hands back when it is left: the reply of the script it
// fetched again for the screen that opened it, or, for the challenge result,
// two flags and no reply.
enum class BoardHandBack {
    Trabajos,        // "trabajos_iphone.php": setPostNiv(0), then setDict(reply)
    Partidos,        // "partidos_iphone.php": setDictPartidos(reply)
    Socios,          // "socios_iphone.php": setDictSocios(reply)
    Plantilla,       // "plantilla_iphone.php": setDictPlantilla(reply)
    Mercado,         // "mercado_iphone.php": the player shop's setDict(reply)
    Ranking,         // "ranking_iphone.php": setDictRanking(reply)
    Instalaciones,   // "instalaciones_iphone.php": setDictInst(reply)
    FichaEquipo,     // "ficha_equipo_iphone.php": the team card's setDict(reply)
    VolverDirectiva, // nothing fetched: setCallVolverDirectiva(1), then setError_ret(1)
};

// A screen that opens the board shop and takes fresh data back from it. It
// implements the one call with its own setters, for the kinds it has:
//
//     class PlantillaViewController final : public common::Screen,
//                                           public common::BoardShopReceiver {
//         bool takeFromBoardShop(common::BoardHandBack kind,
//                                const common::Reply& reply) override {
//             if (kind != common::BoardHandBack::Plantilla) {
//                 return false;
//             }
//             setDictPlantilla(reply);
//             return true;
//         }
//     };
//
// and hands the board shop a reference to itself when it opens it (see
// common/BoardShopOpener.h).
class BoardShopReceiver {
public:
    // Hands `reply` (as the server sent it, errors included; none for
    // VolverDirectiva) to this screen's setter of `kind`. False, with nothing
    // done, when the screen has no setter of that kind.
    virtual bool takeFromBoardShop(BoardHandBack kind, const Reply& reply) = 0;

protected:
    ~BoardShopReceiver() = default;
};

} // namespace zarvo::common
