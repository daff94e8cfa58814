// The position lists of a squad screen and the group toggle, with the
// screen's four buttons and count labels, and the table they fill.
#include "common/PositionGroups.h"
#include "common/GroupedPlayerTable.h"
#include "platform/foundation/Lifetime.h"
#include "platform/render/Renderer.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvo::common {
namespace {

namespace ui = platform::ui;
using platform::foundation::Value;

// Drives a GroupedPlayerTable with JSON shaped like a squad reply and checks the rows, buttons and
// labels that come out. SetUp wires the four buttons and four labels; load then parses a reply
// into the fixture, gives its address to groups and rewrites the counts. Toggling changes what a
// section shows but neither its full list nor its count, so the tests compare names and
// numberOfRows with full, isShown and the label texts. Section numbers 0 to 3 match the array
// positions of the buttons and labels.
class PositionGroupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before a button or label is made. A fatal failure here leaves SetUp early, and
        // gtest then skips the test body, so no test runs on half-wired groups.
        ASSERT_TRUE(platform::render::Renderer::installHooks());
        // toggle finds the group by the button's title, so these strings tie a button to its
        // section: "df" at index 1 is section 1.
        const char* titles[4] = {"gk", "df", "md", "fw"};
        for (int i = 0; i < 4; ++i) {
            buttons[i] = ui::Button::make();
            buttons[i]->setTitle(titles[i]);
            labels[i] = ui::Label::make();
        }
        groups.setButtons(buttons[0], buttons[1], buttons[2], buttons[3]);
        groups.setCountLabels(labels[0], labels[1], labels[2], labels[3]);
    }

    void load(const char* json) {
        // The parsed value is a fixture member because groups receives its address and is read
        // long after this call returns. Assigning it replaces the previous tree, so load must
        // follow before any section is read.
        reply = Value::parse(json);
        groups.load(&reply);
        // Loading does not write the labels by itself; without this call they would keep the texts
        // of the previous reply.
        groups.muestraNumJugadores(PositionGroups::kAllGroups);
    }
    std::vector<std::string> names(int section) const {
        std::vector<std::string> out;
        // Goes through the same row count and player lookup a table uses, so a hidden group comes
        // back as an empty vector even though its full list still has players.
        for (std::size_t row = 0; row < groups.numberOfRows(section); ++row) {
            out.push_back(PlayerRecord(groups.player(section, row)).nombre());
        }
        return out;
    }
    std::vector<std::string> counts() const {
        return {labels[0]->text(), labels[1]->text(), labels[2]->text(), labels[3]->text()};
    }

    // The lists hold 0, 3, 2 and 1 players, so a mix-up between sections shows as a wrong count as
    // well as wrong names.
    static constexpr const char* kSquad = R"({
        "porteros": null,
        "defensas": [{"nombre":"Dario"},{"nombre":"Elio"},{"nombre":"Fabian"}],
        "medios": [{"nombre":"Gael"},{"nombre":"Hugo"}],
        "delanteros": [{"nombre":"Iker"}]})";

    GroupedPlayerTable groups;
    ui::ButtonPtr buttons[4];
    ui::LabelPtr labels[4];
    Value reply;
};

TEST_F(PositionGroupsTest, ListsFillTheSectionsInOrderAndNullIsAnEmptySection) {
    load(kSquad);
    EXPECT_EQ(names(0), std::vector<std::string>{});
    EXPECT_EQ(names(1), (std::vector<std::string>{"Dario", "Elio", "Fabian"}));
    EXPECT_EQ(names(2), (std::vector<std::string>{"Gael", "Hugo"}));
    EXPECT_EQ(names(3), std::vector<std::string>{"Iker"});
    // The null list still writes "0" to its label instead of leaving it blank.
    EXPECT_EQ(counts(), (std::vector<std::string>{"0", "3", "2", "1"}));
    // Outside the four sections there is nothing to show.
    EXPECT_EQ(groups.numberOfRows(4), 0u);
    // Three defenders fill rows 0 to 2, so row 3 is the first one past the end.
    EXPECT_EQ(groups.player(1, 3), nullptr);
    EXPECT_EQ(groups.player(-1, 0), nullptr);

    // A missing list shows no rows; one count label alone is rewritten.
    reply = Value::parse(R"({"porteros":[{"nombre":"Abel"}]})");
    groups.load(&reply);
    groups.muestraNumJugadores(0);
    EXPECT_EQ(names(0), std::vector<std::string>{"Abel"});
    EXPECT_EQ(groups.numberOfRows(1), 0u);
    // Labels 1 to 3 still read 3, 2 and 1 from the earlier load although their sections are now
    // empty, because only section 0 was asked to rewrite its count.
    EXPECT_EQ(counts(), (std::vector<std::string>{"1", "3", "2", "1"}));
}

