// Pixels of a rendered picture, read back from the PNG that was written.
#include "RasterSurface.h"
#include "seism1.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FixedHost : public seism1::Host {
public:
    void lay_out_window() override {}
    int scale_value() override { return 20; }
};

int count_colour(const QImage& image, QRect area, QColor colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

TEST(Render, PngShowsGroundSkyFrontsAndSource)
{
    surface::RasterSurface pictura(1024, 768);
    FixedHost host;
    seism1::Simulation sim(pictura, host);
    sim.speed_coef = seism1::Simulation::coefficient_from_scroll(25);
    sim.run_simulation();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QString message;
    ASSERT_TRUE(surface::save_image_atomically(pictura.image(), path, &message)) << message.toStdString();
    const QImage png(path);
    ASSERT_EQ(png.size(), QSize(1024, 768));

    // The ground line lies a quarter of the way down: y = 0 in a view from 50 to -150.
    const QRect underground(0, 200, 1024, 568);
    const QRect sky(300, 40, 724, 140);
    EXPECT_GT(count_colour(png, underground, QColor(140, 195, 120)), underground.width() * underground.height() / 2);
    EXPECT_EQ(count_colour(png, sky, Qt::white), sky.width() * sky.height());
    EXPECT_GT(count_colour(png, png.rect(), QColor(0, 255, 0)), 200);
    // The source at (-50, -50.1) is 5 red pixels across.
    EXPECT_EQ(png.pixelColor(254, 383), QColor(255, 0, 0));
    // The ray at 0 degrees rises from the source in its own green.
    EXPECT_GT(count_colour(png, png.rect(), QColor(55, 255, 0)), 100);
}

TEST(Render, FailedSaveLeavesNothing)
{
    QTemporaryDir dir;
    surface::RasterSurface pictura(64, 64);
    const QString path = dir.filePath(QStringLiteral("missing/picture.png"));
    QString message;
    EXPECT_FALSE(surface::save_image_atomically(pictura.image(), path, &message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
