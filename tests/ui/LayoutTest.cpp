/*
 * Checks layouts that are built in code and registered under a name. A builder receives the owner
 * and a Layout, adds top-level views and their children, and fills the outlets. loadLayout then
 * returns the top-level views in the order they were added, after waking them with
 * awakeFromLayout. A view controller constructed with a layout name takes the same path when its
 * view is first asked for. Failures are reported through the wiring fault handler, and the caller
 * gets an empty list or a plain view.
 */
#include "platform/ui/Layout.h"
#include "platform/foundation/WiringFault.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewController.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::ui {
namespace {

using Fixture = zarvo::testing::UiFixture;

// A notice like the new-version one: it fills its texts from its outlets when
// it wakes, so it fails unless every outlet is set by then.
class Notice : public View {
public:
    static std::shared_ptr<Notice> make(Rect frame) {
        return std::shared_ptr<Notice>(new Notice(frame));
    }
    // The texts are set only if both outlets are there. Waking too early would leave them unset,
    // and the test's text checks would fail.
    void awakeFromLayout() override {
        ++awakenings;
        if (lblTitulo && btnClose) {
            lblTitulo->setText("Nueva versión");
            btnClose->setTitle("Cerrar");
        }
    }
    LabelPtr lblTitulo;
    ButtonPtr btnClose;
    int awakenings = 0;

protected:
    explicit Notice(Rect frame) : View(frame) {}
};

// A cell class that wakes too, to see every view of the file is woken once.
class Cell : public TableViewCell {
public:
    static std::shared_ptr<Cell> make(std::string id) {
        auto cell = std::shared_ptr<Cell>(new Cell(std::move(id)));
        // Asked for here and not in the constructor, so the shared_ptr already owns the cell at
        // this point.
        cell->contentView();
        return cell;
    }
    // The count reveals both a cell that was missed and one that was woken twice.
    void awakeFromLayout() override { ++awakenings; }
    LabelPtr lblNombre;
    ButtonPtr btnFicha;
    int awakenings = 0;

protected:
    explicit Cell(std::string id) : TableViewCell(std::move(id)) {}
};

class Owner : public ViewController {
public:
    static std::shared_ptr<Owner> make(std::string layoutName) {
        return std::shared_ptr<Owner>(new Owner(std::move(layoutName)));
    }
    // Keeps what the outlet held at load time. "(none)" tells a missing label apart from one with
    // empty text.
    void viewDidLoad() override { titleAtLoad = lblTitulo ? lblTitulo->text() : "(none)"; }
    // Records the tag because both row buttons call this same method and the tag is what separates
    // them.
    void buttonMethod(Control& sender) { pressed.push_back(sender.tag()); }

    std::shared_ptr<Cell> tblCell, tblCell2;
    LabelPtr lblTitulo;
    std::string titleAtLoad;
    std::vector<int> pressed;

protected:
    explicit Owner(std::string layoutName) : ViewController(std::move(layoutName)) {}
};

// Unrelated to Owner except through ViewController, so a builder that takes an Owner must refuse
// it.
class OtherOwner : public ViewController {
public:
    static std::shared_ptr<OtherOwner> make() {
        return std::shared_ptr<OtherOwner>(new OtherOwner);
    }

protected:
    OtherOwner() = default;
};

// Any owner: the notice's outlets are its own. The hint comes first, the notice last.
void buildNotice(LayoutOwner&, Layout& layout) {
    layout.top(View::make(Rect(0, 0, 10, 10)))->setName("hint");
    auto notice = layout.top(Notice::make(Rect(20, 100, 280, 200)));
    notice->setName("notice");
    // The notice holds its own outlets, so they are filled on it and not on the loader's owner.
    // add() hands back the view it was given, which lets one statement both place and store it.
    notice->lblTitulo = layout.add(notice, "lblTitulo", Label::make(Rect(10, 10, 260, 20)));
    notice->btnClose = layout.add(notice, "btnClose", Button::make(Rect(240, 0, 40, 40)));
}

// One file, two cells, each row button wired to the owner.
void buildCells(Owner& owner, Layout& layout) {
    // Walks over the addresses of the two outlets, so each pass builds a separate cell and stores
    // it in its own member.
    for (auto* outlet : {&owner.tblCell, &owner.tblCell2}) {
        auto cell = layout.top(Cell::make("tblCellPrueba"));
        cell->setFrame(Rect(0, 0, 320, 44));
        cell->lblNombre =
            layout.add(cell->contentView(), "lblNombre", Label::make(Rect(8, 4, 200, 20)));
        cell->btnFicha =
            layout.add(cell->contentView(), "btnFicha", Button::make({250, 2, 60, 40}));
        // The first cell's button gets tag 1 and the second's gets 2.
        cell->btnFicha->setTag(outlet == &owner.tblCell ? 1 : 2);
        // The lambda holds the owner by reference, so it must not run after the owner is gone.
        // Passing the owner to connect() also makes it the target under which the action is
        // registered.
        layout.connect(cell->btnFicha, owner, "buttonMethod",
                       [&owner](Control& sender) { owner.buttonMethod(sender); });
        *outlet = cell;
    }
}

void buildScreen(Owner& owner, Layout& layout) {
    auto root = layout.top(View::make(Rect(0, 0, 320, 460)));
    // The text is set while building, so it is already there for viewDidLoad to read.
    owner.lblTitulo =
        layout.add(root, "lblTitulo", Label::make(Rect(10, 10, 300, 20), "Plantilla"));
}

class LayoutFileTest : public Fixture {
protected:
    // Runs before each test in this group, so the same names are registered again every time.
    void SetUp() override {
        Fixture::SetUp();
        registerLayout("NoticeView", &buildNotice);
        registerLayout("TableCellPrueba", &buildCells);
        registerLayout("Prueba", &buildScreen);
    }
};

TEST_F(LayoutFileTest, ANoticeIsTheLastTopLevelObjectAndWakesWithItsOutletsSet) {
    auto owner = Owner::make("");
    auto tops = loadLayout("NoticeView", *owner);
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(tops.front()->name(), "hint");
    // The notice is taken from the back of the list because the hint was added first. The cast
    // confirms that it kept its own class.
    auto notice = std::dynamic_pointer_cast<Notice>(tops.back());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->awakenings, 1);
    EXPECT_EQ(notice->lblTitulo->text(), "Nueva versión");
    EXPECT_EQ(notice->btnClose->currentTitle(), "Cerrar");
    // Each load makes a fresh notice.
    EXPECT_NE(loadLayout("NoticeView", *owner).back(), tops.back());
}

