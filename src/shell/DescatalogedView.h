#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/View.h"

#include <memory>

namespace zarvo::shell {

// The new-version notice: sign-ups are closed and this version is superseded,
// so it offers the store page of the new one. The screen that shows it
// decides whether its close button is there.
class DescatalogedView : public platform::ui::View {
public:
    static std::shared_ptr<DescatalogedView> make(platform::ui::Rect frame);
    const char* className() const override { return "DescatalogedView"; }

    // Loads the "DescatalogedView" file with the screen as owner and gives
    // its last top-level object; the caller adds it over its view.
    static std::shared_ptr<DescatalogedView> load(platform::ui::LayoutOwner& owner);

    // Texts from "comun": "new_tit", "new_txt" and "new_bt".
    void awakeFromLayout() override;
    void openAppStore();
    void closeMethod();

    platform::ui::LabelPtr txtDescripcion1, txtDescripcion2;
    platform::ui::ButtonPtr btnDescarga, btnClose;

protected:
    explicit DescatalogedView(platform::ui::Rect frame) : View(frame) {}
};

// The notice's variant of the prizes screen, with one more line of text
// above the title and a fixed fourth line.
class ChangeVersionView : public platform::ui::View {
public:
    static std::shared_ptr<ChangeVersionView> make(platform::ui::Rect frame);
    const char* className() const override { return "ChangeVersionView"; }
    static std::shared_ptr<ChangeVersionView> load(platform::ui::LayoutOwner& owner);

    // "new_pre", "new_tit" followed by ":", "new_txt"; the fourth keeps its text.
    void awakeFromLayout() override;
    void openAppStore();
    // Removes the notice, as the other notice's close button does.
    void closeMethod();

    platform::ui::LabelPtr txtDescripcion1, txtDescripcion2, txtDescripcion3, txtDescripcion4;
    platform::ui::ButtonPtr btnDescarga, btnClose;

protected:
    explicit ChangeVersionView(platform::ui::Rect frame) : View(frame) {}
};

} // namespace zarvo::shell
