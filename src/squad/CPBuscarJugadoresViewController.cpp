#include "squad/CPBuscarJugadoresViewController.h"

namespace zarvo::squad {

std::shared_ptr<CPBuscarJugadoresViewController> CPBuscarJugadoresViewController::make() {
    return std::shared_ptr<CPBuscarJugadoresViewController>(new CPBuscarJugadoresViewController());
}

} // namespace zarvo::squad
