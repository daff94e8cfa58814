/*
 * Allocates a season-squad cell, moves the reuse identifier into it and returns shared ownership.
 */
#include "squad/TableCellPlantilla.h"

namespace zarvo::squad {

std::shared_ptr<TableCellPlantilla> TableCellPlantilla::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellPlantilla>(new TableCellPlantilla(std::move(reuseIdentifier)));
}

} // namespace zarvo::squad
