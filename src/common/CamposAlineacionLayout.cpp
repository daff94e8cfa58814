// The seven pitch views and the bench that every line-up screen shows, and the
// match pitches, which also dress each place in a shirt.
#include "common/Formation.h"
#include "common/PitchSlots.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <string>

namespace zarvo::common {

namespace ui = platform::ui;

namespace {

const ui::Color kBench = ui::Color::rgb255(16, 40, 72);

ui::LabelPtr nameLabel(ui::Rect frame, int tag) {
    auto label = ui::Label::make(frame);
    label->setTag(tag);
    label->setTextColor(ui::Color::whiteColor());
    label->setFont(ui::Font::boldSystem(10));
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setNumberOfLines(2);
    label->setLineBreakMode(ui::LineBreak::WordWrap);
    // A long surname shrinks rather than losing its end.
    label->setAdjustsFontSizeToFitWidth(true);
    return label;
}

// A match pitch's place also holds a shirt over the marker (the image view
// tagged with the place) and a small label above it tagged 19 + the place.
constexpr int kPointsTagOffset = 19;
constexpr float kShirt = 24;

std::shared_ptr<ui::View> pitchView(int formation, ui::Layout& layout, bool dressed) {
    const std::string key(pitch::kFormationKeys[static_cast<std::size_t>(formation)]);
    // The drawing shows the pitch and a marker at each place; the names go under them.
    auto view = layout.top(ui::ImageView::make(ui::Rect(0, 0, pitch::kWidth, pitch::kHeight),
                                               ui::Image::named("campo" + key + ".png")));
    view->setName("campo" + key);
    for (int slot = 1; slot <= 11; ++slot) {
        const pitch::Spot at = pitch::slotCentre(formation, slot);
        const ui::Rect frame(at.x - pitch::kLabelWidth / 2, at.y + pitch::kMarkerRadius + 1,
                             pitch::kLabelWidth, pitch::kLabelHeight);
        if (dressed) {
            auto shirt =
                ui::ImageView::make(ui::Rect(at.x - kShirt / 2, at.y - kShirt / 2, kShirt, kShirt));
            shirt->setTag(slot);
            view->addSubview(shirt);
            auto points = nameLabel(ui::Rect(at.x - pitch::kLabelWidth / 2, at.y - kShirt / 2 - 13,
                                             pitch::kLabelWidth, 12),
                                    slot + kPointsTagOffset);
            points->setNumberOfLines(1);
            view->addSubview(points);
        }
        view->addSubview(nameLabel(frame, slot));
    }
    return view;
}

void addPitchViews(FormationPitch& owner, ui::Layout& layout, bool dressed) {
    owner.campo1343 = pitchView(0, layout, dressed);
    owner.campo1352 = pitchView(1, layout, dressed);
    owner.campo1433 = pitchView(2, layout, dressed);
    owner.campo1442 = pitchView(3, layout, dressed);
    owner.campo1451 = pitchView(4, layout, dressed);
    owner.campo1532 = pitchView(5, layout, dressed);
    owner.campo1541 = pitchView(6, layout, dressed);
}

} // namespace

void buildCamposPartidoLayout(FormationPitch& owner, ui::Layout& layout) {
    addPitchViews(owner, layout, true);
}

void buildCamposAlineacionLayout(FormationPitch& owner, ui::Layout& layout) {
    addPitchViews(owner, layout, false);

    // Six places: "1º" over the name, which may take two lines; wider than
    // the screen, so screens put it in a horizontal scroll view.
    constexpr float kPlace = 68;
    auto bench =
        layout.top(ui::View::make(ui::Rect(0, 0, kPlace * FormationPitch::kBenchPlaces, 50)));
    bench->setName("banquilloView");
    bench->setBackgroundColor(kBench);
    for (int i = 0; i < FormationPitch::kBenchPlaces; ++i) {
        auto label = nameLabel(ui::Rect(i * kPlace + 2, 2, kPlace - 4, 46),
                               FormationPitch::kFirstBenchTag + i);
        label->setNumberOfLines(3);
        bench->addSubview(label);
    }
    owner.banquilloView = bench;
}

} // namespace zarvo::common
