#pragma once

#include "club/PremiosListaViewController.h"
#include "common/Banner.h"

#include <memory>

namespace zarvo::club {

// The prizes of first-squad building, under the compact header. The
// squad-building screen keeps one and hands it the prizes it fetched before
// every push, so each visit shows the latest list.
class Premios2ViewController final : public PremiosListaViewController, public common::BannerHost {
public:
    // The banner 44 points over the bottom; the table 320 high without an ad.
    static constexpr common::BannerNumbers kBanner{44, 320};

    static std::shared_ptr<Premios2ViewController> make();
    const char* className() const override { return "Premios2ViewController"; }

protected:
    Premios2ViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool keptOffStack() const override { return true; }

private:
    void cargaTextosPantalla();
};

} // namespace zarvo::club
