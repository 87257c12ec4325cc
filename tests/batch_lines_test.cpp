// Lines handed over in one batch must paint, mark and keep exactly what the
// same segments drawn one by one do: the batch is only a faster way there.
#include "painting/Picture.h"
#include "surface/RecordingSurface.h"
#include "pixels.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Level and upright segments through pixel centres (filled as boxes where a
// device pixel is a pixel), level ones off the centres or shorter than half
// a pixel, points, slanted ones, and some reaching beyond the area or lying
// wholly outside it.
const std::vector<float> kSegments = {
    10.5f,  5.5f,   20.5f,  5.5f,                                // level, centre to centre
    30.f,   7.5f,   30.5f,  7.5f,                                // one pixel: its left edge to its middle
    40.f,   9.5f,   43.5f,  9.5f,                                // a run of one-row pixels
    52.3f,  11.5f,  50.7f,  11.5f,                               // level, right to left, off the centres
    60.2f,  13.5f,  60.21f, 13.5f,                               // shorter than half a pixel
    70.5f,  3.5f,   70.5f,  40.5f,                               // upright, centre to centre
    72.5f,  40.5f,  72.5f,  3.5f,                                // upright, upwards
    74.5f,  3.2f,   74.5f,  20.7f,                               // upright, off the centres
    76.4f,  3.5f,   76.4f,  20.5f,                               // upright, off the column's middle
    80.5f,  30.5f,  80.5f,  30.5f,                               // a point
    81.25f, 31.75f, 81.25f, 31.75f, 85.f,   2.f,   97.f,  45.f,  // slanted
    97.f,   45.f,   88.f,   50.f,   -20.5f, 60.5f, 30.5f, 60.5f, // reaching beyond the left edge
    110.5f, 5.5f,   110.5f, 90.5f,                               // beyond the bottom
    -50.f,  -50.f,  -40.f,  -45.f,                               // wholly outside: no mark
};

QImage one_by_one(qreal ratio, surface::LineStyle style, bool picture_calls, std::vector<surface::Call>* kept)
{
    surface::Picture p(120, 80, ratio);
    p.Scale(0, 0, 120, 80);
    p.DrawStyle(style);
    for (std::size_t i = 0; i < kSegments.size(); i += 4)
        p.Line(kSegments[i], kSegments[i + 1], kSegments[i + 2], kSegments[i + 3], surface::RGB(0, 0, 200));
    if (picture_calls)
        kept->assign(p.kept_calls().begin(), p.kept_calls().end());
    return p.image().copy();
}

QImage batched(qreal ratio, surface::LineStyle style, bool picture_calls, std::vector<surface::Call>* kept)
{
    surface::Picture p(120, 80, ratio);
    p.Scale(0, 0, 120, 80);
    p.DrawStyle(style);
    p.Lines(kSegments.data(), kSegments.size() / 4, surface::RGB(0, 0, 200));
    if (picture_calls)
        kept->assign(p.kept_calls().begin(), p.kept_calls().end());
    return p.image().copy();
}

bool same_calls(const std::vector<surface::Call>& a, const std::vector<surface::Call>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].op != b[i].op || a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 || a[i].x2 != b[i].x2 ||
            a[i].y2 != b[i].y2 || !(a[i].colour == b[i].colour))
            return false;
    return true;
}

using surface::LineStyle;

TEST(BatchLines, PaintAndKeepWhatTheSameLinesOneByOneDo)
{
    struct Case {
        qreal ratio;
        LineStyle style;
    };
    for (const Case c : {Case{1.0, surface::kSolid}, Case{2.0, surface::kSolid}, Case{1.5, surface::kSolid},
                         Case{1.0, surface::kDashed}}) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", style " << c.style);
        std::vector<surface::Call> single, batch;
        const QImage a = one_by_one(c.ratio, c.style, true, &single);
        const QImage b = batched(c.ratio, c.style, true, &batch);
        EXPECT_EQ(a, b);
        EXPECT_GT(count_colour(a, QColor(0, 0, 200)), 150); // something is drawn
        EXPECT_TRUE(same_calls(single, batch));
        EXPECT_EQ(single.size(), kSegments.size() / 4); // the scale, every segment but the one outside
    }
}

TEST(BatchLines, MarkTheSameSquaresAsChanged)
{
    surface::Picture a(120, 80), b(120, 80);
    a.Scale(0, 0, 120, 80);
    b.Scale(0, 0, 120, 80);
    a.take_changed(); // from now on, follow what changes
    b.take_changed();
    for (std::size_t i = 0; i < kSegments.size(); i += 4)
        a.Line(kSegments[i], kSegments[i + 1], kSegments[i + 2], kSegments[i + 3], surface::RGB(0, 0, 200));
    b.Lines(kSegments.data(), kSegments.size() / 4, surface::RGB(0, 0, 200));
    const QRegion changed = a.take_changed();
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed, b.take_changed());
}

TEST(BatchLines, AnySurfaceTakesThemAsLinesOneByOne)
{
    surface::RecordingSurface r;
    r.Lines(kSegments.data(), 2, surface::RGB(1, 2, 3));
    ASSERT_EQ(r.calls().size(), 2u);
    EXPECT_EQ(r.calls()[1].op, surface::Op::LineColour);
    EXPECT_EQ(r.calls()[1].x2, kSegments[6]);
    EXPECT_EQ(r.calls()[1].colour, surface::RGB(1, 2, 3));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
