/*
 * Loads the two new-version notices from their layout files, fills in their texts and answers
 * their buttons. Loading goes through the layout, whose builder calls make() and sets the outlets;
 * awakeFromLayout then writes the texts into them.
 */
#include "shell/DescatalogedView.h"

#include "common/StoreLink.h"
#include "common/Texts.h"

namespace zarvo::shell {

namespace ui = platform::ui;

namespace {

// The file's last top-level object, when it is a view of that kind.
template <typename T> std::shared_ptr<T> lastOf(const char* file, ui::LayoutOwner& owner) {
    // Gives null both when the file has no top-level object and when the last one is of another
    // type, so callers of load() have to check before they add the notice.
    const auto tops = ui::loadLayout(file, owner);
    return tops.empty() ? nullptr : std::dynamic_pointer_cast<T>(tops.back());
}

} // namespace

std::shared_ptr<DescatalogedView> DescatalogedView::make(ui::Rect frame) {
    // The constructor is protected, which std::make_shared cannot reach, so the object is created
    // here inside a member.
    return std::shared_ptr<DescatalogedView>(new DescatalogedView(frame));
}

std::shared_ptr<DescatalogedView> DescatalogedView::load(ui::LayoutOwner& owner) {
    return lastOf<DescatalogedView>("DescatalogedView", owner);
}

void DescatalogedView::awakeFromLayout() {
    // The outlets are used without a check, so the layout must have set them before this runs.
    const auto comun = common::Texts::section("comun");
    txtDescripcion1->setText(common::Texts::text(comun, "new_tit"));
    txtDescripcion2->setText(common::Texts::text(comun, "new_txt"));
    btnDescarga->setTitle(common::Texts::text(comun, "new_bt"));
}

void DescatalogedView::openAppStore() {
    common::openStorePage();
}

void DescatalogedView::closeMethod() {
    removeFromSuperview();
}

std::shared_ptr<ChangeVersionView> ChangeVersionView::make(ui::Rect frame) {
    return std::shared_ptr<ChangeVersionView>(new ChangeVersionView(frame));
}

std::shared_ptr<ChangeVersionView> ChangeVersionView::load(ui::LayoutOwner& owner) {
    return lastOf<ChangeVersionView>("ChangeVersionView", owner);
}

void ChangeVersionView::awakeFromLayout() {
    const auto comun = common::Texts::section("comun");
    txtDescripcion1->setText(common::Texts::text(comun, "new_pre"));
    // The colon is added in code, so the same "new_tit" text serves here and, without it, in the
    // other notice.
    txtDescripcion2->setText(common::Texts::text(comun, "new_tit") + ":");
    txtDescripcion3->setText(common::Texts::text(comun, "new_txt"));
    btnDescarga->setTitle(common::Texts::text(comun, "new_bt"));
}

void ChangeVersionView::openAppStore() {
    common::openStorePage();
}

void ChangeVersionView::closeMethod() {
    removeFromSuperview();
}

} // namespace zarvo::shell