TEST_F(PositionGroupsTest, HidingAGroupAndShowingItAgainBringsBackTheSameRecords) {
    load(kSquad);
    ui::Button& df = *buttons[1];

    // The return value is the section number, not the new state: hiding and showing both give 1.
    EXPECT_EQ(groups.toggle(df), 1);
    EXPECT_EQ(groups.numberOfRows(1), 0u);
    EXPECT_FALSE(groups.isShown(1));
    EXPECT_TRUE(df.selected());
    // Stops the test here if no image was set, since the next check dereferences it.
    ASSERT_TRUE(df.image(ui::ControlState::Selected));
    EXPECT_EQ(df.image(ui::ControlState::Selected)->name(), "defensa3_off.png");
    EXPECT_EQ(df.visibleImageName(), "defensa3_off.png");
    EXPECT_EQ(counts()[1], "3") << "the count keeps what the load wrote";
    EXPECT_EQ(names(2), (std::vector<std::string>{"Gael", "Hugo"})) << "other groups untouched";

    EXPECT_EQ(groups.toggle(df), 1);
    EXPECT_EQ(names(1), (std::vector<std::string>{"Dario", "Elio", "Fabian"}));
    EXPECT_TRUE(groups.isShown(1));
    EXPECT_FALSE(df.selected());
    ASSERT_TRUE(df.image(ui::ControlState::Normal));
    EXPECT_EQ(df.visibleImageName(), "defensa3.png");
}

TEST_F(PositionGroupsTest, TheButtonTitleNamesTheGroup) {
    load(kSquad);
    // "md" is the midfielders' button, though their label text is "me".
    EXPECT_EQ(groups.toggle(*buttons[2]), 2);
    EXPECT_EQ(groups.numberOfRows(2), 0u);
    // The text key and the button title are separate strings for the same group, and the lookup
    // accepts only the title: "md" gives 2, "me" gives -1.
    EXPECT_EQ(positions()[2].groupTextKey, "me");
    EXPECT_EQ(sectionForToggleTitle("me"), -1);

    // A button whose title names no group only flips its selected state.
    auto other = ui::Button::make();
    other->setTitle("xx");
    // -1 reports that no section matched. The selection still flips, but no image is set and the
    // other lists stay as they were.
    EXPECT_EQ(groups.toggle(*other), -1);
    EXPECT_TRUE(other->selected());
    EXPECT_EQ(other->image(ui::ControlState::Selected), nullptr);
    EXPECT_EQ(names(1).size(), 3u);
    EXPECT_EQ(names(3).size(), 1u);

    // A button retitled "fw" toggles the forwards, whichever outlet it is.
    buttons[0]->setTitle("fw");
    EXPECT_EQ(groups.toggle(*buttons[0]), 3);
    EXPECT_EQ(groups.numberOfRows(3), 0u);
    EXPECT_EQ(groups.numberOfRows(0), 0u);
    // Section 0 was null in the squad, so its zero rows prove nothing; this flag is what shows
    // that the goalkeepers were not hidden by their own button.
    EXPECT_TRUE(groups.isShown(0));
}

