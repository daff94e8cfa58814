#pragma once

// Layout builders, the counterparts of the interface files.
//
// Convention: the layout file "Name" is built by `void buildNameLayout(Owner&, ui::Layout&)` in
// src/<folder>/NameLayout.cpp, beside the class that owns it (a screen's own view, a cell file
// loaded by its screen, a notice loaded by any screen). Each folder registers its builders in
// its one `registerLayouts()` (src/<folder>/Layouts.cpp); `shell::registerAllLayouts()` calls
// every folder's and both start-up and the test harness call it. A name nobody registered is
// a wiring fault (`Wiring fault: No layout "Name"`): debug and test builds stop there.
//
//   // PerfilLayout.cpp: the screen's view, two labels and a button wired to an action.
//   void buildPerfilLayout(PerfilViewController& owner, ui::Layout& layout) {
//       auto root = layout.top(ui::View::make({0, 0, 320, 460})); // the first one is the view
//       owner.lblNombre = layout.add(root, "lblNombre", ui::Label::make({20, 20, 280, 20}));
//       owner.lblNivel = layout.add(root, "lblNivel", ui::Label::make({20, 50, 280, 20}));
//       owner.btnAtras = layout.add(root, "btnAtras", ui::Button::make({4, 6, 50, 32}));
//       layout.connect(owner.btnAtras, owner, "volver",
//                      [&owner](ui::Control& sender) { owner.volver(sender); });
//   }
//   // TableCellPerfilLayout.cpp: a cell file handing its cell through the owner's outlet.
//   void buildTableCellPerfilLayout(PerfilViewController& owner, ui::Layout& layout) {
//       auto cell = layout.top(TableCellPerfil::make("tblCellPerfil"));
//       cell->lblFecha =
//           layout.add(cell->contentView(), "lblFecha", ui::Label::make({8, 4, 200, 20}));
//       owner.tblCell = cell;
//   }
//   // Layouts.cpp of the folder:
//   //   ui::registerLayout("Perfil", &buildPerfilLayout);
//   //   ui::registerLayout("TableCellPerfil", &buildTableCellPerfilLayout);
//   // In the screen: a cell when the table has none to reuse, and a notice (the last object).
//   //   ui::loadLayout("TableCellPerfil", *this); cell = tblCell;
//   //   if (auto tops = ui::loadLayout("DescatalogedView", *this); !tops.empty()) { ... }

#include "platform/ui/Control.h"
#include "platform/ui/View.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::platform::ui {

// What can own a layout file: screens, the app delegate, anything a builder fills.
class LayoutOwner {
public:
    virtual ~LayoutOwner() = default;
};

// One run of a builder: the top-level objects it made, in order.
class Layout {
public:
    // A top-level object of the file.
    template <typename T> std::shared_ptr<T> top(std::shared_ptr<T> view) {
        tops_.push_back(view);
        return view;
    }
    // A view of the file, named after its outlet, placed last inside `parent`.
    template <typename T>
    std::shared_ptr<T> add(const ViewPtr& parent, std::string name, std::shared_ptr<T> view) {
        view->setName(std::move(name));
        parent->addSubview(view);
        return view;
    }
    // An action the file wires to its owner (the owner is the target).
    template <typename Owner, typename C>
    void connect(const std::shared_ptr<C>& control, Owner& owner, std::string action,
                 Control::Handler handler, ControlEvent event = ControlEvent::TouchUpInside) {
        control->addTarget(&owner, std::move(action), event, owner.lifetime(), std::move(handler));
    }

    const std::vector<ViewPtr>& topLevelObjects() const { return tops_; }

private:
    std::vector<ViewPtr> tops_;
};

using LayoutBuilder = std::function<void(LayoutOwner&, Layout&)>;

// The wiring fault of a file loaded with an owner of another kind.
void layoutOwnerMismatch(const std::string& name);

// Registers (or replaces) the builder of a layout file.
void registerLayout(std::string name, LayoutBuilder builder);
// A builder for one kind of owner; loading it with another owner loads nothing.
template <typename Owner> void registerLayout(std::string name, void (*build)(Owner&, Layout&)) {
    registerLayout(name, [name, build](LayoutOwner& owner, Layout& layout) {
        if (auto* typed = dynamic_cast<Owner*>(&owner)) {
            build(*typed, layout);
        } else {
            layoutOwnerMismatch(name);
        }
    });
}
bool hasLayout(std::string_view name);

// Runs the file's builder with the owner, then calls awakeFromLayout() on every view of the
// file (children first), all outlets being set by then. Returns the top-level objects in
// order; nothing, after a wiring fault, for a name without a builder or an owner of the
// wrong kind.
std::vector<ViewPtr> loadLayout(std::string_view name, LayoutOwner& owner);

} // namespace zarvo::platform::ui
