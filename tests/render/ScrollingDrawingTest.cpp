#include "render/RenderFixture.h"

#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

namespace zarvo::testing {
namespace {

namespace ui = platform::ui;
namespace render = platform::render;

// Row r is drawn in its own shade of red (10 r), on a 200-point table.
class ShadedRows : public ui::TableViewDataSource {
public:
    int numberOfRows(ui::TableView&, int) override { return 30; }
    ui::TableViewCellPtr cellForRow(ui::TableView& table, ui::IndexPath p) override {
        auto cell = table.dequeueReusableCell("fila");
        if (!cell) {
            cell = ui::TableViewCell::make("fila");
        }
        cell->setBackgroundColor(ui::Color::rgb255(10 * p.row, 0, 0));
        return cell;
    }
    platform::foundation::Lifetime lifetime;
};

using ScrollingDrawingTest = RenderFixture;

TEST_F(ScrollingDrawingTest, AScrolledTableDrawsTheRowsNowInItsBounds) {
    ui::Window window;
    auto table = ui::TableView::make({0, 0, 320, 200});
    ShadedRows rows;
    table->setDataSource(&rows, rows.lifetime);
    table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
    window.contentView()->addSubview(table);
    table->setContentOffset({0, 5 * 44 + 10});
    harness().loop().runUntilIdle();

    render::Renderer renderer;
    SDL_Surface* shot = renderer.render(window);
    ASSERT_TRUE(shot);
    // Window y = 20 (strip) + table y - offset: row 5 ends 34 points down the table.
    EXPECT_TRUE(near(pixelAt(shot, 100, 20 + 10), 50, 0, 0));
    EXPECT_TRUE(near(pixelAt(shot, 100, 20 + 40), 60, 0, 0));
    EXPECT_TRUE(near(pixelAt(shot, 100, 20 + 190), 90, 0, 0));
    // Rows past the table's bottom are clipped away: the window shows black there.
    EXPECT_EQ(countOther(shot, {0, 20 + 201, 320, 40}, 0, 0, 0), 0);

    // A selected row shows the highlight under its content.
    table->selectRow({0, 6}, false);
    shot = renderer.render(window);
    const auto p = pixelAt(shot, 100, 20 + 40);
    EXPECT_GT(p[2], 200) << "selected row not highlighted";
}

} // namespace
} // namespace zarvo::testing
