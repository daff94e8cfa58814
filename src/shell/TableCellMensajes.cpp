/*
 * Makes inbox cells on the heap, held by a shared pointer from the start.
 */
#include "shell/TableCellMensajes.h"

namespace zarvo::shell {

std::shared_ptr<TableCellMensajes> TableCellMensajes::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellMensajes>(new TableCellMensajes(std::move(reuseIdentifier)));
}

} // namespace zarvo::shell
