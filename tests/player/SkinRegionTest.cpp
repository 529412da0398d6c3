#include <gtest/gtest.h>

#include <string>

#include "player/SkinRegion.h"

namespace tarvel {
namespace {

// region.txt as Webamp reads it: names without regard to case, numbers separated by commas
// or blanks, polygons of fewer than three points skipped with their points.
TEST(SkinRegion, ReadsThePolygonsOfEachWindow) {
  const SkinRegion region = ParseRegionText(
      "; a comment\r\n"
      "[Normal]\r\n"
      "NumPoints = 4, 2, 3\r\n"
      "PointList = 0,0, 275,0, 275,116, 0,116,  9,9 9,9,  1 1 5 1 1 5\r\n"
      "[equalizer]\n"
      "numpoints=4\n"
      "[WindowShade]\n"
      "NumPoints=4\n"
      "PointList=0,0,10,0,10,14,0,14=ignored\n"
      "[EqualizerWS]\n"
      "NumPoints=4\n"
      "PointList=0,0,x,0,10,14,0,14\n");
  ASSERT_EQ(region.normal.size(), 2u);
  EXPECT_EQ(region.normal[0], (RegionPolygon{{0, 0}, {275, 0}, {275, 116}, {0, 116}}));
  EXPECT_EQ(region.normal[1], (RegionPolygon{{1, 1}, {5, 1}, {1, 5}}));
  EXPECT_TRUE(region.equalizer.empty());  // no PointList: the window stays whole
  ASSERT_EQ(region.windowShade.size(), 1u);
  EXPECT_EQ(region.windowShade[0].size(), 4u);
  EXPECT_TRUE(region.equalizerShade.empty());  // not a number
}

// A square of n points, as a [Normal] section: the points walk along its edge.
std::string SquareOf(std::size_t n, const std::string& counts) {
  std::string list;
  for (std::size_t i = 0; i < n; ++i) list += std::string(i % 4 == 1 || i % 4 == 2 ? "100," : "0,") + (i % 4 >= 2 ? "100," : "0,");
  return "[Normal]\nNumPoints=" + counts + "\nPointList=" + list + "\n";
}

// Numbers that are not finite decimal numbers make the list unreadable (the window shows
// whole), whatever field they stand in; an outline over kMaxRegionPoints is not read, so
// drawing a window never tests more than that many points per pixel.
TEST(SkinRegion, HostileNumbersAndHugeOutlinesLeaveTheWindowWhole) {
  const std::string square = "PointList=0,0,10,0,10,10,0,10\n";
  const struct {
    std::string text;
    std::size_t points;  // in the [Normal] outline, 0 when none is read
  } cases[] = {
      {"[Normal]\nNumPoints=4\n" + square, 4},
      {"[Normal]\nNumPoints=+4\n" + square, 4},
      {"[Normal]\nNumPoints=4.9\n" + square, 4},
      {"[Normal]\nNumPoints=1e300\n" + square, 4},  // takes the points there are
      {"[Normal]\nNumPoints=nan\n" + square, 0},
      {"[Normal]\nNumPoints=-nan\n" + square, 0},
      {"[Normal]\nNumPoints=inf\n" + square, 0},
      {"[Normal]\nNumPoints=-infinity\n" + square, 0},
      {"[Normal]\nNumPoints=1e400\n" + square, 0},  // overflows a double
      {"[Normal]\nNumPoints=4\nPointList=0,0,nan,0,10,10,0,10\n", 0},
      {"[Normal]\nNumPoints=4\nPointList=0,0,1e999,0,10,10,0,10\n", 0},
      {"[Normal]\nNumPoints=4\nPointList=0,0,0x10,0,10,10,0,10\n", 0},
      {"[Normal]\nNumPoints=4\nPointList=0,0,++1,0,10,10,0,10\n", 0},
      {SquareOf(kMaxRegionPoints, std::to_string(kMaxRegionPoints)), kMaxRegionPoints},
      {SquareOf(kMaxRegionPoints + 1, std::to_string(kMaxRegionPoints + 1)), 0},
      {SquareOf(16000, "16000"), 0},
      {SquareOf(16000, "nan"), 0},
      {SquareOf(16000, "3,3,3,3"), 12},  // the polygons asked for, the rest of the list unused
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    const SkinRegion region = ParseRegionText(c.text);
    std::size_t points = 0;
    for (const RegionPolygon& polygon : region.normal) points += polygon.size();
    EXPECT_EQ(points, c.points);
  }
}

TEST(SkinRegion, APixelShowsWhenItsCentreIsInside) {
  // A 10 x 10 square with its top-right corner cut off, and a separate 2 x 2 square.
  const std::vector<RegionPolygon> polygons = {{{0, 0}, {6, 0}, {10, 4}, {10, 10}, {0, 10}},
                                               {{20, 20}, {22, 20}, {22, 22}, {20, 22}}};
  const struct {
    int x, y;
    bool inside;
  } cases[] = {{0, 0, true},   {5, 0, true},   {9, 0, false}, {9, 3, false}, {9, 4, true},
               {9, 9, true},   {10, 5, false}, {20, 20, true}, {21, 21, true}, {22, 21, false},
               {15, 15, false}, {-1, 0, false}};
  for (const auto& c : cases) EXPECT_EQ(InsideRegion(polygons, c.x, c.y), c.inside) << c.x << "," << c.y;
  EXPECT_TRUE(InsideRegion({}, 500, 500));  // no outline: the whole window shows
}

// region.txt's rule for repeats: a section given again starts over, and a key given twice
// keeps its last value.
TEST(SkinRegion, RepeatedSectionsStartOverAndLastKeysWin) {
  const struct {
    const char* what;
    const char* text;
    std::size_t polygons;  // of the main window
  } cases[] = {
      {"last key wins", "[Normal]\nNumPoints=3\nPointList=0,0 9,0 0,9\nNumPoints=3,3\nPointList=0,0 9,0 0,9 1,1 5,1 1,5\n", 2},
      {"a section given again starts over", "[Normal]\nNumPoints=3\nPointList=0,0 9,0 0,9\n[normal]\nNumPoints=3\n", 0},
      {"other sections between", "[Normal]\nNumPoints=3\n[Equalizer]\nNumPoints=4\n[Normal]\nPointList=0,0 9,0 0,9\n", 0},
      {"byte order mark and lone CR", "\xEF\xBB\xBF[Normal]\rNumPoints=3\rPointList=0,0 9,0 0,9\r", 1},
      {"keys before any section", "NumPoints=3\nPointList=0,0 9,0 0,9\n[Normal]\n", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseRegionText(c.text).normal.size(), c.polygons) << c.what;
  }
}

}  // namespace
}  // namespace tarvel