TEST_F(LayoutFileTest, ACellFileHandsTwoCellsThroughTheOwnersOutletsWithActionsWired) {
    auto owner = Owner::make("");
    auto tops = loadLayout("TableCellPrueba", *owner);
    ASSERT_EQ(tops.size(), 2u);
    ASSERT_TRUE(owner->tblCell && owner->tblCell2);
    EXPECT_EQ(tops[0], owner->tblCell);
    // Guards against one cell being stored in both outlets.
    EXPECT_NE(owner->tblCell, owner->tblCell2);
    EXPECT_EQ(owner->tblCell->awakenings, 1);
    EXPECT_EQ(owner->tblCell2->awakenings, 1);
    // Row buttons sit directly in the content view: two steps up is the cell.
    EXPECT_EQ(owner->tblCell->btnFicha->superview()->superview(), owner->tblCell);
    EXPECT_EQ(owner->tblCell->reuseIdentifier(), "tblCellPrueba");

    // The second cell's button is pressed first, so the expected list is 2, 1. Swapped tags or
    // crossed wiring would show up as a different order.
    owner->tblCell2->btnFicha->sendActions(ControlEvent::TouchUpInside);
    owner->tblCell->btnFicha->sendActions(ControlEvent::TouchUpInside);
    EXPECT_EQ(owner->pressed, (std::vector<int>{2, 1}));
    // connect() was given no event, so this also confirms that TouchUpInside is the one it uses.
    EXPECT_TRUE(owner->tblCell->btnFicha->hasTarget(owner.get(), "buttonMethod",
                                                    ControlEvent::TouchUpInside));
}

TEST_F(LayoutFileTest, AScreensLayoutNameBuildsItsViewBeforeViewDidLoad) {
    auto screen = Owner::make("Prueba");
    // Asking for the view is what triggers the build and then viewDidLoad, so the title must not
    // be checked before this call.
    auto view = screen->view();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->frame(), Rect(0, 0, 320, 460));
    EXPECT_EQ(screen->lblTitulo->superview(), view);
    EXPECT_EQ(screen->titleAtLoad, "Plantilla");
}

TEST_F(LayoutFileTest, UnknownNamesWrongOwnersAndEmptyFilesAreWiringFaultsWithTheirNames) {
    // Faults stop a test build; here they are only recorded.
    std::vector<std::string> faults;
    // The handler refers to the local list, so it has to be taken off again before that list is
    // destroyed.
    foundation::setWiringFaultHandler(
        [&faults](std::string_view what) { faults.emplace_back(what); });
    // Declared after faults and so destroyed before it. The handler is reset even when an ASSERT
    // leaves the test early.
    struct Restore {
        ~Restore() { foundation::setWiringFaultHandler(nullptr); }
    } restore;
    // A builder that adds nothing: the name is known, but there is no top-level view to use.
    registerLayout("Vacia", [](LayoutOwner&, Layout&) {});

    auto other = OtherOwner::make();
    // The cell builder takes an Owner, so this owner is refused before its code can run, and
    // nothing is returned.
    EXPECT_TRUE(loadLayout("TableCellPrueba", *other).empty());
    auto owner = Owner::make("");
    EXPECT_TRUE(loadLayout("NoSuchFile", *owner).empty());
    // A screen whose layout was never registered, or made nothing, still gets a plain view.
    auto lost = Owner::make("Perdida");
    // The first view() call reports the unknown layout and falls back to a plain view. The later
    // call reuses that view, so the fault is listed only once.
    ASSERT_TRUE(lost->view());
    EXPECT_EQ(lost->view()->frame(), Rect(0, 0, 320, 460));
    // viewDidLoad still ran, but with no layout its outlet stayed empty.
    EXPECT_EQ(lost->titleAtLoad, "(none)");
    ASSERT_TRUE(Owner::make("Vacia")->view());

    // Compares the complete list, so an extra, repeated or reordered fault fails the test too.
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "Layout \"TableCellPrueba\" was loaded with an owner of another kind",
                          "No layout \"NoSuchFile\"", "No layout \"Perdida\"",
                          "Layout \"Vacia\" made no view"}));
    // The fault reaches the log even though a custom handler is installed.
    EXPECT_TRUE(logged("Wiring fault: No layout \"NoSuchFile\""));
}

} // namespace
} // namespace zarvo::platform::ui
