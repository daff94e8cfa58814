// The formation key picks one of the seven pitch views of the shared layout
// file; names go to tags 1 to 11, substitutes to the six bench places.
#include "common/Formation.h"
#include "common/Layouts.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvo::common {
namespace {

namespace ui = platform::ui;
using platform::foundation::Value;

// The counter starts at 1, so a name's digit is its place in its own list: players("D", 4) gives
// D1 to D4 with ids 1 to 4, and n of 0 gives an empty list. Ids repeat from list to list, so they
// don't tell a G1 from a D1; the prefix does.
PlayerList players(const std::string& prefix, int n) {
    PlayerList out;
    for (int i = 1; i <= n; ++i) {
        out.push_back(Value{{"nombre", prefix + std::to_string(i)}, {"id_jugador", i}});
    }
    return out;
}

// The "<no label>" text keeps a lost label apart from a label emptied on purpose. The bench tests
// expect "" for a free place, so returning "" here would let a missing label pass.
std::string labelText(const ui::ViewPtr& view, int tag) {
    auto label = directSubviewWithTag<ui::Label>(view.get(), tag);
    return label ? label->text() : "<no label>";
}

// The key is the four counts written one after another, so ten defenders give the five characters
// of "11000". An index of -1 means no pitch has that key, whatever the total: "2442" has twelve
// players, "1441" ten.
TEST(FormationKey, DigitsWithoutPaddingMatchOnlyTheSevenKeys) {
    const struct {
        std::size_t g, d, m, f;
        const char* key;
        int index;
    } cases[] = {
        {1, 3, 4, 3, "1343", 0},  {1, 3, 5, 2, "1352", 1},    {1, 4, 3, 3, "1433", 2},
        {1, 4, 4, 2, "1442", 3},  {1, 4, 5, 1, "1451", 4},    {1, 5, 3, 2, "1532", 5},
        {1, 5, 4, 1, "1541", 6},  {2, 4, 4, 2, "2442", -1},   {1, 0, 0, 0, "1000", -1},
        {0, 0, 0, 0, "0000", -1}, {1, 10, 0, 0, "11000", -1}, {1, 4, 4, 1, "1441", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formationKey(c.g, c.d, c.m, c.f), c.key);
        // The lookup gets the expected key from the table, not the one just built, so a failure in
        // one function doesn't hide or cause one in the other.
        EXPECT_EQ(formationIndex(c.key), c.index) << c.key;
    }
}

// Each test gets a new FormationPitch, so campoSel starts out null; the tests then drive it
// through lay and read it back through labelText and bench.
class PitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::render::Renderer::installHooks());
        registerLayouts();
        // The layout is loaded by name, so registerLayouts comes first. The load fills the views
        // of pitch: the eight top views are the seven pitches and the bench.
        const auto tops = ui::loadLayout("CamposAlineacion", pitch);
        ASSERT_EQ(tops.size(), 8u);
        // campoView belongs to the screen and not to the layout file, so the test makes this empty
        // container for the chosen pitch to go into.
        pitch.campoView = ui::View::make(ui::Rect(0, 0, 304, 256));
    }
    // The counts come in the order of the key's digits, and the prefix letter shows later which
    // list a name came from. Leaving out subs hands over an empty bench list, which empties all
    // six places.
    void lay(int g, int d, int m, int f, int subs = 0) {
        pitch.posicionaJugadores(players("G", g), players("D", d), players("M", m), players("F", f),
                                 players("S", subs));
    }
    // Bench tags carry on after the starters' 1 to 11, so index 0 of the result is tag 12 and
    // index 5 is tag 17.
    std::vector<std::string> bench() const {
        std::vector<std::string> out;
        for (int tag = 12; tag <= 17; ++tag) {
            out.push_back(labelText(pitch.banquilloView, tag));
        }
        return out;
    }

    FormationPitch pitch;
};

TEST_F(PitchTest, EveryKeyShowsItsOwnPitchWithTheStartersInTagOrder) {
    // One pitch object goes through all the keys with no reset, so the count of one subview below
    // also proves that the pitch before was taken off.
    for (int i = 0; i < pitch::kFormationCount; ++i) {
        const std::string key(pitch::kFormationKeys[static_cast<std::size_t>(i)]);
        // Taking '0' from a digit character gives its number: "1352" gives d 3, m 5 and f 2. The
        // first digit isn't read; the single goalkeeper is passed as a plain 1.
        const int d = key[1] - '0', m = key[2] - '0', f = key[3] - '0';
        lay(1, d, m, f);
        ASSERT_EQ(pitch.campoSel, pitch.pitchView(i)) << key;
        EXPECT_EQ(pitch.campoSel->name(), "campo" + key);
        ASSERT_EQ(pitch.campoView->subviews().size(), 1u) << "only the chosen pitch is shown";
        EXPECT_EQ(pitch.campoView->subviews()[0], pitch.campoSel);

        // Starters are numbered straight through the lines. For "1352" that is G1 on tag 1, D1 to
        // D3 on 2 to 4, M1 to M5 on 5 to 9, and F1 and F2 on 10 and 11.
        std::vector<std::string> want{"G1"};
        for (auto [prefix, n] : {std::pair{"D", d}, {"M", m}, {"F", f}}) {
            for (int k = 1; k <= n; ++k) {
                want.push_back(prefix + std::to_string(k));
            }
        }
        for (int tag = 1; tag <= 11; ++tag) {
            EXPECT_EQ(labelText(pitch.campoSel, tag), want[static_cast<std::size_t>(tag - 1)])
                << key << " tag " << tag;
        }
    }
}

