/*
 * Allocates a training-screen cell, moves the reuse identifier into it and returns shared
 * ownership.
 */
#include "squad/TableCellEntrenamiento.h"

namespace zarvo::squad {

std::shared_ptr<TableCellEntrenamiento> TableCellEntrenamiento::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellEntrenamiento>(
        new TableCellEntrenamiento(std::move(reuseIdentifier)));
}

} // namespace zarvo::squad
