/*
 * Allocates a first-squad cell, moves the reuse identifier into it and returns shared ownership.
 */
#include "squad/TableCellConfPlantilla.h"

namespace zarvo::squad {

std::shared_ptr<TableCellConfPlantilla> TableCellConfPlantilla::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellConfPlantilla>(
        new TableCellConfPlantilla(std::move(reuseIdentifier)));
}

} // namespace zarvo::squad
