/*
 * Makes the market player's cell under shared ownership, moving the reuse identifier into it.
 */
#include "market/TableCellMercado.h"

namespace zarvo::market {

std::shared_ptr<TableCellMercado> TableCellMercado::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellMercado>(new TableCellMercado(std::move(reuseIdentifier)));
}

} // namespace zarvo::market
