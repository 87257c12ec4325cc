// Lessons inside the explorer and the ground lab, on the offscreen platform:
// the shipped lessons open from Help and put each window in their state,
// saving what was opened gives the same bytes, Reveal shows the truth only
// with the teacher's file, and what a lesson hides stays hidden until then.
#include "explorer/ExplorerWindow.h"
#include "explorer/ModelsColumn.h"
#include "explorer/TravelTimePanel.h"
#include "ground/Ground.h"
#include "i18n/Language.h"
#include "lab/LabWindow.h"
#include "lab/RecordPanel.h"
#include "lessons/Lesson.h"
#include "views/LessonPanel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using lab::LabWindow;
using views::LessonMenu;

namespace {

// Unlike open_lab in the lab tests, this only shows the window and does not wait for it to become
// active.
template <typename W> std::unique_ptr<W> open_window()
{
    auto w = std::make_unique<W>();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->resize(1024, 768);
    w->show();
    return w;
}

QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes, so a missing file fails as a mismatch rather
    // than as an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

lessons::Lesson read(const QString& path)
{
    // A lesson that cannot be read ends the whole run through qFatal, naming the path and the
    // reader's error.
    const lessons::ReadResult r = lessons::read_file(path);
    if (!r.lesson)
        qFatal("%s: %s", qUtf8Printable(path), qUtf8Printable(r.error));
    return *r.lesson;
}

} // namespace

class LessonPanelTest : public QObject {
    Q_OBJECT

private slots:
    void shippedLessonsOpenFromHelpInBothWindows()
    {
        const QStringList paths = LessonMenu::shipped();
        // Three lessons are shipped, and each window's Help menu must list all three.
        QCOMPARE(paths.size(), 3);
        auto explorer = open_window<explorer::ExplorerWindow>();
        auto lab = open_window<LabWindow>();
        for (LessonMenu* menu : {explorer->lessons, lab->lessons}) {
            QCOMPARE(menu->shipped_actions.size(), std::size_t(3));
            for (int i = 0; i < 3; ++i) {
                const lessons::Lesson lesson = read(paths[i]);
                QCOMPARE(menu->shipped_actions[std::size_t(i)]->text(), lesson.title);
                menu->shipped_actions[std::size_t(i)]->trigger();
                // A lesson of the lab alone opens in the explorer's lab.
                LabWindow* shown_in = menu == lab->lessons             ? lab.get()
                                      : lesson.lab && !lesson.explorer ? explorer->findChild<LabWindow*>()
                                                                       : nullptr;
                // The panel checked is the one of whichever window actually took the lesson.
                LessonMenu* showing = shown_in ? shown_in->lessons : menu;
                QVERIFY(showing->panel && showing->panel->isVisible());
                QCOMPARE(showing->panel->title->text(), lesson.title);
                QCOMPARE(showing->panel->answers.size(), lesson.questions.size());
                if (shown_in && lesson.lab) {
                    // The lab took the lesson's ground and hides its numbers.
                    QCOMPARE(QString::fromStdString(ground::format_ground(shown_in->ground())), lesson.lab->ground);
                    QVERIFY(shown_in->ground_hidden());
                    QVERIFY(!shown_in->table->isVisible());
                }
            }
        }
        // The explorer's child lab is found here only because an earlier lesson in the loop opened
        // in it.
        QVERIFY(explorer->findChild<LabWindow*>()->isVisible());
        // The first lesson hides the ray in the explorer.
        QCOMPARE(explorer->lessons->panel->title->text(), read(paths[0]).title);
        QVERIFY(!explorer->show_ray->isChecked());
        QVERIFY(!explorer->show_ray->isEnabled());
    }

