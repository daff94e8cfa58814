/*
 * Loads one section of tips and shows it in a paged scroll view that has only three page views.
 * setupPage fills everything and goes back to page 0. After that a drag reaches didScroll, which
 * brings page_actual and the page control in step, while a change of the page control reaches
 * changePage, which scrolls the view. Both ways end in placePages when the scrolling stops.
 */
#include "shell/TipsCarousel.h"

#include "common/Texts.h"

#include <algorithm>
#include <cmath>

namespace zarvo::shell {

namespace ui = platform::ui;
using platform::foundation::Value;

int TipsCarousel::Consejos::numberOfPages() const {
    // A title and 3 pages are 4 entries and give 3; with no entries the -1 is raised to 0.
    const int entries = static_cast<int>(paginas.size()) + (conTitulo ? 1 : 0);
    return std::max(entries - 1, 0);
}

TipsCarousel::Consejos TipsCarousel::consejos(const std::string& secConsejos,
                                              const std::string& seccion) {
    const Value section = common::Texts::section("zuk_" + secConsejos);
    Consejos c;
    if (const Value* titulo = platform::foundation::find(section, "zuk_tit_" + seccion)) {
        c.conTitulo = true;
        c.titulo = platform::foundation::textValue(titulo);
    }
    // In order, up to the first page that is missing.
    for (std::size_t n = 1; n <= section.size(); ++n) {
        // Numbers start at 1, and the section's size is bound enough, since it cannot hold more
        // pages than entries.
        const Value* page =
            platform::foundation::find(section, "zuk_con_" + seccion + "_" + std::to_string(n));
        if (!page) {
            break;
        }
        c.paginas.push_back(platform::foundation::textValue(page));
    }
    return c;
}

// Counts pages from 1, while page_actual counts from 0. A number outside the list gives an empty
// text, so placePages may ask for pages that do not exist.
std::string TipsCarousel::pageText(int n) const {
    return n >= 1 && n <= static_cast<int>(textosConsejos.paginas.size())
               ? textosConsejos.paginas[static_cast<std::size_t>(n - 1)]
               : std::string();
}

void TipsCarousel::setupPage(const std::string& secConsejos, const std::string& seccion) {
    // Taken off first, so that a second setupPage does not leave two handlers for one change.
    pcConsejos->removeTarget(this, "changePage", ui::ControlEvent::ValueChanged);
    pcConsejos->addTarget(this, "changePage", ui::ControlEvent::ValueChanged, lifetime_,
                          [this](ui::Control&) { changePage(); });
    svConsejos->setDelegate(this, lifetime_);

    textosConsejos = consejos(secConsejos, seccion);
    const int n = textosConsejos.numberOfPages();
    pcConsejos->setNumberOfPages(n);
    svConsejos->setContentSize(ui::Size{n * kPageWidth, kPageHeight});

    labelConsejos->setText(textosConsejos.titulo);
    textViewConsejos1->setText(pageText(1));
    if (n >= 2) {
        textViewConsejos2->setText(pageText(2));
    }
    if (n >= 3) {
        textViewConsejos3->setText(pageText(3));
    }

    page_actual = 0;
    pcConsejos->setCurrentPage(0);
    svConsejos->setContentOffset(ui::Point{0, 0}, true);
    placePages();
}

void TipsCarousel::placePages() {
    const int p = page_actual;
    // There are five containers, so a page outside 0 to 4 has no place and the views stay where
    // they are.
    if (p < 0 || p > 4) {
        return;
    }
    // At the ends two views share a container and a text: page 0 gives 1, 1, 2 and page 4 gives 4,
    // 5, 5.
    const int prev = std::max(p, 1);
    const int curr = p + 1;
    const int next = std::min(p + 2, 5);
    for (const auto& v : {prevView, currView, nextView}) {
        v->removeFromSuperview();
    }
    textViewConsejos1->setText(pageText(prev));
    textViewConsejos2->setText(pageText(curr));
    textViewConsejos3->setText(pageText(next));
    containers[static_cast<std::size_t>(prev - 1)]->addSubview(prevView);
    containers[static_cast<std::size_t>(curr - 1)]->addSubview(currView);
    containers[static_cast<std::size_t>(next - 1)]->addSubview(nextView);
}

void TipsCarousel::didScroll(ui::ScrollView& scroll) {
    if (homeScreenPageControlIsChangingPage) {
        return;
    }
    const float w = scroll.frame().width();
    // Rounds to the nearest page. With a width of 256, an offset of 100 gives floor(-0.11) + 1 = 0
    // and one of 130 gives floor(0.01) + 1 = 1.
    const int page = static_cast<int>(std::floor((scroll.contentOffset().x - w / 2) / w)) + 1;
    page_actual = page;
    pcConsejos->setCurrentPage(page);
}

// The flag raised here stays up until willBeginDragging lowers it, not just until the scroll ends.
// page_actual already holds the target page when didEndScrollingAnimation calls placePages.
void TipsCarousel::changePage() {
    page_actual = pcConsejos->currentPage();
    // Set before the scroll so none of its offsets is taken for a drag.
    homeScreenPageControlIsChangingPage = true;
    const ui::Rect frame = svConsejos->frame();
    svConsejos->scrollRectToVisible(
        ui::Rect(frame.width() * static_cast<float>(page_actual), 0, frame.width(), frame.height()),
        true);
}

} // namespace zarvo::shell
