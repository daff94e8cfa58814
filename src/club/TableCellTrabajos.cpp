/*
 * Builds a job's cell on the heap and hands it out under shared ownership.
 */
#include "club/TableCellTrabajos.h"

namespace zarvo::club {

std::shared_ptr<TableCellTrabajos> TableCellTrabajos::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellTrabajos>(new TableCellTrabajos(std::move(reuseIdentifier)));
}

} // namespace zarvo::club