    void theHelpMenuOffersTheLessonsInTheLanguageInForce()
    {
        auto lab = open_window<LabWindow>();
        // The language is a global setting, so it is set back to English at the end for the tests
        // that follow.
        i18n::set_language(i18n::Language::Greek);
        const QStringList paths = LessonMenu::shipped();
        for (const QString& path : paths)
            QVERIFY2(path.endsWith(QLatin1String(".el.tellura")), qPrintable(path));
        // QTRY_COMPARE retries until the menu has been retranslated or the timeout passes.
        QTRY_COMPARE(lab->lessons->shipped_actions[0]->text(), read(paths[0]).title);
        i18n::set_language(i18n::Language::English);
        QTRY_COMPARE(lab->lessons->shipped_actions[0]->text(), read(LessonMenu::shipped()[0]).title);
    }

    void theShortcutsOpenAndSaveLessons()
    {
        auto explorer = open_window<explorer::ExplorerWindow>();
        auto lab = open_window<LabWindow>();
        for (LessonMenu* menu : {explorer->lessons, lab->lessons}) {
            QCOMPARE(menu->open_action->shortcut(), QKeySequence(QKeySequence::Open));
            QCOMPARE(menu->save_action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        }
        QCOMPARE(lab->open_segy_action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    }

    void saveOpenAndSaveAgainGiveTheSameBytes()
    {
        QTemporaryDir dir;
        // The explorer's state and the lab's, each with an answer typed.
        auto explorer = open_window<explorer::ExplorerWindow>();
        explorer->lessons->shipped_actions[0]->trigger();
        explorer->angle_spin->setValue(-12.5);
        explorer->set_time(7.25);
        explorer->lessons->panel->answers[0]->setText(QStringLiteral("60.5"));
        auto lab = open_window<LabWindow>();
        lab->lessons->shipped_actions[1]->trigger();
        // "7,5" uses a decimal comma; it must be saved as 7.5.
        lab->lessons->panel->answers[1]->setText(QStringLiteral("7,5"));
        for (LessonMenu* menu : {explorer->lessons, lab->lessons}) {
            const QString name = menu == lab->lessons ? QStringLiteral("lab") : QStringLiteral("explorer");
            const QString first = dir.filePath(name + QStringLiteral(".tellura"));
            const QString second = dir.filePath(name + QStringLiteral(".again.tellura"));
            QString error;
            // A save, then an open, then a second save must give identical bytes; this holds only
            // if opening loses or reorders nothing.
            QVERIFY2(menu->save(first, &error), qPrintable(error));
            // open returns an empty string on success and an error message otherwise.
            QCOMPARE(menu->open(first), QString());
            QVERIFY2(menu->save(second, &error), qPrintable(error));
            QCOMPARE(bytes_of(second), bytes_of(first));
        }
        const lessons::Lesson saved = read(dir.filePath(QStringLiteral("lab.tellura")));
        QCOMPARE(saved.questions[1].response->number, 7.5);
        QVERIFY(saved.lab);
        // The lab's noise setting comes from the shipped lesson and must survive the round trip
        // untouched.
        QCOMPARE(saved.lab->noise, read(LessonMenu::shipped()[1]).lab->noise);
        const lessons::Lesson explored = read(dir.filePath(QStringLiteral("explorer.tellura")));
        QVERIFY(explored.explorer);
        QCOMPARE(explored.explorer->angle, -12.5);
        QCOMPARE(explored.explorer->t, 7.25);
        QCOMPARE(explored.questions[0].response->points.front()[0], 60.5);
    }

    void revealShowsTheTruthOnlyWithTheTeachersFile()
    {
        QTemporaryDir dir;
        const QString student = dir.filePath(QStringLiteral("student.tellura"));
        auto explorer = open_window<explorer::ExplorerWindow>();
        LessonMenu* menu = explorer->lessons;
        menu->shipped_actions[0]->trigger();
        QString error;
        // export_student writes a copy without the truths, so Reveal has nothing to show.
        QVERIFY2(menu->export_student(student, &error), qPrintable(error));
        // The student's copy: no truth to show, the ray stays hidden.
        QCOMPARE(menu->open(student), QString());
        menu->panel->answers[0]->setText(QStringLiteral("50"));
        // Reveal fails with a message and leaves the answers open for editing.
        QVERIFY(!menu->panel->reveal());
        QVERIFY(!menu->panel->message->text().isEmpty());
        QVERIFY(!menu->panel->answers[0]->isReadOnly());
        QVERIFY(!explorer->show_ray->isEnabled());

        // The teacher's file: each truth beside its answer with the
        // distance, the answers locked, the ray back.
        menu->shipped_actions[0]->trigger();
        const lessons::Lesson key = read(LessonMenu::shipped()[0]);
        const double truth = key.questions[0].truth->points.front()[0];
        // The answer is offset by 2.5, so the truth's text must report that distance.
        menu->panel->answers[0]->setText(QString::number(truth + 2.5));
        QVERIFY(menu->panel->reveal());
        QVERIFY(menu->panel->revealed());
        QVERIFY(!menu->panel->reveal_button->isEnabled());
        for (std::size_t i = 0; i < key.questions.size(); ++i) {
            QVERIFY(menu->panel->answers[i]->isReadOnly());
            QVERIFY(menu->panel->truths[i]->isVisibleTo(menu->panel));
            // Each truth must appear formatted with LessonPanel::number, the same way the panel
            // formats its own numbers.
            QVERIFY2(menu->panel->truths[i]->text().contains(
                         views::LessonPanel::number(key.questions[i].truth->points.front()[0])),
                     qPrintable(menu->panel->truths[i]->text()));
        }
        QVERIFY2(menu->panel->truths[0]->text().contains(QStringLiteral("2.5")),
                 qPrintable(menu->panel->truths[0]->text()));
        // The ray that the lesson hid comes back, both enabled and checked.
        QVERIFY(explorer->show_ray->isEnabled());
        QVERIFY(explorer->show_ray->isChecked());
    }

    // A point question takes its answer from a click on the lab's scene: the
    // x along the ground under the pointer; other presses still pan.
    void aPointIsAnsweredByAClickOnTheScene()
    {
        auto lab = open_window<LabWindow>();
        lessons::Lesson l;
        lessons::Question where;
        where.kind = lessons::Kind::Point;
        where.prompt = QStringLiteral("Where does the head wave first reach the ground?");
        l.questions = {where};
        lessons::LabState b;
        b.ground = QStringLiteral("5:30/8");
        b.source_x = 0;
        b.source_depth = 0;
        l.lab = b;
        // The lesson is shown directly, not read from a file, so the ground "5:30/8" is the only
        // state it sets.
        lab->lessons->show_lesson(l);
        views::LessonPanel* panel = lab->lessons->panel;
        // Pressing this button arms the scene to take the next click as the answer.
        QPushButton* click = panel->click_buttons[0];
        QVERIFY(click);
        // Drawing first fixes the view, so the pixel-to-x mapping below matches what the click
        // sees.
        lab->scene->render_now();
        const lab::View before = lab->view();
        click->click();
        const QPoint at(lab->scene->width() / 2 + 40, lab->scene->height() / 3);
        QTest::mouseClick(lab->scene, Qt::LeftButton, {}, at);
        const std::optional<double> answer = views::LessonPanel::read_number(panel->answers[0]->text());
        QVERIFY(answer);
        // x = centre_x + (pixel − width/2) / pixels_per_unit. For example, 40 pixels right of
        // centre at 4 pixels per unit gives centre_x + 10.
        const double expected = before.centre_x + (at.x() - lab->scene->width() / 2.0) / before.pixels_per_unit;
        QVERIFY2(std::abs(*answer - expected) < 0.01, qPrintable(panel->answers[0]->text()));
        QCOMPARE(lab->view().centre_x, before.centre_x); // that press did not pan
        // The next press pans as before and answers nothing.
        panel->answers[0]->clear();
        QTest::mouseClick(lab->scene, Qt::LeftButton, {}, at);
        QVERIFY(panel->answers[0]->text().isEmpty());

        // The same in the explorer, whose shipped lesson asks where rays land.
        auto explorer = open_window<explorer::ExplorerWindow>();
        explorer->lessons->shipped_actions[0]->trigger();
        views::LessonPanel* asked = explorer->lessons->panel;
        QVERIFY(asked->click_buttons[0]);
        explorer->scene->render_now();
        const seism1::ExploreView view = explorer->view();
        asked->click_buttons[0]->click();
        const QPoint pressed(explorer->scene->width() / 2 - 30, 10);
        QTest::mouseClick(explorer->scene, Qt::LeftButton, {}, pressed);
        const std::optional<double> landed = views::LessonPanel::read_number(asked->answers[0]->text());
        QVERIFY(landed);
        // The explorer's view maps a click to x by the same formula as the lab's.
        const double there = view.centre_x + (pressed.x() - explorer->scene->width() / 2.0) / view.pixels_per_unit;
        QVERIFY2(std::abs(*landed - there) < 0.01, qPrintable(asked->answers[0]->text()));
    }

    void aCurveIsDrawnOnTheTravelTimeGraph()
    {
        auto lab = open_window<LabWindow>();
        lessons::Lesson l;
        lessons::Question times;
        times.kind = lessons::Kind::Curve;
        times.prompt = QStringLiteral("Draw the first arrivals from 0 to 100.");
        // The truth runs from (0, 0) to (100, 20), a slope of 1/5, matching the direct wave at
        // speed 5.
        times.truth = lessons::Answer{{{0, 0}, {100, 20}}, 0}; // the direct wave at speed 5
        l.questions = {times};
        lessons::LabState b;
        b.ground = QStringLiteral("5:30/8");
        b.source_x = 0;
        b.source_depth = 0;
        l.lab = b;
        lab->lessons->show_lesson(l);
        views::LessonPanel* panel = lab->lessons->panel;
        QPushButton* draw = panel->click_buttons[0];
        QVERIFY(draw);
        lab->graph->render_now();
        const lab::GraphFrame f = lab->graph_frame();
        // x maps linearly from left to right. Time runs upward, so t_lo sits at the bottom of the
        // frame and t_hi at the top.
        const auto at = [&](double x, double t) {
            return QPoint(qRound(f.left + (x - f.x_lo) / (f.x_hi - f.x_lo) * (f.right - f.left)),
                          qRound(f.bottom - (t - f.t_lo) / (f.t_hi - f.t_lo) * (f.bottom - f.top)));
        };
        const double receiver = lab->receiver();
        draw->click();
        // Drawn from right to left, as a hand may.
        QTest::mousePress(lab->graph, Qt::LeftButton, {}, at(90, 18));
        QTest::mouseMove(lab->graph, at(50, 10));
        QTest::mouseMove(lab->graph, at(10, 2));
        QTest::mouseRelease(lab->graph, Qt::LeftButton, {}, at(10, 2));
        QCOMPARE(lab->receiver(), receiver); // drawing moved no receiver
        const lessons::Lesson answered = panel->lesson();
        QVERIFY(answered.questions[0].response);
        const std::vector<lessons::Point>& drawn = answered.questions[0].response->points;
        QCOMPARE(drawn.size(), std::size_t(3));
        // The size of one pixel in each unit is the tolerance for each stored point.
        const double pixel_x = (f.x_hi - f.x_lo) / (f.right - f.left), pixel_t = (f.t_hi - f.t_lo) / (f.bottom - f.top);
        const double expected[][2] = {{10, 2}, {50, 10}, {90, 18}};
        for (std::size_t i = 0; i < 3; ++i) {
            QVERIFY(std::abs(drawn[i][0] - expected[i][0]) <= pixel_x);
            QVERIFY(std::abs(drawn[i][1] - expected[i][1]) <= pixel_t);
        }
        QVERIFY(panel->findChildren<QLabel*>().size() > 0);
        // The curve shows on the graph, in its own colour.
        lab->graph->render_now();
        const QImage shown = lab->graph->picture().image();
        int orange = 0;
        // Exactly 230,110,0 is counted, so only pixels in the curve's colour add up; more than 50
        // rules out a stray dot.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                orange += shown.pixelColor(x, y) == QColor(230, 110, 0);
        QVERIFY(orange > 50);
        // Revealed: how far it is from the truth, at the truth's points.
        QVERIFY(panel->reveal());
        QVERIFY2(panel->truths[0]->text().contains(QStringLiteral("Yours is off by")), qPrintable(panel->truths[0]->text()));
        // distance measures the curve against the truth at the truth's own points; two pixels of
        // time is allowed.
        const std::optional<double> off = lessons::distance(panel->lesson().questions[0], *panel->lesson().questions[0].response);
        QVERIFY(off && *off <= 2 * pixel_t);
        // Locked once revealed.
        QVERIFY(!draw->isEnabled());
    }

    void aBadFileChangesNothingAndSaysWhyInOneLine()
    {
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.tellura"));
        {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The JSON stops partway, so reading it fails.
            file.write("{\"format\": 1, \"title\": ");
        }
        auto lab = open_window<LabWindow>();
        lab->lessons->shipped_actions[1]->trigger();
        const QString ground = QString::fromStdString(ground::format_ground(lab->ground()));
        QString warned;
        // Replacing the file dialog and the warning lets the open action run without user input
        // while its message is captured.
        lab->lessons->ask_path = [&](QWidget*, const QString& kind) -> std::optional<QString> {
            return kind == QLatin1String("open") ? std::optional<QString>(bad) : std::nullopt;
        };
        lab->lessons->warn = [&](QWidget*, const QString& message) { warned = message; };
        lab->lessons->open_action->trigger();
        // The warning names the file and fits on one line; the ground and the open lesson stay as
        // they were.
        QVERIFY(warned.contains(QStringLiteral("bad.tellura")));
        QVERIFY(!warned.contains(QLatin1Char('\n')));
        QCOMPARE(QString::fromStdString(ground::format_ground(lab->ground())), ground);
        QCOMPARE(lab->lessons->panel->title->text(), read(LessonMenu::shipped()[1]).title);
    }

    void theWorksheetComesWithItsKeyOnlyFromTheTeachersFile()
    {
        QTemporaryDir dir;
        auto lab = open_window<LabWindow>();
        LessonMenu* menu = lab->lessons;
        menu->shipped_actions[2]->trigger();
        const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
        QString error;
        // From the teacher's file, a worksheet PDF and a key PDF at key_path(sheet) are both
        // written.
        QVERIFY2(menu->export_worksheet(sheet, &error), qPrintable(error));
        QVERIFY(bytes_of(sheet).startsWith("%PDF"));
        QVERIFY(bytes_of(LessonMenu::key_path(sheet)).startsWith("%PDF"));

        const QString student = dir.filePath(QStringLiteral("student.tellura"));
        QVERIFY2(menu->export_student(student, &error), qPrintable(error));
        // The hidden ground is not in the student's file, nor does the lab
        // write it back when the student saves.
        const QString truth = read(LessonMenu::shipped()[2]).lab->ground;
        // The hidden ground string must not occur anywhere in the student's bytes.
        QVERIFY(!bytes_of(student).contains(truth.toUtf8()));
        QCOMPARE(menu->open(student), QString());
        const QString again = dir.filePath(QStringLiteral("again.tellura"));
        // Saving again after opening the student's copy must not bring the ground back.
        QVERIFY2(menu->save(again, &error), qPrintable(error));
        QVERIFY(!bytes_of(again).contains(truth.toUtf8()));
        const QString student_sheet = dir.filePath(QStringLiteral("student.pdf"));
        QVERIFY2(menu->export_worksheet(student_sheet, &error), qPrintable(error));
        QVERIFY(bytes_of(student_sheet).startsWith("%PDF"));
        // A worksheet made from the student's copy has no key, so no key file is written.
        QVERIFY(!QFile::exists(LessonMenu::key_path(student_sheet)));
    }
};

QTEST_MAIN(LessonPanelTest)
#include "lesson_panel_test.moc"
