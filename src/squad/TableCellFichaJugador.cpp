/*
 * Allocates a player-card cell, moves the reuse identifier into it and returns shared ownership.
 */
#include "squad/TableCellFichaJugador.h"

namespace zarvo::squad {

std::shared_ptr<TableCellFichaJugador> TableCellFichaJugador::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellFichaJugador>(
        new TableCellFichaJugador(std::move(reuseIdentifier)));
}

} // namespace zarvo::squad
