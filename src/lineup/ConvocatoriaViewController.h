#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::lineup {

// The call-up view. A stand-in that keeps what it is handed.
class ConvocatoriaViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<ConvocatoriaViewController> make();
    const char* className() const override { return "ConvocatoriaViewController"; }

    void setCallRoot(int value) { callRoot = value; }
    void setDict(common::Reply reply) { dict = std::move(reply); }

    int callRoot = 0;
    common::Reply dict;

protected:
    ConvocatoriaViewController()
        : PlaceholderScreen("Convocatoria", "cabecera_iphone", "realizar_convo") {}
};

} // namespace zarvo::lineup
