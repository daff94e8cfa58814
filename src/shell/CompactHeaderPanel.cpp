/*
 * Moves the compact header in and out of the view tree and switches its visibility and its
 * buttons. The outlets stay held here after a detach, so the same view can be attached again
 * later.
 */
#include "shell/CompactHeaderPanel.h"

namespace zarvo::shell {

namespace ui = platform::ui;

void CompactHeaderPanel::attach(const ui::ViewPtr& parent, const ui::View* below, bool hidden) {
    const auto& view = header_.cabeceraNoData;
    if (!view || !parent) {
        return;
    }
    // A view already in this parent keeps its place in the order; then only its visibility
    // changes, and `below` is not used.
    if (view->superview() != parent) {
        parent->insertSubviewAbove(view, below);
    }
    view->setHidden(hidden);
}

void CompactHeaderPanel::detach() {
    if (const auto& view = header_.cabeceraNoData) {
        view->setHidden(true);
        view->removeFromSuperview();
    }
}

void CompactHeaderPanel::setHidden(bool hidden) {
    if (header_.cabeceraNoData) {
        header_.cabeceraNoData->setHidden(hidden);
    }
}

void CompactHeaderPanel::setButtonsEnabled(bool enabled) {
    const auto& h = header_;
    for (const auto& b : {h.btnLogout2, h.btnConsejos, h.btnInfo21, h.btnInfo22, h.btnInfoDirectiva,
                          h.btnInfoEscudos, h.btnInfoPremios, h.btnDirectiva2, h.btnPremios2,
                          h.btnMasMill2}) {
        b->setUserInteractionEnabled(enabled);
    }
}

} // namespace zarvo::shell
