#pragma once

#include "platform/foundation/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::common {

// Player records in the order the server listed them.
using PlayerList = std::vector<platform::foundation::Value>;

// One footballer as the server sends it. Numbers arrive as JSON numbers or as
// texts; text fields read as "%@" would show them, so an absent key reads
// "(null)" and a JSON null "<null>". A record that is no dictionary reads as
// one with no keys.
class PlayerRecord {
public:
    explicit PlayerRecord(const platform::foundation::Value& record) : record_(&record) {}
    explicit PlayerRecord(const platform::foundation::Value* record) : record_(record) {}

    // The value as it arrived (ids go back to the server in their own JSON type).
    const platform::foundation::Value* value(std::string_view key) const;
    std::string text(std::string_view key) const;
    int integer(std::string_view key) const;
    bool flag(std::string_view key) const { return integer(key) != 0; }

    std::string idJugador() const { return text("id_jugador"); }
    std::string nombre() const { return text("nombre"); }
    std::string equipoReal() const { return text("equipo_real"); }
    std::string idEquipoReal() const { return text("id_equipo_real"); }
    int posicion() const { return integer("posicion"); }
    int ef() const { return integer("ef"); }
    int co() const { return integer("co"); }
    int limiteInf() const { return integer("limite_inf"); }
    int limiteSup() const { return integer("limite_sup"); }
    std::string ataque() const { return text("ataque"); }
    std::string defensa() const { return text("defensa"); }
    std::string fechaAct() const { return text("fecha_act"); }
    std::string puntosPartido() const { return text("puntos_partido"); }
    std::string vendedor() const { return text("vendedor"); }
    bool extracomunitario() const { return flag("extracomunitario"); }
    bool titular() const { return flag("titular"); }
    bool suplente() const { return flag("suplente"); }
    bool comprado() const { return flag("comprado"); }
    bool vendido() const { return flag("vendido"); }

    // "extracomunitario.png" for a non-EU player, else "euro.png".
    std::string_view nationalityImage() const;
    // "marca_ali.png" for a starter (it wins over the bench), "marca_ban.png"
    // for a substitute, "" for neither.
    std::string_view lineUpMarkerImage() const;

private:
    const platform::foundation::Value* record_;
};

// One list of player records from a reply: absent gives nothing, JSON null or
// a value that is no list an empty list. Entries that are no dictionary are
// left out, so every row a screen builds is a player.
std::optional<PlayerList> readPlayerList(const platform::foundation::Value* list);

// The players' "id_jugador" values as one compact JSON array, in the given
// order, each in the JSON type it arrived in (a record without one gives null).
std::string idList(const std::vector<const platform::foundation::Value*>& players);

} // namespace zarvo::common
