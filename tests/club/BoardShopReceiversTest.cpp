// Every screen the board shop hands fresh data back to takes exactly its own
// kind, through the setter that kind names.
#include "club/InstalacionesViewController.h"
#include "club/SociosViewController.h"
#include "club/TrabajosViewController.h"
#include "market/Mercado2ViewController.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/LanzarRetoViewController.h"
#include "matches/PartidosViewController.h"
#include "matches/RankingViewController.h"
#include "squad/PlantillaViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zarvo {
namespace {

using common::BoardHandBack;
using common::Reply;
using platform::foundation::Value;

// Runs nine board shop receivers through one table, where each row pairs a screen's factory with
// the one kind it accepts and a check of what it then holds. The loop offers a new screen the
// other eight kinds, which it must refuse and leave no trace of, and then its own. The order
// matters, because the check has to fail before the accepted hand-back and pass after it. A new
// kind belongs both in this array and in a table row.
constexpr BoardHandBack kAllKinds[] = {
    BoardHandBack::Trabajos,      BoardHandBack::Partidos,    BoardHandBack::Socios,
    BoardHandBack::Plantilla,     BoardHandBack::Mercado,     BoardHandBack::Ranking,
    BoardHandBack::Instalaciones, BoardHandBack::FichaEquipo, BoardHandBack::VolverDirectiva};

struct Receiver {
    const char* name;
    BoardHandBack kind;
    std::function<std::shared_ptr<common::BoardShopReceiver>()> make;
    // What the screen holds after the hand-back of `reply`.
    std::function<bool(common::BoardShopReceiver&, const Reply&)> took;
};

// A dynamic_cast to a reference throws std::bad_cast on a mismatch, so a row whose factory and
// check name different screens fails the test instead of reading a wrong object.
template <typename T> T& as(common::BoardShopReceiver& r) {
    return dynamic_cast<T&>(r);
}

TEST(BoardShopReceivers, EachTakesItsOwnKindOnly) {
    const Receiver receivers[] = {
        {"jobs", BoardHandBack::Trabajos, [] { return club::TrabajosViewController::make(); },
         [](auto& r, const Reply& reply) {
             auto& s = as<club::TrabajosViewController>(r);
             // Holding the reply is not enough here: the hand-back must also leave postNiv at 0.
             return s.dict == reply && s.postNiv == 0;
         }},
        {"rivals", BoardHandBack::Partidos, [] { return matches::PartidosViewController::make(); },
         [](auto& r, const Reply& reply) {
             return as<matches::PartidosViewController>(r).dictPartidos == reply;
         }},
        {"members", BoardHandBack::Socios, [] { return club::SociosViewController::make(); },
         [](auto& r, const Reply& reply) {
             return as<club::SociosViewController>(r).dictSocios == reply;
         }},
        {"squad", BoardHandBack::Plantilla, [] { return squad::PlantillaViewController::make(); },
         [](auto& r, const Reply& reply) {
             return as<squad::PlantillaViewController>(r).dictPlantilla == reply;
         }},
        {"player shop", BoardHandBack::Mercado,
         [] { return market::Mercado2ViewController::make(); },
         [](auto& r, const Reply& reply) {
             return as<market::Mercado2ViewController>(r).dict == reply;
         }},
        {"rankings", BoardHandBack::Ranking, [] { return matches::RankingViewController::make(); },
         [](auto& r, const Reply& reply) {
             return as<matches::RankingViewController>(r).dictRanking == reply;
         }},
        {"facilities", BoardHandBack::Instalaciones,
         [] { return club::InstalacionesViewController::make(); },
         [](auto& r, const Reply& reply) {
             return as<club::InstalacionesViewController>(r).dictInst == reply;
         }},
        {"team card", BoardHandBack::FichaEquipo,
         [] { return matches::FichaEquipoViewController::make(); },
         [](auto& r, const Reply& reply) {
             return as<matches::FichaEquipoViewController>(r).dict == reply;
         }},
        {"challenge result", BoardHandBack::VolverDirectiva,
         [] { return matches::LanzarRetoViewController::make(); },
         [](auto& r, const Reply&) {
             auto& s = as<matches::LanzarRetoViewController>(r);
             // This screen is checked by its counter, so a second call would fail the row too.
             // error_ret must be 1 although the reply carries an error of 0.
             return s.callVolverDirectiva == 1 && s.error_ret == 1;
         }},
    };
    // The reply must differ from what a new screen holds, or the check made before the accepted
    // hand-back would already pass.
    const Reply fresh = Value{{"salida", {{"error", 0}}}};
    for (const auto& rc : receivers) {
        auto screen = rc.make();
        // One screen takes all eight refusals in turn, so a trace left by a single one of them is
        // still there for the check after the loop.
        for (const BoardHandBack other : kAllKinds) {
            if (other != rc.kind) {
                EXPECT_FALSE(screen->takeFromBoardShop(other, fresh)) << rc.name;
            }
        }
        EXPECT_FALSE(rc.took(*screen, fresh)) << rc.name << " took another kind";
        EXPECT_TRUE(screen->takeFromBoardShop(rc.kind, fresh)) << rc.name;
        EXPECT_TRUE(rc.took(*screen, fresh)) << rc.name;
    }
}

} // namespace
} // namespace zarvo
