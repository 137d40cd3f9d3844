/*
 * Lays out small node trees and compares the resulting rectangles, whose origin is the lower left
 * corner with y pointing up. Single nodes are placed by size, anchor, margin and pivot. Rows,
 * columns and grids share out their room, and are laid out again after a change, either by a frame
 * or by an explicit rebuild.
 */
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "tests/support/CanvasTest.h"

namespace platform {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, NodeAttributesPlaceTheRectangle) {
    // Four margins are left, top, right and bottom; two are horizontal and vertical. "at" shifts
    // from the anchor: 540 + 10 - 50 = 500. The pivot follows the anchor unless given, so the last
    // box is centred on the left edge and half of it lies outside.
    const std::pair<const char*, Rect> cases[] = {
        {R"(size="*")", {{0, 0}, {1080, 1920}}},
        {R"(margin="10 20 30 40")", {{10, 40}, {1050, 1900}}},
        {R"(size="100 50" at="10 -5")", {{500, 930}, {600, 980}}},
        {R"(size="100" anchor="top-right" margin="20")", {{960, 1800}, {1060, 1900}}},
        {R"(size="* 100" anchor="bottom" margin="40 10")", {{40, 10}, {1040, 110}}},
        {R"(size="100" anchor="left" pivot="center")", {{-50, 910}, {50, 1010}}},
    };
    for (const auto& [attributes, expected] : cases) {
        const auto root = Show(fmt::format("<Node><Node name=\"box\" {}/></Node>", attributes));
        EXPECT_EQ(RectOf("box"), expected) << attributes;
        root->Destroy();
    }
}

TEST_F(LayoutTest, AnchoredNodesFollowTheWindow) {
    Show(R"(<Node name="corner" size="100" anchor="top-right"/>)");
    Screen::SetWindowSize(540, 1080);
    RunFrames();
    // The canvas is 1080 units wide, so 540 pixels halve everything and 100 units become 50
    // pixels.
    EXPECT_EQ(RectOf("corner"), (Rect{{490, 1030}, {540, 1080}}));
}

TEST_F(LayoutTest, RowSharesItsRoomAndClosesGaps) {
    Show(R"(<Row name="row" size="500 100" anchor="bottom-left" padding="10" spacing="20">
              <Node name="a" size="100 40"/><Node name="b" size="*"/><Node name="c" size="60 *"/>
              <Node name="badge" size="10" anchor="top-right" floating="true"/>
            </Row>)");
    EXPECT_EQ(RectOf("a"), (Rect{{10, 30}, {110, 70}}));
    // The star takes what is left: 500 - 2 * 10 padding - 2 * 20 spacing - 100 - 60 = 280, from
    // 130 to 410. The floating badge takes no share and ignores the padding.
    EXPECT_EQ(RectOf("b"), (Rect{{130, 10}, {410, 90}}));
    EXPECT_EQ(RectOf("badge"), (Rect{{490, 90}, {500, 100}}));

    canvas->FindDescendant("a")->SetActive(false);
    canvas->FindDescendant("c")->Destroy();
    RunFrames();
    EXPECT_EQ(RectOf("b"), (Rect{{10, 10}, {490, 90}}));
}

TEST_F(LayoutTest, ColumnGrowsWithItsWrappedTextAndItsGrid) {
    const auto column = Show(R"(<Column name="column" size="300 auto">
          <Text name="label" size="* auto" fontSize="50" text="one"/>
          <Grid name="grid" size="* auto" columns="2" cellHeight="100" spacing="10">
            <Node name="a"/><Node name="b"/><Node name="c"/>
          </Grid>
        </Column>)");
    // One line of text is 61 high, and three cells in two columns make two rows: 2 * 100 + 10 =
    // 210.
    EXPECT_FLOAT_EQ(RectOf("column").Size().y, 61 + 210);
    EXPECT_EQ(RectOf("c").min, RectOf("column").min);

    Find<Text>("label")->SetText("marvellous marvellous marvellous");
    LayoutGroup::Rebuild(*column);
    EXPECT_FLOAT_EQ(RectOf("column").Size().y, 3 * 61 + 210);
}

}  // namespace
}  // namespace platform
