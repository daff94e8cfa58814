#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::club {

// The prizes; opened with no data. A stand-in that keeps what it is handed.
class PremiosViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<PremiosViewController> make();
    const char* className() const override { return "PremiosViewController"; }

    // The prizes reply of first-squad building.
    void setDict(common::Reply reply) { dict = std::move(reply); }
    common::Reply dict;

protected:
    PremiosViewController() : PlaceholderScreen("Premios", "comun", "premios") {}
};

} // namespace zarvo::club
