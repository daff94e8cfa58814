#include "club/TableCellDirectiva.h"

namespace zarvo::club {

std::shared_ptr<TableCellDirectiva> TableCellDirectiva::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellDirectiva>(new TableCellDirectiva(std::move(reuseIdentifier)));
}

} // namespace zarvo::club
