#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/TextView.h"
#include "platform/ui/View.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::shell {

// The tips panel's paged carousel: a title and numbered pages from the
// screen texts, shown through three recycled page views moved between five
// containers 256 points apart as the player pages.
class TipsCarousel final : public platform::ui::ScrollViewDelegate {
public:
    static constexpr float kPageWidth = 256;
    static constexpr float kPageHeight = 157;

    // The title and the pages of one tips section: texts "zuk_tit_<seccion>"
    // and "zuk_con_<seccion>_<n>" of the section "zuk_<secConsejos>".
    struct Consejos {
        std::string titulo;
        bool conTitulo = false;
        std::vector<std::string> paginas;
        // Entries less one: the title counts as an entry.
        int numberOfPages() const;
    };
    static Consejos consejos(const std::string& secConsejos, const std::string& seccion);

    // Fills the carousel and scrolls it back to its first page.
    void setupPage(const std::string& secConsejos, const std::string& seccion);
    // The page control's value changed.
    void changePage();
    int pageActual() const { return page_actual; }

    void didScroll(platform::ui::ScrollView& scroll) override;
    void willBeginDragging(platform::ui::ScrollView&) override {
        homeScreenPageControlIsChangingPage = false;
    }
    void didEndDecelerating(platform::ui::ScrollView&) override { placePages(); }
    void didEndScrollingAnimation(platform::ui::ScrollView&) override { placePages(); }

    // Outlets of the tips panel.
    std::shared_ptr<platform::ui::ScrollView> svConsejos;
    std::shared_ptr<platform::ui::PageControl> pcConsejos;
    platform::ui::LabelPtr labelConsejos;
    std::shared_ptr<platform::ui::TextView> textViewConsejos1, textViewConsejos2, textViewConsejos3;
    platform::ui::ViewPtr prevView, currView, nextView;
    std::array<platform::ui::ViewPtr, 5> containers; // view1 to view5

private:
    // Puts the three page views around the current page; pages 0 to 4 only.
    void placePages();
    std::string pageText(int n) const;

    Consejos textosConsejos;
    int page_actual = 0;
    bool homeScreenPageControlIsChangingPage = false;
    platform::foundation::Lifetime lifetime_;
};

} // namespace zarvo::shell
