#include "lineup/ConvocatoriaViewController.h"

namespace zarvo::lineup {

std::shared_ptr<ConvocatoriaViewController> ConvocatoriaViewController::make() {
    return std::shared_ptr<ConvocatoriaViewController>(new ConvocatoriaViewController());
}

} // namespace zarvo::lineup
