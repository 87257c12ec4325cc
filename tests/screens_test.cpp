// The two windows under the offscreen platform, driven through their
// controls as a user would.
#include "frames/Frames.h"
#include "readers/AngleText.h"
#include "screens/Program.h"
#include "scripted.h"

#include "pixels.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

using screens::Seismoi;

// Each slot builds and starts its own Scripted program, so no window or simulation state passes
// from one test to the next; the tests set p.answer as the text the angle prompt returns (nullopt
// for cancel) and then read p.warnings and p.ended.
class ScreensTest : public QObject {
    Q_OBJECT

private:
    // Returns a copy of the kept raster, not of the widget on screen: the exact-fronts overlay is
    // absent from it, whereas grab() in the overlay test does show the overlay.
    static QImage picture(Seismoi* w) { return w->pictura->surface().raster().snapshot(); }

private slots:
    // A scroll value v is shown as v / 100 with two decimals; for example, -5 gives -0.05.
    void coefficientLabel_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("-10") << -10 << "-0.10";
        QTest::newRow("-5") << -5 << "-0.05";
        QTest::newRow("0") << 0 << "0.00";
        QTest::newRow("25") << 25 << "0.25";
        QTest::newRow("30") << 30 << "0.30";
    }
    void coefficientLabel()
    {
        QFETCH(int, value);
        QFETCH(QString, shown);
        Scripted s;
        Seismoi* w = s.start();
        QVERIFY(w);
        w->kymatosyn->setValue(value);
        QCOMPARE(w->Label2->text(), "coefficient for change of speed=" + shown);
        // The simulation's coefficient follows the same value and is compared as a float, so 25
        // gives 0.25f.
        QCOMPARE(s.program.simulation().speed_coef, static_cast<float>(value) / 100.0f);
    }

    void scaleLabel_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("shown");
        // The rows match s / 20 rounded to the nearest whole number: 9 / 20 = 0.45 gives 0, 11 /
        // 20 = 0.55 gives 1, 29 / 20 = 1.45 gives 1, and 100 / 20 gives 5.
        QTest::newRow("1") << 1 << "0";
        QTest::newRow("9") << 9 << "0";
        QTest::newRow("11") << 11 << "1";
        QTest::newRow("29") << 29 << "1";
        QTest::newRow("31") << 31 << "2";
        QTest::newRow("100") << 100 << "5";
    }
    void scaleLabel()
    {
        QFETCH(int, s);
        QFETCH(QString, shown);
        Scripted p;
        Seismoi* w = p.start();
        // Before any change the label keeps its design text; the first change switches it to the
        // other prefix followed by the rounded number.
        QCOMPARE(w->Label1->text(), QStringLiteral("Scale\u03A7 1"));
        w->apomakrinsi->setValue(s);
        QCOMPARE(w->Label1->text(), QStringLiteral("\u03BA\u03BB\u03AF\u03BC\u03B1\u03BA\u03B1 \u03A7 ") + shown);
    }

    void firstRunLaysOutTheWindow()
    {
        Scripted p;
        Seismoi* w = p.start();
        QVERIFY(w->isVisible());
        QCOMPARE(w->Label2->text(), QStringLiteral("coefficient for change of speed=0.25"));
        const QRect screen = w->screen()->geometry();
        // The window fills the screen from its top-left corner. The picture starts 120 twips from
        // the left, spans 70 percent of the width and the full height, and three controls move to
        // fixed fractions of the window size.
        QCOMPARE(w->frameGeometry().topLeft(), QPoint(0, 0));
        QCOMPARE(w->frameGeometry().size(), screen.size());
        const int W = w->width(), H = w->height();
        const int left_twips_120 = w->twips_to_pixels(120);
        QCOMPARE(w->pictura->geometry(), QRect(left_twips_120, 0, std::lround(0.70 * W), H));
        QCOMPARE(w->kymatosyn->pos(), QPoint(std::lround(0.709f * W), std::lround(0.38 * H)));
        QCOMPARE(w->Label2->pos(), QPoint(std::lround(0.709f * W), std::lround(0.27 * H)));
        QCOMPARE(w->Label1->pos(), QPoint(std::lround(0.709f * W), std::lround(0.01 * H)));
        // Sizes and unmoved controls keep their design values in twips.
        QCOMPARE(w->kymatosyn->size(), QSize(w->twips_to_pixels(375), w->twips_to_pixels(1815)));
        QCOMPARE(w->xana->geometry(), QRect(w->twips_to_pixels(6360), w->twips_to_pixels(480), w->twips_to_pixels(2175),
                                            w->twips_to_pixels(1215)));
        QCOMPARE(w->Command1->pos(), QPoint(w->twips_to_pixels(4920), w->twips_to_pixels(480)));
        QCOMPARE(w->apomakrinsi->pos(), QPoint(w->twips_to_pixels(6360), w->twips_to_pixels(240)));
        // The picture: ground below the line a quarter of the way down.
        const QImage image = picture(w);
        // Near the bottom centre lies ground, and an eighth of the way down near the right edge
        // lies sky.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 3), QColor(140, 195, 120));
        QCOMPARE(image.pixelColor(image.width() - 3, image.height() / 8), QColor(Qt::white));
    }

    void introSketch()
    {
        Scripted p;
        auto* intro = p.program.eisagogi();
        const int H = intro->height();
        QCOMPARE(intro->size(), intro->screen()->geometry().size());
        QCOMPARE(intro->Line1[0]->end1().y(), H - 1.0); // on the bottom edge
        QCOMPARE(intro->Line1[25]->end1().y(), std::round(0.4 * H));
        QCOMPARE(intro->Line1[25]->border_width(), 3);
        for (int i = 0; i < 25; ++i)
            QCOMPARE(intro->Line1[i]->border_width(), 1);
        QCOMPARE(intro->Line1[7]->end2().x(), std::round(0.9 * intro->width()));
        QCOMPARE(intro->Label1->text().size(), 438);
        QCOMPARE(intro->Label1->pos(), QPoint(intro->twips_to_pixels(120), intro->twips_to_pixels(240)));
        QCOMPARE(intro->Shape1->pos(), QPoint(std::lround(0.15 * intro->width()), std::lround(0.63 * H)));
        QCOMPARE(intro->Line2->colour(), QColor(Qt::red));
        // Either condition is enough, because focusWidget() names the widget that will take focus
        // even when the window is not active.
        QVERIFY(intro->Command1->hasFocus() || intro->focusWidget() == intro->Command1);
        QVERIFY(!QApplication::windowIcon().pixmap(32, 32).isNull());
    }

    void coefficientChangeDrawsOverTheOldPicture()
    {
        Scripted p;
        Seismoi* w = p.start();
        // Something above the ground that a rerun does not draw over.
        surface::Picture& surface = w->pictura->surface();
        // A mark of width 4 at (80, 30), in the picture's own coordinates and drawn straight onto
        // the surface, stands for something a rerun does not repaint.
        surface.DrawWidth(4);
        surface.PSet(80, 30, surface::RGB(123, 45, 67));
        surface.DrawWidth(1);
        const QImage before = picture(w);
        // to_device maps the picture coordinates to the device pixel where the mark landed in the
        // snapshot.
        const QPoint mark = surface.raster().to_device(80, 30).toPoint();
        QCOMPARE(before.pixelColor(mark), QColor(123, 45, 67));
        const double x_before = p.program.simulation().front_x[1][1];
        // A single step adds 1, so 25 becomes 26 and the coefficient 0.26, which moves
        // front_x[1][1]; the picture changes but the mark stays, so a rerun draws over the old
        // picture without clearing it.
        w->kymatosyn->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(w->kymatosyn->value(), 26);
        QCOMPARE(p.program.simulation().speed_coef, 0.26f);
        QVERIFY(p.program.simulation().front_x[1][1] != x_before);
        const QImage after = picture(w);
        QVERIFY(after != before);
        QCOMPARE(after.pixelColor(mark), QColor(123, 45, 67));
    }

    void scaleChangeRedrawsWithoutRecomputing()
    {
        Scripted p;
        Seismoi* w = p.start();
        auto& sim = p.program.simulation();
        const auto fronts = sim.front_y;
        const double deepest = sim.deepest;
        const QImage before = picture(w);
        // A page step adds 10, taking the scale from 20 to 30. The fronts and deepest stay
        // identical, so only the drawing changed, and ScaleLeft is now -150.
        w->apomakrinsi->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(w->apomakrinsi->value(), 30);
        QCOMPARE(sim.front_y, fronts);
        QCOMPARE(sim.deepest, deepest);
        QCOMPARE(w->pictura->surface().ScaleLeft(), -150.0f);
        QVERIFY(picture(w) != before);
    }

    void scalePrefixHistory()
    {
        Scripted p;
        Seismoi* w = p.start();
        const QString changed = QStringLiteral("\u03BA\u03BB\u03AF\u03BC\u03B1\u03BA\u03B1 \u03A7 ");
        // With the scale at 40, later coefficient changes keep the changed prefix and show 40 / 20
        // = 2.
        w->apomakrinsi->setValue(40);
        w->kymatosyn->setValue(10);
        w->kymatosyn->setValue(12);
        QCOMPARE(w->Label1->text(), changed + "2");
        // Closing discards the window; the next run loads it with its design values.
        w->close();
        // QTRY_VERIFY spins the event loop until the deferred deletion has happened, and fails
        // once its default timeout runs out.
        QTRY_VERIFY(p.program.seismoi() == nullptr);
        QCOMPARE(p.program.simulation().speed_coef, 0.12f); // the state stays
        // The intro's button reloads the window with the design values 25 and 20 and reruns, so
        // the coefficient goes back to 0.25.
        QTest::mouseClick(p.program.eisagogi()->Command1, Qt::LeftButton);
        Seismoi* again = p.program.seismoi();
        QVERIFY(again);
        QCOMPARE(again->Label1->text(), QStringLiteral("Scale\u03A7 1"));
        QCOMPARE(again->kymatosyn->value(), 25);
        QCOMPARE(again->apomakrinsi->value(), 20);
        QCOMPARE(p.program.simulation().speed_coef, 0.25f);
    }

    void introButtonRerunsWithTheCurrentCoefficient()
    {
        Scripted p;
        Seismoi* w = p.start();
        w->kymatosyn->setValue(0);
        QTest::mouseClick(p.program.eisagogi()->Command1, Qt::LeftButton);
        // When the window is already open the button reuses it and reruns at the current
        // coefficient 0, whose front_x[0][1] is -35.21 to within 0.001.
        QCOMPARE(p.program.seismoi(), w);
        QCOMPARE(p.program.simulation().speed_coef, 0.0f);
        QVERIFY(std::fabs(p.program.simulation().front_x[0][1] - -35.21) < 1e-3);
    }

    void acceptedAngles_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("degrees");
        // Accepted forms include surrounding spaces, a leading plus, an exponent and values past a
        // full turn, which are kept as typed and not reduced.
        QTest::newRow("initial answer") << "-30" << -30.0;
        QTest::newRow("fraction") << "12.5" << 12.5;
        QTest::newRow("spaces") << "  45 " << 45.0;
        QTest::newRow("plus") << "+60" << 60.0;
        QTest::newRow("exponent") << "1e1" << 10.0;
        QTest::newRow("vertical") << "90" << 90.0;
        QTest::newRow("beyond a turn") << "400" << 400.0;
    }
    void acceptedAngles()
    {
        QFETCH(QString, typed);
        QFETCH(double, degrees);
        Scripted p;
        Seismoi* w = p.start();
        p.answer = typed;
        QTest::mouseClick(w->xana, Qt::LeftButton);
        QVERIFY(p.warnings.isEmpty());
        auto& sim = p.program.simulation();
        // The stored angle is in radians, degrees * pi / 180 using the simulation's own pi, so 90
        // gives pi / 2.
        QCOMPARE(sim.launch_angle[0], (degrees * sim.pi) / 180);
    }

    void rejectedAngles_data()
    {
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::addColumn<bool>("warned");
        // Cancel gives no warning, and every other row is rejected with exactly one; in every case
        // the stored angle and the picture stay as they were.
        QTest::newRow("cancel") << std::optional<QString>() << false;
        QTest::newRow("empty") << std::optional<QString>("") << true;
        QTest::newRow("space") << std::optional<QString>(" ") << true;
        QTest::newRow("letters") << std::optional<QString>("abc") << true;
        QTest::newRow("trailing letters") << std::optional<QString>("12abc") << true;
        QTest::newRow("nan") << std::optional<QString>("nan") << true;
        QTest::newRow("inf") << std::optional<QString>("-inf") << true;
        QTest::newRow("overflow") << std::optional<QString>("1e400") << true;
        QTest::newRow("hex") << std::optional<QString>("0x10") << true;
        QTest::newRow("1 MB") << std::optional<QString>(QString(1 << 20, QLatin1Char('7'))) << true;
    }
    void rejectedAngles()
    {
        QFETCH(std::optional<QString>, typed);
        QFETCH(bool, warned);
        Scripted p;
        Seismoi* w = p.start();
        const QImage before = picture(w);
        const double angle = p.program.simulation().launch_angle[0];
        p.answer = typed;
        QTest::mouseClick(w->xana, Qt::LeftButton);
        QCOMPARE(p.warnings.size(), warned ? 1 : 0);
        // The warning quotes the trimmed input; the size bound leaves the 1 MB row out of this
        // check.
        if (warned && typed->size() < 100)
            QVERIFY(p.warnings.first().contains(typed->trimmed()));
        QCOMPARE(p.program.simulation().launch_angle[0], angle);
        QCOMPARE(picture(w), before);
    }

    void decimalSeparatorFollowsTheLocale()
    {
        // German accepts both its comma and a point as the decimal separator; English rejects a
        // comma, including "1,500", which is not read as a group separator.
        QCOMPARE(readers::read_angle("1,5", QLocale(QLocale::German)), std::optional<double>(1.5));
        QCOMPARE(readers::read_angle("1.5", QLocale(QLocale::German)), std::optional<double>(1.5));
        QCOMPARE(readers::read_angle("1,5", QLocale(QLocale::English)), std::nullopt);
        QCOMPARE(readers::read_angle("1,500", QLocale(QLocale::English)), std::nullopt);
    }

    void endButtonEndsTheProgram()
    {
        Scripted p;
        Seismoi* w = p.start();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // One click on the End button must end the program exactly once, as counted in p.ended.
        QCOMPARE(p.ended, 1);
    }

    void saveWritesThePictureOrNothing()
    {
        QTemporaryDir dir;
        Scripted p;
        Seismoi* w = p.start();
        std::optional<QString> path;
        // The path hook replaces the file dialog: at each Ctrl+S it returns path as it stands at
        // that moment, and nullopt means the dialog was cancelled.
        p.program.set_ask_path([&](QWidget*) { return path; });
        w->activateWindow();
        // The Ctrl+S shortcut is only matched in the active window, so the test waits for
        // activation first.
        QVERIFY(QTest::qWaitForWindowActive(w));

        path = dir.filePath("picture.svg");
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(p.warnings.isEmpty());
        QFile svg(*path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));

        path = dir.filePath("picture.png");
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        // The PNG has the drawing widget's size in pixels.
        QCOMPARE(QImage(*path).size(), w->pictura->size());

        // A missing directory and an unsupported .bmp each give one warning and write nothing, so
        // only the two good files remain; cancelling adds no warning.
        for (const QString& bad : {dir.filePath("missing/picture.png"), dir.filePath("picture.bmp")}) {
            path = bad;
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(p.warnings.size(), 2);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"picture.png", "picture.svg"}));
        path.reset(); // cancelled
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(p.warnings.size(), 2);

        // The Save dialog's tick box adds a line of what made the picture,
        // to the file only: the window's picture and its kept calls stay.
        const QImage before = picture(w);
        // Saving with a caption must leave what the window keeps untouched: its raster and the
        // count of kept calls are compared again after both saves.
        const std::size_t kept = w->pictura->surface().kept_calls().size();
        p.program.set_caption_on_save(true);
        for (const char* name : {"captioned.svg", "captioned.png"}) {
            path = dir.filePath(name);
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        }
        QFile captioned(dir.filePath("captioned.svg"));
        QVERIFY(captioned.open(QIODevice::ReadOnly));
        // The expected caption is built from the same controls and typed angles, and the SVG holds
        // it HTML-escaped.
        const QString caption = frames::run_caption(w->kymatosyn->value(), p.program.typed_angles(),
                                                    w->apomakrinsi->value(), false);
        QVERIFY(QString::fromUtf8(captioned.readAll()).contains(caption.toHtmlEscaped()));
        const QImage plain(dir.filePath("picture.png")), with(dir.filePath("captioned.png"));
        QCOMPARE(with.size(), plain.size());
        // The captioned PNG has the same size as the plain one but different pixels, so the
        // caption is drawn inside the picture and not added as extra rows.
        QVERIFY(with != plain);
        QCOMPARE(picture(w), before);
        QCOMPARE(w->pictura->surface().kept_calls().size(), kept);
    }

    void exactOverlayIsALayerThatFollowsItsCheckBox()
    {
        // The overlay colour is 150,0,150, written #960096 in SVG; grab() shows what the widget
        // paints, overlay included, unlike picture().
        auto overlay_pixels = [](const QImage& image) { return count_colour(image, QColor(150, 0, 150)); };
        auto shown = [](Seismoi* w) { return w->pictura->grab().toImage(); };
        QTemporaryDir dir;
        Scripted p;
        std::optional<QString> path;
        p.program.set_ask_path([&](QWidget*) { return path; });
        Seismoi* w = p.start();
        QVERIFY(!w->exact_fronts->isChecked());
        QVERIFY(!w->exact_readout->isVisible());
        QCOMPARE(overlay_pixels(shown(w)), 0);

        w->exact_fronts->setChecked(true);
        QVERIFY(overlay_pixels(shown(w)) > 500);
        // The overlay is painted over the kept raster but never into it, yet a PNG saved while the
        // box is ticked does include it.
        QCOMPARE(overlay_pixels(picture(w)), 0); // never part of the kept picture
        QVERIFY(w->exact_readout->isVisible());
        QVERIFY(w->exact_readout->text().contains("meets the ground at x = 41.22"));
        path = dir.filePath("with.png");
        p.program.save_picture();
        QVERIFY(overlay_pixels(QImage(*path)) > 500);

        // It survives a coefficient change and follows a new ray...
        w->kymatosyn->setValue(10);
        QVERIFY(w->exact_fronts->isChecked());
        p.answer = "-30";
        QTest::mouseClick(w->xana, Qt::LeftButton);
        QVERIFY(w->exact_readout->text().startsWith(QStringLiteral("Exact ray at -30.00\u00B0")));
        // ...and goes at once when turned off, with the picture under it intact.
        const QImage kept = picture(w);
        // Unticking removes the overlay from the widget and from later PNG and SVG saves, while
        // the kept raster stays identical to before.
        w->exact_fronts->setChecked(false);
        QCOMPARE(overlay_pixels(shown(w)), 0);
        QCOMPARE(picture(w), kept);
        path = dir.filePath("without.png");
        p.program.save_picture();
        QCOMPARE(overlay_pixels(QImage(*path)), 0);
        path = dir.filePath("without.svg");
        p.program.save_picture();
        QFile svg(*path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(!svg.readAll().contains("#960096"));
        QVERIFY(p.warnings.isEmpty());

        // A reloaded window starts with it off.
        w->exact_fronts->setChecked(true);
        // A window closed with the box ticked comes back unticked and without overlay pixels.
        w->close();
        QTRY_VERIFY(p.program.seismoi() == nullptr);
        QTest::mouseClick(p.program.eisagogi()->Command1, Qt::LeftButton);
        QVERIFY(!p.program.seismoi()->exact_fronts->isChecked());
        QCOMPARE(overlay_pixels(shown(p.program.seismoi())), 0);
    }

    void anEnormousDrawingAreaKeepsItsMemoryBounded()
    {
        Scripted p;
        Seismoi* w = p.start();
        // A 32767 x 32767 widget keeps its full logical raster width, while the image behind it is
        // capped at 8192 pixels a side; a rerun keeps that image size.
        w->pictura->resize(32767, 32767);
        w->pictura->sync_size();
        const QImage& image = w->pictura->surface().image();
        QVERIFY(image.width() <= 8192 && image.height() <= 8192);
        QCOMPARE(w->pictura->surface().raster().width(), 32767);
        w->kymatosyn->setValue(20); // a run still draws, scaled to fit
        QCOMPARE(w->pictura->surface().image().size(), image.size());
    }

    void dragChangesNothingUntilRelease()
    {
        Scripted p;
        Seismoi* w = p.start();
        QSignalSpy changes(w->kymatosyn, &QScrollBar::valueChanged);
        // While the slider is held down, moving it emits no valueChanged and leaves the
        // coefficient alone; releasing it emits once, with the final position 10 giving 0.10.
        w->kymatosyn->setSliderDown(true);
        w->kymatosyn->setSliderPosition(5);
        w->kymatosyn->setSliderPosition(10);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(p.program.simulation().speed_coef, 0.25f);
        w->kymatosyn->setSliderDown(false);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(p.program.simulation().speed_coef, 0.10f);
    }

    // What reaches the window's image after clicks (only the changed
    // squares repainted) is the picture, pixel for pixel.
    void theWindowShowsThePicture()
    {
        Scripted s;
        Seismoi* w = s.start();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Four single steps alternate between add and subtract (26, 25, 26, 25), and after each
        // one the screen area under the drawing widget is grabbed.
        for (int k = 0; k < 4; ++k) {
            w->kymatosyn->triggerAction(k % 2 ? QAbstractSlider::SliderSingleStepSub
                                              : QAbstractSlider::SliderSingleStepAdd);
            QCoreApplication::processEvents();
            const QRect area = w->pictura->geometry();
            const QImage shown = w->screen()
                                     ->grabWindow(w->winId(), area.x(), area.y(), area.width(), area.height())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.size(), picture(w).size());
            // Where no other control lies over it.
            QRegion seen(w->pictura->rect());
            // Removes every visible direct child from the widget's rectangle, in the widget's own
            // coordinates, so only the uncovered parts are compared with the kept picture.
            for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (c != w->pictura && c->isVisible())
                    seen -= c->geometry().translated(-area.topLeft());
            // At least one uncovered rectangle must remain, or the comparison would pass without
            // checking anything.
            QVERIFY(seen.rectCount() > 0);
            for (const QRect& r : seen)
                QVERIFY(shown.copy(r) == picture(w).copy(r));
        }
    }
};

int main(int argc, char** argv)
{
    // Offscreen is only a default: a platform already set in the environment, such as a real
    // display, is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screens_test.moc"
