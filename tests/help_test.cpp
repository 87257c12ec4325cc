// The help window under the offscreen platform: F1 in every window, its
// pages in both languages, and the keys it lists doing what it says.
#include "help/Help.h"
#include "i18n/Language.h"
#include "scripted.h"
#include "simulation/exact.h"
#include "simulation/seism1.h"

#include <QFontInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

using help::HelpWindow;
using i18n::Language;

namespace {

// Stored as an int in QTest data columns and cast back in the test.
enum class Which { Intro, Simulation, Explorer };

// Returns the window the test drives. The intro is shown directly, the simulation comes from
// s.start(), and the explorer is opened with open_explorer(25, 0) before it is fetched.
QWidget* open_window(Scripted& s, Which which)
{
    switch (which) {
    case Which::Intro:
        s.program.eisagogi()->show();
        return s.program.eisagogi();
    case Which::Simulation:
        return s.start();
    case Which::Explorer:
        s.program.open_explorer(25, 0);
        return s.program.explorer();
    }
    // Reached only for an int that matches none of the three enumerators. Callers check the result
    // with QVERIFY.
    return nullptr;
}

} // namespace

// Each private slot is a test. A slot whose name ends in _data supplies the rows for the slot of
// the same name without that suffix.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    // Six rows: each of the three windows in English and in Greek, with the text each language's
    // physics and guide pages must start with.
    void f1OpensHelpWithBothPages_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("physics_start");
        QTest::addColumn<QString>("guide_start");
        const QString en_physics = QStringLiteral("How waves travel"), el_physics = QStringLiteral("Πώς ταξιδεύουν");
        const QString en_guide = QStringLiteral("Teacher's guide"),
                      el_guide = QStringLiteral("Οδηγός για τον εκπαιδευτικό");
        // name is a const char*, which the "%s" row format needs.
        for (const auto& [name, which] : {std::pair{"intro", Which::Intro}, std::pair{"simulation", Which::Simulation},
                                          std::pair{"explorer", Which::Explorer}}) {
            QTest::addRow("%s en", name) << int(which) << int(Language::English) << en_physics << en_guide;
            QTest::addRow("%s el", name) << int(which) << int(Language::Greek) << el_physics << el_guide;
        }
    }
    // Makes the window active before pressing F1. It checks that no help window exists until F1 is
    // pressed, that the help then opens on the keys page with the expected texts, fonts and
    // placement, and that Esc hides it. A second F1 must bring back the same window object.
    void f1OpensHelpWithBothPages()
    {
        QFETCH(int, which);
        QFETCH(int, language);
        QFETCH(QString, physics_start);
        QFETCH(QString, guide_start);
        Scripted s(static_cast<Language>(language));
        QWidget* window = open_window(s, static_cast<Which>(which));
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // No help window is attached to the window before the first F1.
        QVERIFY(!help::help_window(window));

        QTest::keyClick(window, Qt::Key_F1);
        auto* help = qobject_cast<HelpWindow*>(help::help_window(window));
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->pages->currentWidget(), help->keys);
        // The keys page names F1 as the language names it, and has rows of keys.
        const QString keys = help->keys->toPlainText();
        // The key names come from key_name rather than literals, so one check holds in both
        // languages.
        QVERIFY2(keys.contains(help::key_name(QKeySequence(Qt::Key_F1))), qPrintable(keys));
        QVERIFY2(keys.contains(help::key_name(QKeySequence(Qt::Key_Escape))), qPrintable(keys));
        QVERIFY(help->physics->toPlainText().startsWith(physics_start));
        QVERIFY(help->guide->toPlainText().startsWith(guide_start));

        // Readable from the back: no text below 14 px.
        for (QTextBrowser* page : {help->keys, help->physics, help->guide})
            QVERIFY(QFontInfo(page->font()).pixelSize() >= 14);
        // The whole window on the screen.
        QVERIFY(help->screen()->availableGeometry().contains(help->frameGeometry()));

        // Esc closes it; F1 opens the same window again.
        QTest::keyClick(help->keys, Qt::Key_Escape);
        // Esc only hides the window: the next F1 shows the same object again.
        QVERIFY(!help->isVisible());
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(help::help_window(window), help);
        QVERIFY(help->isVisible());
    }

    // Opens the help through show_help, moves to the guide page, then switches the program's
    // language. The open window's pages must change language in place, and the current page must
    // stay the guide.
    void pagesFollowTheLanguage()
    {
        Scripted s;
        QWidget* window = open_window(s, Which::Simulation);
        // A static_cast, so this relies on show_help returning a HelpWindow.
        auto* help = static_cast<HelpWindow*>(help::show_help(window, help::Topic::Simulation));
        help->pages->setCurrentWidget(help->guide);
        QVERIFY(help->physics->toPlainText().startsWith(QStringLiteral("How waves travel")));
        const QString space_en = help::key_name(QKeySequence(Qt::Key_Space));
        QVERIFY(help->keys->toPlainText().contains(space_en));

        // The language is changed through the program, so the help window that is already open is
        // the one expected to update.
        s.program.set_language(Language::Greek);
        QVERIFY(help->physics->toPlainText().startsWith(QStringLiteral("Πώς ταξιδεύουν")));
        QVERIFY(help->guide->toPlainText().startsWith(QStringLiteral("Οδηγός")));
        // Qt's key names read in Greek, from our catalogue of Qt's texts.
        QCOMPARE(help::key_name(QKeySequence(Qt::Key_Space)), QStringLiteral("Διάστημα"));
        // A modifier and a key are joined with "+", and the arrow key's name is translated as
        // well.
        QCOMPARE(help::key_name(QKeySequence(Qt::SHIFT | Qt::Key_Left)), QStringLiteral("Shift+Αριστερό βέλος"));
        QVERIFY(help->keys->toPlainText().contains(QStringLiteral("Διάστημα")));
        // The page the reader was on stays.
        QCOMPARE(help->pages->currentWidget(), help->guide);

        // Ctrl+Tab walks the pages from inside one.
        QTest::keyClick(help->guide, Qt::Key_Tab, Qt::ControlModifier);
        // Ctrl+Tab, sent to the guide page itself, leads to the keys page.
        QCOMPARE(help->pages->currentWidget(), help->keys);
    }

    // Every key the simulation window's help lists on a scroll bar does what it says.
    void simulationKeysDoWhatTheHelpSays_data()
    {
        // coefficient picks the bar (true for kymatosyn, false for apomakrinsi). from is the value
        // set before the key press, and to is the value expected after it.
        QTest::addColumn<bool>("coefficient");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The coefficient bar moves by 1 per arrow and 10 per page, within -10 to 30. Up lowers
        // the value: 25 becomes 24.
        QTest::newRow("coefficient up") << true << int(Qt::Key_Up) << 25 << 24;
        QTest::newRow("coefficient down") << true << int(Qt::Key_Down) << 25 << 26;
        QTest::newRow("coefficient page up") << true << int(Qt::Key_PageUp) << 5 << -5;
        QTest::newRow("coefficient page down") << true << int(Qt::Key_PageDown) << 5 << 15;
        QTest::newRow("coefficient home") << true << int(Qt::Key_Home) << 5 << -10;
        QTest::newRow("coefficient end") << true << int(Qt::Key_End) << 5 << 30;
        // The scale bar moves by 1 per arrow and 10 per page, within 1 to 100: 20 becomes 10 on
        // Page Up.
        QTest::newRow("scale left") << false << int(Qt::Key_Left) << 20 << 19;
        QTest::newRow("scale right") << false << int(Qt::Key_Right) << 20 << 21;
        QTest::newRow("scale page up") << false << int(Qt::Key_PageUp) << 20 << 10;
        QTest::newRow("scale page down") << false << int(Qt::Key_PageDown) << 20 << 30;
        QTest::newRow("scale home") << false << int(Qt::Key_Home) << 20 << 1;
        QTest::newRow("scale end") << false << int(Qt::Key_End) << 20 << 100;
    }
    void simulationKeysDoWhatTheHelpSays()
    {
        QFETCH(bool, coefficient);
        QFETCH(int, key);
        QFETCH(int, from);
        QFETCH(int, to);
        Scripted s;
        screens::Seismoi* w = s.start();
        QVERIFY(w);
        QScrollBar* bar = coefficient ? w->kymatosyn : w->apomakrinsi;
        // Sets a known start value so the single key press gives a predictable result.
        bar->setValue(from);
        QTest::keyClick(bar, static_cast<Qt::Key>(key));
        QCOMPARE(bar->value(), to);
        // The key is in the list, as the help names it.
        auto* help = static_cast<HelpWindow*>(help::show_help(w, help::Topic::Simulation));
        QVERIFY(help->keys->toPlainText().contains(help::key_name(QKeySequence(key))));
    }

    // The guide's tables of rays hold what the program computes, in both languages.
    void guideNumbersAreTheProgramsOwn_data()
    {
        // coefficient is a scroll value, turned into k by coefficient_from_scroll. with_turn
        // selects the six-column table of turning rays instead of the four-column one.
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<bool>("with_turn");
        // Where rays meet the ground (lesson 1), and how deep they turn (lesson 2).
        QTest::newRow("0.00 at 30") << 0 << 30.0 << false;
        QTest::newRow("0.25 at 30") << 25 << 30.0 << false;
        QTest::newRow("0.25 at 0") << 25 << 0.0 << false;
        QTest::newRow("0.25 at -30") << 25 << -30.0 << false;
        for (double degrees : {-10.0, -30.0, -45.0, -60.0})
            QTest::addRow("0.25 at %g, turning", degrees) << 25 << degrees << true;
    }
    // Builds the table row from exact_ray's results with the guide's decimals, in each language,
    // and requires the guide to contain it between "| " and " |".
    void guideNumbersAreTheProgramsOwn()
    {
        QFETCH(int, coefficient);
        QFETCH(double, degrees);
        QFETCH(bool, with_turn);
        const double k = seism1::Simulation::coefficient_from_scroll(coefficient);
        const seism1::ExactRay ray = seism1::exact_ray(degrees, k, seism1::kSourceX, seism1::kSourceY);
        QVERIFY(ray.reaches_ground);
        for (Language language : i18n::languages()) {
            i18n::set_language(language);
            // The guide writes minus signs as such.
            const auto dec = [](double value, int decimals) {
                // Replaces each ASCII hyphen with U+2212.
                return i18n::decimal(value, decimals).replace(QLatin1Char('-'), QChar(0x2212));
            };
            QString row;
            if (with_turn) {
                // The depth column solves 14.5 + k·depth = 1/p. With k 0.25 and a turning speed of
                // 20, that gives (20 − 14.5) / 0.25 = 22.
                const double turning_speed = 1 / ray.p;
                row = QStringList{dec(degrees, 0),       dec(ray.p, 6),
                                  dec(turning_speed, 2), dec((turning_speed - 14.5) / k, 2),
                                  dec(ray.ground_x, 2),  dec(ray.travel_time, 3)}
                          .join(QStringLiteral(" | "));
            } else {
                row = QStringList{dec(k, 2), dec(degrees, 0), dec(ray.ground_x, 2), dec(ray.travel_time, 3)}.join(
                    QStringLiteral(" | "));
            }
            QVERIFY2(help::teachers_guide().contains(QStringLiteral("| ") + row + QStringLiteral(" |")),
                     qPrintable(row));
        }
        // i18n::set_language changes the language globally, so English is restored for the tests
        // that follow.
        i18n::set_language(Language::English);
    }

    // Three lessons whose steps add up to 45 minutes each, in every language.
    void guideHasThreeLessonsOf45Minutes()
    {
        // Splitting at each line that starts with "## " leaves the text before the first lesson at
        // index 0, which mid(1) drops.
        const QRegularExpression lesson(QStringLiteral("^## "), QRegularExpression::MultilineOption);
        // Captures N from bold markers such as "**(10 min)" or the Greek "λεπτά" form. The
        // captured numbers of each lesson must add up to 45.
        const QRegularExpression minutes(QStringLiteral("\\*\\*\\((\\d+) (?:min|λεπτά)\\)"));
        for (Language language : i18n::languages()) {
            i18n::set_language(language);
            const QStringList lessons = help::teachers_guide().split(lesson).mid(1);
            QCOMPARE(lessons.size(), 3);
            for (const QString& text : lessons) {
                int total = 0;
                for (const QRegularExpressionMatch& m : minutes.globalMatch(text))
                    total += m.captured(1).toInt();
                QCOMPARE(total, 45);
            }
        }
        i18n::set_language(Language::English);
    }
};

// Generates main to run HelpTest. The moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(HelpTest)
#include "help_test.moc"