// The steps build on each other: what each one expects to be kept was laid by the step before, so
// they can't be reordered or split without laying those names again.
TEST_F(PitchTest, AKeyThatMatchesNoneKeepsThePitchBefore) {
    // Nothing chosen yet: no pitch at all, but the bench is still written.
    lay(1, 0, 0, 0, 1);
    EXPECT_EQ(pitch.campoSel, nullptr);
    EXPECT_TRUE(pitch.campoView->subviews().empty());
    EXPECT_EQ(bench()[0], "1º\nS1");

    lay(1, 4, 4, 2);
    // This gives the later steps something to keep: D1 to D4 stand on tags 2 to 5, M1 to M4 on 6
    // to 9, F1 and F2 on 10 and 11.
    ASSERT_EQ(pitch.campoSel, pitch.campo1442);

    // One starter only: tag 1 is rewritten, the higher tags keep the old names.
    pitch.posicionaJugadores({Value{{"nombre", "Nuevo"}}}, {}, {}, {}, {});
    // One goalkeeper and three empty lists make the key "1000", which matches nothing, so the 1442
    // pitch stays and the one name is written onto it.
    EXPECT_EQ(pitch.campoSel, pitch.campo1442);
    ASSERT_EQ(pitch.campoView->subviews().size(), 1u);
    EXPECT_EQ(labelText(pitch.campo1442, 1), "Nuevo");
    EXPECT_EQ(labelText(pitch.campo1442, 2), "D1");
    EXPECT_EQ(labelText(pitch.campo1442, 11), "F2");

    // Twelve starters ("2442"): the twelfth is shown nowhere, not on the bench.
    lay(2, 4, 4, 2, 1);
    EXPECT_EQ(pitch.campoSel, pitch.campo1442);
    // The second goalkeeper pushes the rest up one tag: D1 to D4 take 3 to 6, M1 to M4 take 7 to
    // 10, F1 takes 11, and F2 is left without a tag.
    EXPECT_EQ(labelText(pitch.campo1442, 1), "G1");
    EXPECT_EQ(labelText(pitch.campo1442, 2), "G2");
    EXPECT_EQ(labelText(pitch.campo1442, 11), "F1");
    EXPECT_EQ(bench()[0], "1º\nS1");

    // A matching key moves to its own pitch.
    lay(1, 3, 5, 2);
    EXPECT_EQ(pitch.campoSel, pitch.campo1352);
    ASSERT_EQ(pitch.campoView->subviews().size(), 1u);
    EXPECT_EQ(pitch.campoView->subviews()[0], pitch.campo1352);
}

// Eight substitutes give the same bench as six, because the seventh and eighth have no place. With
// four, the last two places must come back as empty text, not as the names laid before.
TEST_F(PitchTest, TheBenchHasSixPlacesAndFreePlacesAreEmptied) {
    const struct {
        int subs;
        std::vector<std::string> want;
    } cases[] = {
        {0, {"", "", "", "", "", ""}},
        {4, {"1º\nS1", "2º\nS2", "3º\nS3", "4º\nS4", "", ""}},
        {6, {"1º\nS1", "2º\nS2", "3º\nS3", "4º\nS4", "5º\nS5", "6º\nS6"}},
        {8, {"1º\nS1", "2º\nS2", "3º\nS3", "4º\nS4", "5º\nS5", "6º\nS6"}},
    };
    for (const auto& c : cases) {
        lay(1, 4, 4, 2, 6); // a full bench first, so stale places would show
        // The empty starter lists make the key "0000", so the pitch stays as it was and just the
        // bench is written again.
        pitch.posicionaJugadores({}, {}, {}, {}, players("S", c.subs));
        EXPECT_EQ(bench(), c.want) << c.subs << " substitutes";
    }
    // A substitute without a name shows as the server's "%@" would.
    pitch.posicionaJugadores({}, {}, {}, {}, {Value::object()});
    EXPECT_EQ(bench()[0], "1º\n(null)");
}

// PitchAdditions carries optional callbacks that run while the players are placed. They append to
// local lists by reference, so those lists must outlive the call to posicionaJugadores.
TEST_F(PitchTest, AScreenAddsItsOwnWorkPerStarterAndPerBenchPlace) {
    std::vector<std::string> starters;
    std::vector<std::string> places;
    PitchAdditions add;
    add.starter = [&](ui::View& on, int slot, const Value& p) {
        starters.push_back(on.name() + ":" + std::to_string(slot) + "=" + PlayerRecord(p).nombre());
    };
    // This text replaces the usual number and name of a bench place. The id was put in as the
    // number 2 and comes out as text, hence "2º\nS2 [2]".
    add.benchText = [](int place, const Value& p) {
        return std::to_string(place) + "º\n" + PlayerRecord(p).nombre() + " [" +
               PlayerRecord(p).idJugador() + "]";
    };
    // This one runs for all six places, taken or free. The record pointer is null for a free
    // place, so a callback must test it before reading; two substitutes give "1+", "2+" and then
    // four with "-".
    add.benchPlace = [&](ui::View&, int place, const Value* p) {
        places.push_back(std::to_string(place) + (p ? "+" : "-"));
    };
    pitch.posicionaJugadores(players("G", 1), players("D", 5), players("M", 3), players("F", 2),
                             players("S", 2), add);
    // An assertion that stops the test, because front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(starters.size(), 11u);
    EXPECT_EQ(starters.front(), "campo1532:1=G1");
    // Slots count through the lines like the tags: one goalkeeper, five defenders and three
    // midfielders fill 1 to 9, so F2 is slot 11.
    EXPECT_EQ(starters.back(), "campo1532:11=F2");
    EXPECT_EQ(bench()[1], "2º\nS2 [2]");
    EXPECT_EQ(places, (std::vector<std::string>{"1+", "2+", "3-", "4-", "5-", "6-"}));
}

} // namespace
} // namespace zarvo::common
