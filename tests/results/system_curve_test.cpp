/*
 * Checks the head versus flow curve from its numbers up to the plot on the screen. The first tests
 * call the calculation and the titles directly; the calculation works in the record it is given
 * and leaves its results at the last flow. The others reach the plot as a user does, with F6
 * during the results wait, and use a handler on F1 to look at it or to fail while it shows. The
 * caller's record must keep its design values, and a failure must leave the graphics before the
 * error handler runs.
 */
#include "results/system_curve.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "errors/program_error.h"
#include "platform/graphics/graphics_screen.h"
#include "results/show_results.h"
#include "results_fixture.h"
#include "screen_picture/png_picture.h"

namespace zelvo::results {
namespace {

using platform::TextAttribute;
using testing::ResultsFixture;

std::string GraphicsText(const platform::GraphicsScreen& screen, int row, int column,
                         size_t length) {
  std::string text;
  for (size_t i = 0; i < length; ++i) {
    text.push_back(static_cast<char>(screen.TextAt(row, column + static_cast<int>(i))));
  }
  return text;
}

TEST(SystemCurvePoints, SixFlowsFromAQuarterToOneAndAHalfOfTheDesign) {
  ResultsFixture f;
  const model::CaseRecord design = f.WaterCase();
  model::CaseRecord working = design;
  const CurvePoints points = SystemCurvePoints(working, f.tables);
  // 0.25 to 1.5 times the design flow of 100, in steps of 0.25.
  const double flows[] = {25, 50, 75, 100, 125, 150};
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(points.horizontal[k], flows[k]) << "flow of point " << k + 1;
    if (k > 0) {
      EXPECT_GT(points.first[k], points.first[k - 1]) << "head rises at point " << k + 1;
    }
  }
  EXPECT_DOUBLE_EQ(points.first[3], design.FrictionHead) << "point 4 is the design flow";
  EXPECT_EQ(points.horizontal[6], 0);
  EXPECT_EQ(points.second[0], 0) << "no second series";
  EXPECT_DOUBLE_EQ(working.FrictionHead, points.first[5]) << "the working copy ends at 150 %";

