/*
 * Builds a ranking row's cell around the moved-in identifier and returns it shared.
 */
#include "matches/TableCellRanking.h"

namespace zarvo::matches {

std::shared_ptr<TableCellRanking> TableCellRanking::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellRanking>(new TableCellRanking(std::move(reuseIdentifier)));
}

} // namespace zarvo::matches
