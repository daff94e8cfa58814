/*
 * Makes the shop player's cell under shared ownership, moving the reuse identifier into it.
 */
#include "market/TableCellMercado2.h"

namespace zarvo::market {

std::shared_ptr<TableCellMercado2> TableCellMercado2::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellMercado2>(new TableCellMercado2(std::move(reuseIdentifier)));
}

} // namespace zarvo::market