TEST_F(PositionGroupsTest, AReloadShowsEveryGroupAgainWithTheNewLists) {
    load(kSquad);
    // Hides two groups first, so that the reload has hidden lists, selected buttons and "off"
    // images to undo.
    groups.toggle(*buttons[1]);
    groups.toggle(*buttons[3]);

    load(R"({"porteros":[{"nombre":"Abel"}],"defensas":[{"nombre":"Ciro"}],
             "medios":[],"delanteros":[{"nombre":"Leo"},{"nombre":"Marco"}]})");
    groups.showAllGroups();
    EXPECT_EQ(names(0), std::vector<std::string>{"Abel"});
    EXPECT_EQ(names(1), std::vector<std::string>{"Ciro"});
    EXPECT_EQ(names(3), (std::vector<std::string>{"Leo", "Marco"}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(groups.isShown(i)) << i;
        EXPECT_FALSE(buttons[i]->selected()) << i;
    }
    EXPECT_EQ(buttons[1]->visibleImageName(), "defensa3.png");
    EXPECT_EQ(buttons[3]->visibleImageName(), "delantero3.png");
    // An empty array counts as "0", the same as the null list in the squad above.
    EXPECT_EQ(counts(), (std::vector<std::string>{"1", "1", "0", "2"}));

    // Hiding again empties the new list, and the full list is the new one.
    groups.toggle(*buttons[3]);
    EXPECT_EQ(groups.numberOfRows(3), 0u);
    // Two entries are Leo and Marco; the list before the reload held only Iker, so the size tells
    // the new list from the old one.
    EXPECT_EQ(groups.full(3).size(), 2u);
}

TEST_F(PositionGroupsTest, EditingAShownListLeavesTheFullListAndTheReply) {
    load(kSquad);
    PlayerList* shown = groups.mutableShown(1);
    ASSERT_NE(shown, nullptr);
    // Removes Dario from the shown list alone. The full list and the parsed reply still hold three
    // entries, so the shown list is separate storage.
    shown->erase(shown->begin());
    EXPECT_EQ(names(1), (std::vector<std::string>{"Elio", "Fabian"}));
    EXPECT_EQ(groups.full(1).size(), 3u);
    EXPECT_EQ(reply["defensas"].size(), 3u);
    // An index outside the sections gives a null pointer, which a caller must check before
    // editing.
    EXPECT_EQ(groups.mutableShown(7), nullptr);
}

TEST_F(PositionGroupsTest, TheTableShowsTheShownListsThroughTheScreensCellAndTap) {
    platform::foundation::Lifetime screen;
    auto table = ui::TableView::make({0, 0, 320, 400});
    // The select callback holds a reference to this local, so no tap may be delivered after the
    // test body ends.
    std::vector<std::string> tapped;
    groups.attach(*table, screen, 60,
                  {.cell =
                       [](ui::TableView&, ui::IndexPath, const Value* player) {
                           auto cell = ui::TableViewCell::make("fila");
                           cell->setName(PlayerRecord(player).nombre());
                           return cell;
                       },
                   .select =
                       [&tapped](ui::IndexPath, const Value* player) {
                           // The player is null when the tapped row no longer exists; "(none)"
                           // records that the callback ran without reading a missing record.
                           tapped.push_back(player ? PlayerRecord(player).nombre() : "(none)");
                       },
                   .rowHeight = [](ui::IndexPath at) { return at.row == 0 ? 90.0f : 60.0f; }});
    load(kSquad);
    table->reloadData();

    ASSERT_EQ(table->numberOfSections(), 4);
    EXPECT_EQ(table->numberOfRows(0), 0); // null: no goalkeepers
    EXPECT_EQ(table->numberOfRows(1), 3);
    // Only this figure proves that the rowHeight callback is used, since the 60 of the next row
    // equals the number passed to attach.
    EXPECT_EQ(table->rectForRow({1, 0}).height(), 90.0f);
    EXPECT_EQ(table->rectForRow({1, 1}).height(), 60.0f);
    table->layoutIfNeeded();
    ASSERT_NE(table->cellForRow({2, 1}), nullptr);
    EXPECT_EQ(table->cellForRow({2, 1})->name(), "Hugo");

    // A hidden group has no rows to show or tap; its players come back.
    groups.toggle(*buttons[1]);
    // The table is told to reload after each change to the groups, and its row counts are read
    // only after that.
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(1), 0);
    table->layoutIfNeeded();
    table->userSelectRow({3, 0});
    // Calls the delegate directly because row 0 of the hidden section is gone from the table. This
    // stands for a tap that arrives late, and it must reach select with a null player.
    table->delegate()->didSelectRow(*table, {1, 0});
    EXPECT_EQ(tapped, (std::vector<std::string>{"Iker", "(none)"}));
    groups.showAllGroups();
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(1), 3);
}

} // namespace
} // namespace zarvo::common
