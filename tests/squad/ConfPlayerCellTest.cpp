// The player row that squad building and the player search share.
#include "squad/ConfPlayerCell.h"

#include "platform/foundation/Value.h"

#include <gtest/gtest.h>

namespace zarvo::squad {
namespace {

using platform::foundation::Value;

// Passes the string that the base constructor needs, so the test can make a row directly, without
// a table or a screen around it.
class Cell final : public ConfPlayerCell {
public:
    Cell() : ConfPlayerCell("tblCellTest") {}
};

TEST(ConfPlayerCell, FillsNamePriceWageAndNationality) {
    const Value plantillaConf = {{"precio", "Price"}, {"sueldo_i", "Wage"}};
    const Value comun = {{"jornada", "match-day"}};
    struct Case {
        const char* what;
        // Money and the non-EU mark may come as text or as numbers, so the cases cover both forms.
        Value record;
        const char* precio;
        const char* sueldo;
        const char* comExt;
    };
    // Amounts are grouped by thousands with dots: the text "1200000" must read 1.200.000€ and the
    // number 900 stays 900€. Wages also get the match-day word from comun. The last case has an
    // unreadable price and leaves out the wage and the non-EU key, which must give 0€ twice and
    // the EU picture.
    const Case cases[] = {
        {"numbers as text, non-EU",
         {{"nombre", "Ander Lasa"},
          {"equipo_real", "Norvia"},
          {"clausula", "1200000"},
          {"sueldo", "15000"},
          {"extracomunitario", "1"}},
         "1.200.000€",
         "15.000€ / match-day",
         "extracomunitario.png"},
        {"JSON numbers, EU",
         {{"nombre", "Ander Lasa"},
          {"equipo_real", "Norvia"},
          {"clausula", 900},
          {"sueldo", 0},
          {"extracomunitario", 0}},
         "900€",
         "0€ / match-day",
         "euro.png"},
        {"money missing or unreadable reads 0",
         {{"nombre", "Ander Lasa"}, {"equipo_real", "Norvia"}, {"clausula", "abc"}},
         "0€",
         "0€ / match-day",
         "euro.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new cell and layout for each case, so nothing filled by an earlier one can satisfy a
        // later check.
        Cell cell;
        platform::ui::Layout layout;
        addConfPlayerCellViews(cell, layout);
        fillConfPlayerCell(cell, common::PlayerRecord(c.record), plantillaConf, comun);
        EXPECT_EQ(cell.lblNombre->text(), "Ander Lasa");
        EXPECT_EQ(cell.lblEquipo->text(), "Norvia");
        EXPECT_EQ(cell.txtPrecio->text(), "Price:");
        EXPECT_EQ(cell.lblPrecio->text(), c.precio);
        EXPECT_EQ(cell.txtSueldo->text(), "Wage:");
        EXPECT_EQ(cell.lblSueldo->text(), c.sueldo);
        // Asserted rather than expected, because the next line dereferences the image.
        ASSERT_TRUE(cell.imgComExt->image());
        EXPECT_EQ(cell.imgComExt->image()->name(), c.comExt);
        EXPECT_FALSE(cell.imgPosicion->image()) << "the position picture is each screen's own";
    }
}

} // namespace
} // namespace zarvo::squad
