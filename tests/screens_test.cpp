// The two windows under the offscreen platform, driven through their
// controls as a user would.
#include "readers/AngleText.h"
#include "screens/Program.h"
#include "scripted.h"

#include "pixels.h"

#include <QBackingStore>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <functional>

using screens::Seismoi;

class ScreensTest : public QObject {
    Q_OBJECT

private:
    static QImage picture(Seismoi* w) { return w->pictura->surface().raster().snapshot(); }

private slots:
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
        QCOMPARE(s.program.simulation().speed_coef, static_cast<float>(value) / 100.0f);
    }

    void scaleLabel_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("shown");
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
        QCOMPARE(w->xana->geometry(), QRect(w->twips_to_pixels(6360), w->twips_to_pixels(480),
                                            w->twips_to_pixels(2175), w->twips_to_pixels(1215)));
        QCOMPARE(w->Command1->pos(), QPoint(w->twips_to_pixels(4920), w->twips_to_pixels(480)));
        QCOMPARE(w->apomakrinsi->pos(), QPoint(w->twips_to_pixels(6360), w->twips_to_pixels(240)));
        // The picture: ground below the line a quarter of the way down.
        const QImage image = picture(w);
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
        QVERIFY(intro->Command1->hasFocus() || intro->focusWidget() == intro->Command1);
        QVERIFY(!QApplication::windowIcon().pixmap(32, 32).isNull());
    }

    void coefficientChangeDrawsOverTheOldPicture()
    {
        Scripted p;
        Seismoi* w = p.start();
        // Something above the ground that a rerun does not draw over.
        surface::Picture& surface = w->pictura->surface();
        surface.DrawWidth(4);
        surface.PSet(80, 30, surface::RGB(123, 45, 67));
        surface.DrawWidth(1);
        const QImage before = picture(w);
        const QPoint mark = surface.raster().to_device(80, 30).toPoint();
        QCOMPARE(before.pixelColor(mark), QColor(123, 45, 67));
        const double x_before = p.program.simulation().front_x[1][1];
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
        w->apomakrinsi->setValue(40);
        w->kymatosyn->setValue(10);
        w->kymatosyn->setValue(12);
        QCOMPARE(w->Label1->text(), changed + "2");
        // Closing discards the window; the next run loads it with its design values.
        w->close();
        QTRY_VERIFY(p.program.seismoi() == nullptr);
        QCOMPARE(p.program.simulation().speed_coef, 0.12f); // the state stays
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
        QCOMPARE(p.program.seismoi(), w);
        QCOMPARE(p.program.simulation().speed_coef, 0.0f);
        QVERIFY(std::fabs(p.program.simulation().front_x[0][1] - -35.21) < 1e-3);
    }

    void acceptedAngles_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("degrees");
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
        QCOMPARE(sim.launch_angle[0], (degrees * sim.pi) / 180);
    }

    void rejectedAngles_data()
    {
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::addColumn<bool>("warned");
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
        if (warned && typed->size() < 100)
            QVERIFY(p.warnings.first().contains(typed->trimmed()));
        QCOMPARE(p.program.simulation().launch_angle[0], angle);
        QCOMPARE(picture(w), before);
    }

    void decimalSeparatorFollowsTheLocale()
    {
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
        QCOMPARE(p.ended, 1);
    }

    void saveWritesThePictureOrNothing()
    {
        QTemporaryDir dir;
        Scripted p;
        Seismoi* w = p.start();
        std::optional<QString> path;
        p.program.set_ask_path([&](QWidget*) { return path; });
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));

        path = dir.filePath("picture.svg");
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(p.warnings.isEmpty());
        QFile svg(*path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));

        path = dir.filePath("picture.png");
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(QImage(*path).size(), w->pictura->size());

        for (const QString& bad : {dir.filePath("missing/picture.png"), dir.filePath("picture.bmp")}) {
            path = bad;
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(p.warnings.size(), 2);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"picture.png", "picture.svg"}));
        path.reset(); // cancelled
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(p.warnings.size(), 2);
    }

    void exactOverlayIsALayerThatFollowsItsCheckBox()
    {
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
        w->kymatosyn->setSliderDown(true);
        w->kymatosyn->setSliderPosition(5);
        w->kymatosyn->setSliderPosition(10);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(p.program.simulation().speed_coef, 0.25f);
        w->kymatosyn->setSliderDown(false);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(p.program.simulation().speed_coef, 0.10f);
    }

    // The window's scroll bars paint a press and a release of their arrows
    // in a later paint rather than at once. What reaches the window is the
    // pressed arrow as Qt's own scroll bar shows it, then the whole bar as it
    // now is (Qt's own leaves the other arrow as it was painted while
    // pressed), and a click steps the value as one does.
    void anArrowShowsItsPressAndRelease()
    {
        screens::ScrollBar ours(Qt::Vertical, nullptr);
        QScrollBar qts(Qt::Vertical);
        for (QScrollBar* bar : {static_cast<QScrollBar*>(&ours), &qts}) {
            bar->setRange(-10, 30);
            bar->setValue(25);
            bar->resize(25, 121);
            bar->show();
            QVERIFY(QTest::qWaitForWindowExposed(bar));
        }
        const auto shown = [](QScrollBar& bar) {
            QCoreApplication::processEvents();
            return bar.screen()->grabWindow(bar.winId()).toImage();
        };
        const QPoint lower_arrow(12, 121 - 6);
        const QImage before = shown(ours);
        QCOMPARE(before, ours.grab().toImage());
        QTest::mousePress(&ours, Qt::LeftButton, {}, lower_arrow);
        QTest::mousePress(&qts, Qt::LeftButton, {}, lower_arrow);
        const QImage pressed = shown(qts);
        QVERIFY(pressed != before);
        QTRY_COMPARE(shown(ours), pressed);
        QTest::mouseRelease(&ours, Qt::LeftButton, {}, lower_arrow);
        QTest::mouseRelease(&qts, Qt::LeftButton, {}, lower_arrow);
        QCOMPARE(shown(ours), ours.grab().toImage());
        QCOMPARE(ours.value(), 26);
        QCOMPARE(qts.value(), 26);
    }

    // A click whose release is read while its press is handled is painted
    // once: the window's repaint after the press waits one pass of the event
    // loop, in which the release is handled, then shows both together.
    void aQuickClickIsPaintedOnce()
    {
        Scripted s;
        Seismoi* w = s.start();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        struct Paints : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                count += e->type() == QEvent::Paint;
                return false;
            }
        } picture_paints, bar_paints;
        w->pictura->installEventFilter(&picture_paints);
        w->kymatosyn->installEventFilter(&bar_paints);
        const QPoint lower_arrow(w->kymatosyn->width() / 2, w->kymatosyn->height() - 5);
        const int value = w->kymatosyn->value();
        QTest::mousePress(w->kymatosyn, Qt::LeftButton, {}, lower_arrow);
        QCOMPARE(w->kymatosyn->value(), value + 1);
        QCoreApplication::sendPostedEvents(); // the pass in which the press's repaint would come
        QCOMPARE(picture_paints.count, 0);
        QTest::mouseRelease(w->kymatosyn, Qt::LeftButton, {}, lower_arrow);
        QCoreApplication::processEvents();
        QCOMPARE(picture_paints.count, 1);
        QCOMPARE(bar_paints.count, 1);
        // A press held longer is shown all the same.
        QTest::mousePress(w->kymatosyn, Qt::LeftButton, {}, lower_arrow);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(picture_paints.count, 2);
        QTest::mouseRelease(w->kymatosyn, Qt::LeftButton, {}, lower_arrow);
        QCOMPARE(w->kymatosyn->value(), value + 2);
    }

    // A bar's next looks are painted while it is still; a click or a key
    // that steps it shows the kept look, which must be what painting the
    // bar gives, where the window shows it.
    void aKeptLookIsTheBarItself()
    {
        Scripted s;
        Seismoi* w = s.start();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const qreal ratio = w->devicePixelRatioF();
        for (QScrollBar* plain : {w->kymatosyn, w->apomakrinsi}) {
            auto* bar = qobject_cast<screens::ScrollBar*>(plain);
            QVERIFY(bar);
            // The bar's pixels in the window's own image, where no control
            // stacked above it lies, against the bar painted by the style
            // (a grab is never served a kept look).
            QRegion seen(bar->rect());
            const QList<QWidget*> stack = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (qsizetype i = stack.indexOf(bar) + 1; i < stack.size(); ++i)
                if (stack[i]->isVisible())
                    seen -= stack[i]->geometry().translated(-bar->pos());
            QVERIFY(seen.rectCount() > 0);
            const auto shows_as_painted = [&] {
                QCoreApplication::processEvents();
                QPaintDevice* store = w->backingStore()->paintDevice();
                const int kept = bar->kept_looks_shown();
                const QImage painted = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
                if (store->devType() != QInternal::Image || bar->kept_looks_shown() != kept)
                    return false;
                const QImage shown = static_cast<QImage*>(store)
                                         ->copy(QRect(bar->pos() * ratio, bar->size() * ratio))
                                         .convertToFormat(QImage::Format_RGB32);
                for (const QRect& r : seen) {
                    const QRect device(r.topLeft() * ratio, r.size() * ratio);
                    if (shown.copy(device) != painted.copy(device))
                        return false;
                }
                return true;
            };
            const QRect r = bar->rect();
            const bool vertical = bar->orientation() == Qt::Vertical;
            const QPoint less = vertical ? QPoint(r.width() / 2, 4) : QPoint(4, r.height() / 2);
            const QPoint more =
                vertical ? QPoint(r.width() / 2, r.height() - 5) : QPoint(r.width() - 5, r.height() / 2);
            // Both arrows, then the keys that step the bar either way.
            const std::function<void()> steps[] = {
                [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, more); },
                [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, less); },
                [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, less); },
                [&] { QTest::keyClick(bar, vertical ? Qt::Key_Down : Qt::Key_Right); },
                [&] { QTest::keyClick(bar, vertical ? Qt::Key_Up : Qt::Key_Left); },
            };
            bar->setFocus();
            bar->repaint(); // the focus shown before the next looks are painted
            for (const auto& step : steps) {
                QTRY_VERIFY(bar->next_looks_kept());
                const int value = bar->value(), kept = bar->kept_looks_shown();
                step();
                QVERIFY(bar->value() != value);
                QVERIFY(shows_as_painted());
                QCOMPARE(bar->kept_looks_shown(), kept + 1);
            }
        }
    }

    // Runs worked out while the window waits: a click that takes one shows,
    // keeps and knows exactly what running on the spot gives, and anything
    // else that changed since (a new ray, another language) makes the click
    // run anew.
    void foreseenClicksAreTheRunsThemselves()
    {
        Scripted ahead, plain;
        plain.program.set_foresight(false);
        Seismoi* a = ahead.start();
        Seismoi* b = plain.start();
        QVERIFY(a && b);
        screens::Foresight& foresight = ahead.program.foresight();
        const auto both = [&](const std::function<void(Scripted&, Seismoi*)>& act) {
            act(ahead, a);
            act(plain, b);
        };
        const auto click = [&](QAbstractSlider::SliderAction action) {
            both([&](Scripted&, Seismoi* w) { w->kymatosyn->triggerAction(action); });
        };
        const auto new_ray = [&] {
            both([&](Scripted& s, Seismoi* w) {
                s.answer = QStringLiteral("30");
                QTest::mouseClick(w->xana, Qt::LeftButton);
            });
        };
        const auto smaller = [&] {
            both([&](Scripted&, Seismoi* w) { w->pictura->resize(w->pictura->width() / 2, w->pictura->height()); });
        };
        const auto greek = [&] {
            both([&](Scripted& s, Seismoi*) { s.program.set_language(i18n::Language::Greek); });
        };
        // Each step waits until the next runs are worked out, then changes
        // what it says (after that), then clicks.
        const struct {
            const char* what;
            std::function<void()> meanwhile;
            QAbstractSlider::SliderAction action;
            bool foreseen;
        } steps[] = {
            {"up", {}, QAbstractSlider::SliderSingleStepAdd, true},
            {"up again", {}, QAbstractSlider::SliderSingleStepAdd, true},
            {"down", {}, QAbstractSlider::SliderSingleStepSub, true},
            {"a page down", {}, QAbstractSlider::SliderPageStepSub, false},
            {"up after a new ray", new_ray, QAbstractSlider::SliderSingleStepAdd, false},
            {"up", {}, QAbstractSlider::SliderSingleStepAdd, true},
            {"up after a resize", smaller, QAbstractSlider::SliderSingleStepAdd, false},
            {"up in another language", greek, QAbstractSlider::SliderSingleStepAdd, false},
            {"down in it", {}, QAbstractSlider::SliderSingleStepSub, true},
        };
        int taken = 0;
        for (const auto& step : steps) {
            QTRY_VERIFY2(foresight.planned_for(a->picture()), step.what);
            if (step.meanwhile)
                step.meanwhile();
            click(step.action);
            taken += step.foreseen;
            QVERIFY2(foresight.taken() == taken, step.what);
            QVERIFY2(picture(a) == picture(b), step.what);
            QVERIFY2(a->picture().svg() == b->picture().svg(), step.what);
            QVERIFY2(ahead.program.simulation().same_state(plain.program.simulation()), step.what);
            QCOMPARE(a->Label2->text(), b->Label2->text());
            QCOMPARE(a->picture().take_changed(), b->picture().take_changed());
        }
        QCOMPARE(plain.program.foresight().taken(), 0);
    }

    // What reaches the window's image after clicks (runs worked out ahead,
    // their blocks copied row by row) is the picture, pixel for pixel.
    void theWindowShowsThePicture()
    {
        Scripted s;
        Seismoi* w = s.start();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (int k = 0; k < 4; ++k) {
            QTRY_VERIFY(s.program.foresight().planned_for(w->picture()));
            w->kymatosyn->triggerAction(k % 2 ? QAbstractSlider::SliderSingleStepSub
                                              : QAbstractSlider::SliderSingleStepAdd);
            QCoreApplication::processEvents();
            const QRect area = w->pictura->geometry();
            const QImage shown = w->screen()->grabWindow(w->winId(), area.x(), area.y(), area.width(), area.height())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.size(), picture(w).size());
            // Where no other control lies over it.
            QRegion seen(w->pictura->rect());
            for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (c != w->pictura && c->isVisible())
                    seen -= c->geometry().translated(-area.topLeft());
            QVERIFY(seen.rectCount() > 0);
            for (const QRect& r : seen)
                QVERIFY(shown.copy(r) == picture(w).copy(r));
        }
        QCOMPARE(s.program.foresight().taken(), 4);
    }
};

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screens_test.moc"
