/*
 * Tests the chart from its parts up to the finished pictures: axis steps, number texts and the
 * smoothed curve first, then the chart's data, then the SVG and PNG drawn from it. Computed runs
 * the hydraulic calculation on a sample case, which has to happen before ChartDataOf, since a
 * fresh record gives no chart. WaterChart joins the two for the drawing tests. The SVG is checked
 * by its texts, the PNG by reading pixels back at the places the layout gives for the data points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "chart/axis_scale.h"
#include "chart/chart_data.h"
#include "chart/chart_layout.h"
#include "chart/chart_numbers.h"
#include "chart/chart_png.h"
#include "chart/chart_svg.h"
#include "chart/smooth_curve.h"
#include "hydraulics/hydraulics_fixtures.h"
#include "model/selectors.h"
#include "support/png_reader.h"
#include "support/sample_cases.h"

namespace zelvo::chart {
namespace {

using hydraulics::fixtures::LoadedTables;

TEST(AxisScale, RoundStepsFromZeroPastTheLargestValue) {
  struct Case {
    double largest;
    std::vector<std::string> labels;
  };
  // The axis ends at the first whole step at or past the largest value: 150 with steps of 20 ends
  // at 160, while 8 with steps of 1 ends at 8 itself. All labels of one axis share the same number
  // of decimals, and a largest value of 0 still gets a usable axis, 0.0 to 1.0.
  const Case cases[] = {
      {150, {"0", "20", "40", "60", "80", "100", "120", "140", "160"}},
      {56.25, {"0", "10", "20", "30", "40", "50", "60"}},  // 37.5 GPM x 1.5
      {10.1, {"0", "2", "4", "6", "8", "10", "12"}},
      {8, {"0", "1", "2", "3", "4", "5", "6", "7", "8"}},
      {1, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
      {0.81, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
      {0.0123, {"0.000", "0.002", "0.004", "0.006", "0.008", "0.010", "0.012", "0.014"}},
      {75000,
       {"0", "10,000", "20,000", "30,000", "40,000", "50,000", "60,000", "70,000", "80,000"}},
      {0, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},  // nothing to show
  };
  for (const Case& c : cases) {
    const AxisScale scale = AxisScaleFor(c.largest);
    EXPECT_EQ(scale.TickLabels(), c.labels) << "largest " << c.largest;
    EXPECT_GE(scale.End(), c.largest) << "largest " << c.largest;
  }
}

TEST(ChartNumbers, FixedSignificantAndColumnDecimals) {
  // Thousands commas start at five digits, so 9999 stays bare and 49046 becomes 49,046. A negative
  // that rounds to zero loses its sign. Three significant figures never cut whole digits: 1234.6
  // gives 1235, not 1230. ColumnDecimals picks one count for a whole column, 1 as soon as 62.5
  // stands among whole numbers.
  EXPECT_EQ(FixedText(196183.4, 0), "196,183");
  EXPECT_EQ(FixedText(49046, 0), "49,046");
  EXPECT_EQ(FixedText(1234567.5, 1), "1,234,567.5");
  EXPECT_EQ(FixedText(9999, 0), "9999");
  EXPECT_EQ(FixedText(-0.0001, 2), "0.00");
  EXPECT_EQ(SignificantText(4.2713), "4.27");
  EXPECT_EQ(SignificantText(0.012345), "0.0123");
  EXPECT_EQ(SignificantText(1234.6), "1235");
  EXPECT_EQ(ColumnDecimals({25, 50, 75, 100, 125, 150}), 0);
  EXPECT_EQ(ColumnDecimals({62.5, 125, 187.5, 250, 312.5, 375}), 1);
  EXPECT_EQ(ColumnDecimals({1.4321, 5.16, 41.8}), 2);
}

// Through every point, and between two points never beyond them.
TEST(SmoothCurve, PassesThroughThePointsWithoutOvershoot) {
  const std::vector<std::vector<Point>> cases = {
      {{0, 0}, {1, 1}, {2, 4}, {3, 9}, {4, 16}, {5, 25}},
      {{0, 10}, {1, 10}, {2, 3}, {3, 2}, {4, 8}, {5, 8}},  // flat parts and a dip
      {{0, 0}, {1, 5}},
  };
  for (const auto& points : cases) {
    const std::vector<Point> curve = SmoothCurveThrough(points);
    // The curve is one start point, then two control points and an end point for each segment, so
    // six points give 1 + 3 * 5 = 16. Segment k therefore starts at index 3 * k, and neighbouring
    // segments share an end.
    ASSERT_EQ(curve.size(), 1 + 3 * (points.size() - 1));
    for (size_t k = 0; k + 1 < points.size(); ++k) {
      const Point& p = curve[3 * k];
      const Point& c1 = curve[3 * k + 1];
      const Point& c2 = curve[3 * k + 2];
      const Point& q = curve[3 * k + 3];
      EXPECT_EQ(p.y, points[k].y);
      EXPECT_EQ(q.y, points[k + 1].y);
      for (double t = 0; t <= 1; t += 0.05) {
        const double s = 1 - t;
        // The cubic Bezier's height at t, sampled along the segment. It must stay between the
        // heights of the two ends; the 1e-9 only absorbs rounding.
        const double y =
            s * s * s * p.y + 3 * s * s * t * c1.y + 3 * s * t * t * c2.y + t * t * t * q.y;
        EXPECT_GE(y, std::min(p.y, q.y) - 1e-9) << "segment " << k << " t " << t;
        EXPECT_LE(y, std::max(p.y, q.y) + 1e-9) << "segment " << k << " t " << t;
      }
    }
  }
}

// Works on its own copy, so the caller's sample stays uncomputed. An empty pipeline title leads to
// the chart's fallback title, "System Curve".
model::CaseRecord Computed(model::CaseRecord record, std::string pipeline = "LINE 4") {
  record.PipelineTitle = std::move(pipeline);
  hydraulics::fixtures::RunCase(record);
  return record;
}

TEST(ChartData, CaptionsPointsAndNotesOfTheCase) {
  const auto water = Computed(testing::DefaultWaterCase());
  const auto gas = Computed(testing::NaturalGasCase(2, 0.00015, 800), "");
  const auto overloaded = Computed(testing::NaturalGasCase(4, 0.0002, 50000));
  struct Case {
    std::string name;
    model::CaseRecord record;
    std::string title, x_caption, y_caption;
    std::vector<double> flows;
    size_t notes;
  };
  // The flows run from 25 % to 150 % of the case's flow in steps of 25 %: 800 SCFM gives 200 to
  // 1200, with the case itself as the fourth point.
  const Case cases[] = {
      {"water",
       water,
       "LINE 4",
       "Flow Rate [GPM]",
       "Friction Head [ft]",
       {25, 50, 75, 100, 125, 150},
       0},
      {"gas, untitled",
       gas,
       "System Curve",
       "Flow Rate [SCFM]",
       "Pressure Drop [psi]",
       {200, 400, 600, 800, 1000, 1200},
       1},  // overloaded at 150 %
      {"overloaded gas",
       overloaded,
       "LINE 4",
       "Flow Rate [SCFM]",
       "Pressure Drop [psi]",
       {12500, 25000, 37500, 50000, 62500, 75000},
       2},
  };
  for (const auto& c : cases) {
    // The curve is computed on a copy, so ChartDataOf still gets the record as Computed left it.
    model::CaseRecord working = c.record;
    const auto curve = hydraulics::SystemCurveOf(working, LoadedTables());
    const auto chart = ChartDataOf(c.record, LoadedTables());
    ASSERT_TRUE(chart) << c.name;
    EXPECT_EQ(chart->title, c.title) << c.name;
    EXPECT_EQ(chart->x_caption, c.x_caption) << c.name;
    EXPECT_EQ(chart->y_caption, c.y_caption) << c.name;
    EXPECT_EQ(chart->notes.size(), c.notes) << c.name;
    for (size_t i = 0; i < curve.size(); ++i) {
      EXPECT_DOUBLE_EQ(chart->points[i].flow, c.flows[i]) << c.name << ", point " << i;
      // Liquids plot friction head and gases pressure drop, matching the y caption. The values are
      // compared exactly: the chart must carry the curve's numbers unrounded.
      const double want =
          model::IsLiquid(c.record) ? curve[i].friction_head : curve[i].pressure_drop;
      EXPECT_EQ(chart->points[i].value, want) << c.name << ", point " << i;
    }
    // Holds for the overloaded case too: its design point stays at the 50000 entered, although the
    // results are for the limit flow.
    EXPECT_EQ(chart->DesignPoint().flow, c.record.FlowRate) << c.name;
  }
  // The case's own overload has to be the first of its two notes.
  const std::string overload_note = ChartDataOf(overloaded, LoadedTables())->notes[0];
  EXPECT_TRUE(overload_note.starts_with("Line overloaded: results are for the limit flow of ") &&
              overload_note.ends_with(" [SCFM]"))
      << overload_note;
  EXPECT_FALSE(ChartDataOf(model::CaseRecord{}, LoadedTables())) << "before any calculation";
}

ChartData WaterChart(std::string pipeline = "LINE 4") {
  return *ChartDataOf(Computed(testing::DefaultWaterCase(), std::move(pipeline)), LoadedTables());
}

// The texts of the SVG's <text> elements, unescaped of nothing.
std::vector<std::string> SvgTexts(const std::string& svg) {
  // Matches only elements holding plain text, since the content may not contain "<". Entities stay
  // as written, which is why the title is expected as "A &amp; B &lt;1&gt;".
  const std::regex text("<text[^>]*>([^<]*)</text>");
  std::vector<std::string> texts;
  for (std::sregex_iterator it(svg.begin(), svg.end(), text), end; it != end; ++it) {
    texts.push_back((*it)[1]);
  }
  return texts;
}

TEST(ChartSvg, TextsStayTextAndTicksAreRoundFromZero) {
  const std::string svg = ChartSvg(WaterChart("A & B <1>"));
  EXPECT_NE(svg.find("width=\"1600\" height=\"1000\""), std::string::npos);
  const auto texts = SvgTexts(svg);
  for (std::string want : {"A &amp; B &lt;1&gt;", "Flow Rate [GPM]", "Friction Head [ft]",
                           "Design point: 100 GPM, 0.0835 ft",
                           "Nominal 6 in Schedule 40, ID 6.065 in, 100 ft straight, 100.0 ft "
                           "equivalent"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want << " in\n" << svg;
  }
  // The flow axis: 0, 20 ... 160, in the order drawn.
  std::vector<std::string> flow_ticks;
  const std::vector<std::string> want = {"0", "20", "40", "60", "80", "100", "120", "140", "160"};
  for (const auto& text : texts) {
    if (std::find(want.begin(), want.end(), text) != want.end()) flow_ticks.push_back(text);
  }
  // Other texts may equal one of these labels, so only the first nine matches are compared; this
  // relies on the flow axis being drawn before them.
  EXPECT_EQ(std::vector<std::string>(flow_ticks.begin(), flow_ticks.begin() + 9), want);
}

TEST(ChartPng, TheDesignPointIsMarkedTheOthersOpen) {
  const ChartData chart = WaterChart();
  // Laid out at the picture's own size, so that frame.At gives the pixel positions ChartPng draws
  // at.
  const ChartFrame frame = LayOutChart(chart, kPictureWidth, kPictureHeight).frame;
  // The temporary directory's path object lives until the end of this full expression, long enough
  // for its c_str() to be copied into folder.
  const auto folder = std::filesystem::path(std::getenv("ZELVO_TEST_TMP") != nullptr
                                                ? std::getenv("ZELVO_TEST_TMP")
                                                : std::filesystem::temp_directory_path().c_str());
  std::filesystem::create_directories(folder);
  const auto path = folder / "chart-test.png";
  // The unnamed stream closes at the end of the statement, so the file is complete before it is
  // read back.
  std::ofstream(path, std::ios::binary) << ChartPng(chart);
  const auto image = zelvo::testing::ReadGreyPng(path.string());
  // Removed before the assertions, so a failed one leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_EQ(image.width, 1600);
  ASSERT_EQ(image.height, 1000);
  EXPECT_EQ(image.At(5, 5), 255) << "white paper";
  for (int i = 0; i < kChartPointCount; ++i) {
    const Point at = frame.At(chart.points[i].flow, chart.points[i].value);
    const int x = static_cast<int>(std::lround(at.x));
    const int y = static_cast<int>(std::lround(at.y));
    // The design point is sampled at five places from 6 pixels left to 6 right, and each must be
    // nearly black.
    if (i == kDesignPointIndex) {
      // Filled black across its middle.
      for (int dx = -6; dx <= 6; dx += 3) EXPECT_LT(image.At(x + dx, y), 40) << "dx " << dx;
    } else {
      // The curve runs through each point, so a light centre shows that the marker's inside covers
      // the line. The outline is looked for 8 pixels to the right, which ties this check to the
      // marker's radius.
      EXPECT_GT(image.At(x, y), 215) << "point " << i << ": an open circle";
      EXPECT_LT(image.At(x + 8, y), 128) << "point " << i << ": its outline";
    }
  }
}

}  // namespace
}  // namespace zelvo::chart