  // A second run starts again from the design flow.
  const CurvePoints again = SystemCurvePoints(working, f.tables);
  // Had the first run left the design flow at 150, the second would start at 0.25 * 150 = 37.5
  // instead of 25.
  EXPECT_EQ(again, points);
}

// Each flow is its own multiple of the design flow, not a running sum, so
// the last one is 9.99 and its tick fits the plot.
TEST(SystemCurvePoints, FlowsAreWholeMultiplesOfTheDesignFlow) {
  ResultsFixture f;
  model::CaseRecord working = f.WaterCase();
  working.FlowRate = 6.66;
  const CurvePoints points = SystemCurvePoints(working, f.tables);
  const double flows[] = {1.665, 3.33, 4.995, 6.66, 8.325, 9.99};
  for (size_t k = 0; k < 6; ++k) {
    // An exact comparison, because a running sum could miss 9.99 by no more than its last bits.
    EXPECT_EQ(points.horizontal[k], flows[k]) << "flow of point " << k + 1;
  }
}

TEST(SystemCurveTitles, PipelineTitleAndFlowUnits) {
  model::CaseRecord record;
  record.PipelineTitle = "LINE 7";
  record.FlowUnits = model::FlowUnits::kScfm;
  // The extra parentheses keep the commas between the braces from splitting the macro's arguments.
  EXPECT_EQ(SystemCurveTitles(record), (CurveTitles{.title = "LINE 7",
                                                    .subtitle = "Head vs Flow",
                                                    .horizontal_caption = "Flow Rate [SCFM]",
                                                    .first_caption = "Head [ft]"}));
}

// F6 on the results screen: the curve shows, F1 opens a window over it, a key
// ends the plot and the results come back as they were.
TEST(ShowSystemCurve, FromTheResultsScreenAndBack) {
  ResultsFixture f;
  model::CaseRecord record = f.WaterCase();
  const model::CaseRecord design = record;

  // Without this flag the test could pass with the handler never run, and its checks with it.
  bool looked_at_plot = false;
  f.console.SetSoftKeyHandler(1, [&] {
    looked_at_plot = true;
    ASSERT_TRUE(f.console.InGraphics());
    const platform::GraphicsScreen& graphics = f.console.Graphics();
    EXPECT_EQ(GraphicsText(graphics, 23, 30, 32), "Flow Rate [GPM]  (Scale x  100 )");
    EXPECT_EQ(GraphicsText(graphics, 2, 1, 13), "COOLING WATER");
    // 1.5 times the scale of 100 is the last flow, 150 GPM.
    EXPECT_EQ(GraphicsText(graphics, 22, 75, 3), "1.5");
    EXPECT_TRUE(graphics.Pixel(600, 4)) << "the 150 % point on the top-right corner";

    // A window over the plot draws text cells; closing it makes them
    // see-through again.
    EXPECT_EQ(f.console.Screen().At(12, 30), (platform::Cell{0, 0}));
    // The window covers rows 10 to 14 and columns 20 to 59, so the cell at row 12, column 30 lies
    // inside it.
    f.console.OpenWindow({.top = 10,
                          .left = 20,
                          .height = 5,
                          .width = 40,
                          .text_attribute = TextAttribute(0, 3),
                          .frame_attribute = TextAttribute(0, 3),
                          .frame_style = platform::FrameStyle::kDouble});
    f.console.WindowCentre(1, "HELP");
    EXPECT_NE(f.console.Screen().At(12, 30), (platform::Cell{0, 0}));
    f.console.CloseWindow();
    EXPECT_EQ(f.console.Screen().At(12, 30), (platform::Cell{0, 0}));

    if (const char* tmp = std::getenv("ZELVO_TEST_TMP")) {
      std::filesystem::create_directories(tmp);
      std::ofstream(std::string(tmp) + "/system_curve.png", std::ios::binary)
          << screen_picture::PngOfScreen(graphics);
    }
  });
  // Without trapping, F1 would be an ordinary key and end the plot.
  f.console.SetSoftKeyTrapping(1, true);

  // F9 records the results, F6 opens the plot, F1 runs the handler, the first Enter ends the plot,
  // the second F9 records the results again and the last Enter leaves.
  f.backend.Press({"F9", "F6", "F1", "Enter", "F9", "Enter"});
  f.Show(record);
  EXPECT_TRUE(looked_at_plot);
  EXPECT_EQ(f.backend.KeysLeft(), 0u);
  ASSERT_EQ(f.snapshots.size(), 2u);
  EXPECT_EQ(f.snapshots[1], f.snapshots[0]) << "the results screen comes back exactly";
  EXPECT_FALSE(f.console.InGraphics());

  // The record still describes the design flow, for the report.
  EXPECT_EQ(record.VolumetricFlow, design.VolumetricFlow);
  // SystemCurvePoints leaves its record at 150 %, so these would differ if that work reached the
  // caller's record.
  EXPECT_EQ(record.FrictionHead, design.FrictionHead);
  EXPECT_EQ(record.PressureDrop, design.PressureDrop);
  EXPECT_EQ(record.HydraulicHorsepower, design.HydraulicHorsepower);
  EXPECT_EQ(record.FlowVelocity, design.FlowVelocity);
  EXPECT_EQ(record.ReynoldsNumber, design.ReynoldsNumber);
  EXPECT_EQ(record.FrictionFactor, design.FrictionFactor);
}

TEST(ShowSystemCurve, FailureShowsTheErrorWindowAfterLeavingTheGraphics) {
  struct Case {
    const char* name;
    bool fail_in_calculation;
    int want_type;
  };
  const Case cases[] = {
      {"zero bore", true, 11},
      {"failure while the plot shows", false, error_type::kOverflow},
  };
  for (const Case& c : cases) {
    ResultsFixture f;
    model::CaseRecord record = f.WaterCase();
    if (c.fail_in_calculation) record.PipeInsideDiameter = 0;
    f.console.SetSoftKeyHandler(1, [] { throw ProgramError(error_type::kOverflow); });
    f.console.SetSoftKeyTrapping(1, true);
    int type = 0, location = 0;
    // Starts as true so that the check fails if the error handler never runs.
    bool graphics_at_error = true;
    f.console.SetErrorHandler([&](int error_type, int error_location) {
      type = error_type;
      location = error_location;
      graphics_at_error = f.console.InGraphics();
    });
    f.backend.Press({"F9", "F6"});
    // With a zero bore the plot is not reached, so an F1 here would run its throwing handler
    // during the results wait instead.
    if (!c.fail_in_calculation) f.backend.Press("F1");
    f.backend.Press({"F9", "Enter"});
    f.Show(record);
    EXPECT_EQ(type, c.want_type) << c.name;
    EXPECT_EQ(location, kGraphHandlerLocation) << c.name;
    EXPECT_FALSE(graphics_at_error) << c.name;
    ASSERT_EQ(f.snapshots.size(), 2u) << c.name;
    EXPECT_EQ(f.snapshots[1], f.snapshots[0]) << c.name << ": the results wait went on";
  }
}

}  // namespace
}  // namespace zelvo::results
