// Pixels of a rendered picture, read back from the PNG that was written.
#include "painting/Picture.h"
#include "simulation/seism1.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include "pixels.h"

#include <gtest/gtest.h>

namespace {

} // namespace

// Runs the coefficient-25 simulation on a 1024x768 raster, saves it with save_image_atomically and
// checks the PNG read back from disk, so the checks cover the written file and not the image in
// memory.
TEST(Render, PngShowsGroundSkyFrontsAndSource)
{
    surface::RasterSurface pictura(1024, 768);
    seism1::WindowlessHost host;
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
    // The sky box covers rows 40 to 179, above the ground line at row 192 (768 / 4), from column
    // 300 to the right edge; every pixel in it must be white.
    const QRect sky(300, 40, 724, 140);
    // More than half of the 1024 x 568 underground box, over 290816 pixels, must be the ground
    // colour; the rest may hold whatever is drawn over it.
    EXPECT_GT(count_colour(png, QColor(140, 195, 120), underground), underground.width() * underground.height() / 2);
    EXPECT_EQ(count_colour(png, Qt::white, sky), sky.width() * sky.height());
    EXPECT_GT(count_colour(png, QColor(0, 255, 0), png.rect()), 200);
    // The source at (-50, -50.1) is 5 red pixels across.
    EXPECT_EQ(png.pixelColor(254, 383), QColor(255, 0, 0));
    // The ray at 0 degrees rises from the source in its own green.
    EXPECT_GT(count_colour(png, QColor(55, 255, 0), png.rect()), 100);
}

// The target lies in a subdirectory that does not exist, so the save must fail, give a reason in
// message and leave the temporary directory empty, with no partial or temporary file left behind.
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

namespace {

// What read_svg gathers from an SVG document; well_formed is false when the XML parser stopped on
// an error.
struct SvgContents {
    QSet<QString> colours; // fill and stroke colours of every group
    QSet<QString> elements;
    QStringList texts;
    bool well_formed = false;
};

// Walks every start element once and records its local name, any fill or stroke value that starts
// with '#', and the whitespace-simplified text of text elements, including text held in child
// elements.
SvgContents read_svg(const QByteArray& svg)
{
    SvgContents c;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            c.elements.insert(xml.name().toString());
            for (const char* attribute : {"fill", "stroke"}) {
                const QString value = xml.attributes().value(QLatin1String(attribute)).toString();
                if (value.startsWith(QLatin1Char('#')))
                    c.colours.insert(value);
            }
            if (xml.name() == QLatin1String("text"))
                c.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        }
    }
    // atEnd() also turns true after a parse error, so the loop stops there and hasError() decides
    // well_formed.
    c.well_formed = !xml.hasError();
    return c;
}

// Rasterises the SVG with QSvgRenderer onto a white RGB32 image of the given size, so it can be
// compared pixel by pixel with the PNG.
QImage render_svg(const QByteArray& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// host is declared before sim, so it is constructed first and the reference handed to sim's
// constructor points at a live object; reordering the two members would break that.
struct DesignRun {
    explicit DesignRun(surface::Surface& s) : sim(s, host)
    {
        sim.speed_coef = seism1::Simulation::coefficient_from_scroll(25);
        sim.run_simulation();
    }
    seism1::WindowlessHost host;
    seism1::Simulation sim;
};

} // namespace

TEST(Svg, HoldsTheSameElementsInTheSameColours)
{
    surface::Picture picture(1024, 768);
    DesignRun run(picture);
    run.sim.launch_at_angle(30);
    const QByteArray svg = picture.svg();
    const SvgContents c = read_svg(svg);
    ASSERT_TRUE(c.well_formed);
    // #8cc378 is the ground colour 140,195,120 and #37ff00 is 55,255,0, the same colours the PNG
    // test checks.
    for (const char* colour : {"#8cc378", "#00ff00", "#ff0000", "#37ff00", "#0064ff", "#000000", "#ffffff"})
        EXPECT_TRUE(c.colours.contains(QLatin1String(colour))) << colour;
    EXPECT_TRUE(c.elements.contains(QLatin1String("rect")));
    EXPECT_TRUE(c.elements.contains(QLatin1String("text")));
    EXPECT_TRUE(c.texts.contains(QLatin1String("Angle= 30")));
    EXPECT_TRUE(c.texts.contains(QLatin1String("T = 1")));

    // Drawn by Qt's own SVG renderer it is close to the PNG.
    const QImage png = picture.image();
    const QImage back = render_svg(svg, png.size());
    int same = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QColor a = png.pixelColor(x, y), b = back.pixelColor(x, y);
            // A pixel counts as matching when its summed channel differences stay under 60.
            same += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
        }
    // At 1024 x 768 the bar is 747110 matching pixels, which is 95 percent.
    EXPECT_GT(same, png.width() * png.height() * 95 / 100);
}

TEST(Svg, KeepsOnlyWhatTheLastClsLeft)
{
    surface::Picture picture(640, 480);
    DesignRun run(picture);
    run.host.scale = 40;
    run.sim.redraw_scaled(); // wipes the labels
    const SvgContents c = read_svg(picture.svg());
    ASSERT_TRUE(c.well_formed);
    // The SVG holds only what was drawn after the redraw's clear, so no text element may remain,
    // while the redrawn ground colour must still be there.
    EXPECT_TRUE(c.texts.isEmpty()) << c.texts.join('|').toStdString();
    EXPECT_TRUE(c.colours.contains(QLatin1String("#8cc378")));
}

TEST(Render, DenseScreensGetMorePixelsInTheSamePlaces)
{
    // 512 x 384 logical pixels at ratio 2 give a 1024 x 768 device image, so the device pixels
    // probed below match those in the 1024 x 768 PNG test.
    surface::Picture sharp(512, 384, 2.0);
    DesignRun run(sharp);
    const QImage& image = sharp.image();
    ASSERT_EQ(image.size(), QSize(1024, 768));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    // The source at (-50, -50.1) sits at logical (128, 192.2): device (256, 384).
    EXPECT_EQ(image.pixelColor(254, 383), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(1000, 760), QColor(140, 195, 120));
    EXPECT_EQ(image.pixelColor(1000, 100), QColor(Qt::white));
}

TEST(Render, UnknownFileTypeIsRefused)
{
    QTemporaryDir dir;
    surface::Picture picture(64, 64);
    QString message;
    // An unsupported extension is refused with a message, a .svg aimed at a missing directory also
    // fails, and neither attempt leaves a file.
    EXPECT_FALSE(picture.save(dir.filePath(QStringLiteral("p.jpg")), &message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(picture.save(dir.filePath(QStringLiteral("missing/p.svg")), &message));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

int main(int argc, char** argv)
{
    // The platform has to be chosen before QGuiApplication is constructed; the application object
    // must exist before QPainter and the font code can be used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
