/*
 * Creates this store with plain new, since its constructor is protected.
 */
#include "club/Escudos2ViewController.h"

namespace zarvo::club {

std::shared_ptr<Escudos2ViewController> Escudos2ViewController::make() {
    return std::shared_ptr<Escudos2ViewController>(new Escudos2ViewController());
}

} // namespace zarvo::club
