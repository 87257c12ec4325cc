// The windows in two languages, under whatever system locale the test runs
// in (ctest runs it under several): texts, numbers, what a screen reader is
// told, the keyboard, and the contrast of the colours that are ours.
#include "explorer/ModelsColumn.h"
#include "i18n/Language.h"
#include "models/Panels.h"
#include "screens/Program.h"
#include "scripted.h"
#include "simulation/exact.h"
#include "simulation/explore_scene.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <clocale>
#include <cmath>
#include <cstdio>

using i18n::Language;
using screens::Eisagogi;
using screens::Seismoi;

Q_DECLARE_METATYPE(i18n::Language)

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(QColor c)
{
    // Maps one 8-bit sRGB channel to linear light: below the 0.04045 knee the curve is a straight
    // line, above it a power of 2.4. For example, v = 10 gives s ≈ 0.0392, which is on the linear
    // side, so the result is about 0.00304; v = 255 gives exactly 1.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so the luminance runs from 0 for black to 1 for white.
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    // The ratio is the same whichever colour is passed first, and it lies between 1 and 21. The
    // 0.05 added to both sides keeps black from dividing by zero. Black on white gives (1 + 0.05)
    // / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Reads a text the way a screen reader would, through the widget's accessible interface rather
// than its own properties.
QString accessible_text(QWidget* w, QAccessible::Text which)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    // When a widget has no accessible interface this yields an empty string, so the callers'
    // emptiness checks fail the test instead of dereferencing null.
    return iface ? iface->text(which) : QString();
}

// Builds an opaque QColor from the r, g and b fields of a surface::Colour, so the contrast rows
// can mix the drawing colours with Qt colours.
QColor colour(surface::Colour c) { return QColor(c.r, c.g, c.b); }

} // namespace

// Each private slot runs as one QtTest case. Each `_data` slot feeds its namesake one row at a
// time, and each row builds its own Scripted program, so no language or window state carries from
// one row to the next.
class I18nTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Says under which system locale this run is, and that the C library
        // really uses it: otherwise a run under a foreign locale proves nothing.
        const QByteArray wanted = qgetenv("LC_ALL");
        // Plenty for "0.25" or "0,25" with its terminator.
        char printed[32];
        // snprintf follows the C library's numeric locale, so this prints a comma only if that
        // locale has really been taken from the environment.
        std::snprintf(printed, sizeof printed, "%.2f", 0.25);
        qInfo("system locale %s, the C library prints %s", wanted.isEmpty() ? "(default)" : wanted.constData(),
              printed);
        // Only these two comma-locales are held to a comma. Any other LC_ALL is just reported, so
        // the run still goes on under an unexpected locale.
        if (wanted.startsWith("de_DE") || wanted.startsWith("el_GR"))
            QCOMPARE(QByteArray(printed), QByteArray("0,25"));
    }

    // Both windows open, then the language changes under them and back:
    // every text follows at once.
    void switchingLanguageRewritesEveryOpenWindow_data()
    {
        // The key that the `shown` lambda maps to a widget or an accessible text. It is kept apart
        // from the row name so that two rows, such as both scale-label rows, can read the same
        // widget.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("greek");
        // Each row gives the full expected text, or only its start for the keys listed in
        // `start_only`. The English text is checked first, then the Greek, then the English again.
        QTest::newRow("intro title") << "intro title"
                                     << "waves due to a source located deep under the ground"
                                     << "κύματα από πηγή που βρίσκεται βαθιά κάτω από το έδαφος";
        QTest::newRow("intro button") << "intro button"
                                      << "To see the answer  press the button"
                                      << "Για να δείτε την απάντηση πατήστε το κουμπί";
        QTest::newRow("initial direction") << "initial direction"
                                           << "Initial direction "
                                           << "Αρχική διεύθυνση ";
        QTest::newRow("source") << "source"
                                << "Weve Source"
                                << "Πηγή κυμάτων";
        QTest::newRow("explanation start") << "explanation start"
                                           << "In this Software are presented"
                                           << "Σε αυτό το λογισμικό παρουσιάζονται";
        QTest::newRow("credit") << "credit"
                                << "By the Tellura developers. Write to us on the project's issue tracker."
                                << "Από τους δημιουργούς του Tellura. Γράψτε μας στο σύστημα αναφορών του έργου.";
        QTest::newRow("simulation title") << "simulation title"
                                          << "refraction in a gradually changing index of refraction"
                                          << "διάθλαση σε δείκτη διάθλασης που μεταβάλλεται βαθμιαία";
        QTest::newRow("end") << "end"
                             << "END"
                             << "ΤΕΛΟΣ";
        QTest::newRow("angle button") << "angle button"
                                      << "GIVE A NEW VALUE FOR ANGLE"
                                      << "ΔΩΣΤΕ ΝΕΑ ΤΙΜΗ ΓΙΑ ΤΗ ΓΩΝΙΑ";
        // The simulation window starts with the coefficient scroll bar at 25, which the label
        // shows as 0.25, or as 0,25 in Greek.
        QTest::newRow("coefficient label") << "coefficient label"
                                           << "coefficient for change of speed=0.25"
                                           << "συντελεστής μεταβολής ταχύτητας=0,25";
        // On load the two languages spell the scale label differently.
        QTest::newRow("scale label on load") << "scale label on load"
                                             << "ScaleΧ 1"
                                             << "Κλίμακα Χ 1";
        // After the scale scroll bar moves, the label reads the same in both columns, so this row
        // checks that switching language keeps it that way.
        QTest::newRow("scale label after a change") << "scale label after a change"
                                                    << "κλίμακα Χ 2"
                                                    << "κλίμακα Χ 2";
        QTest::newRow("tick box") << "tick box"
                                  << "exact wave fronts"
                                  << "ακριβή μέτωπα κύματος";
        // Only the start is compared; the numbers after "centre" depend on the computed circle.
        QTest::newRow("readout") << "readout"
                                 << "Exact ray at 0.00°\np = cos a / c0 = 0.03700\ncircle: centre"
                                 << "Ακριβής ακτίνα στις 0,00°\np = cos a / c0 = 0,03700\nκύκλος: κέντρο x =";
        QTest::newRow("picture name") << "picture name"
                                      << "Picture of the wave fronts and the ray"
                                      << "Εικόνα των μετώπων κύματος και της ακτίνας";
        QTest::newRow("picture description") << "picture description"
                                             << "Wave fronts from a source under the ground, speed coefficient 0.25, "
                                                "scale 1.00. The last ray leaves the source at 0.00° and meets the "
                                                "ground at x = "
                                             << "Μέτωπα κύματος από πηγή κάτω από το έδαφος, συντελεστής ταχύτητας "
                                                "0,25, κλίμακα 1,00. Η τελευταία ακτίνα φεύγει από την πηγή με "
                                                "γωνία 0,00° και συναντά το έδαφος στο x = ";
        QTest::newRow("angle label in the picture") << "angle label"
                                                    << "Angle= "
                                                    << "Γωνία= ";
        QTest::newRow("explore button") << "explore button"
                                        << "EXPLORE IN TIME"
                                        << "ΕΞΕΡΕΥΝΗΣΗ ΣΤΟΝ ΧΡΟΝΟ";
        QTest::newRow("explorer title") << "explorer title"
                                        << "Explore in time"
                                        << "Εξερεύνηση στον χρόνο";
        QTest::newRow("explorer play button") << "explorer play button"
                                              << "\u25B6 Play"
                                              << "\u25B6 Αναπαραγωγή";
        // The first entry of the speed list, so the decimal separator of a list item follows the
        // language.
        QTest::newRow("explorer speed") << "explorer speed"
                                        << "0.25\u00D7"
                                        << "0,25\u00D7";
        QTest::newRow("explorer coefficient box") << "explorer coefficient box"
                                                  << "0.25"
                                                  << "0,25";
        QTest::newRow("explorer time") << "explorer time"
                                       << "t = 3.00"
                                       << "t = 3,00";
        QTest::newRow("explorer time label") << "explorer time label"
                                             << "Time t = 3.00"
                                             << "Χρόνος t = 3,00";
        QTest::newRow("explorer readout") << "explorer readout"
                                          << "Time t = 3.00\nRay tip at x = "
                                          << "Χρόνος t = 3,00\nΆκρο της ακτίνας στο x = ";
        // The explorer opened with (25, 0) and moved to t = 3 is described with a coefficient of
        // 0.25 and a ray launched at 0.0°, out of a run of 50.
        QTest::newRow("explorer scene description")
            << "explorer scene description"
            << "Wave fronts from a source under the ground at t = 3.00 of 50, speed coefficient 0.25, ray launched "
               "at 0.0°. The layered fronts of the run up to step 3"
            << "Μέτωπα κύματος από πηγή κάτω από το έδαφος τη στιγμή t = 3,00 από τα 50, συντελεστής ταχύτητας "
               "0,25, ακτίνα που φεύγει με γωνία 0,0°. Τα στρωματικά μέτωπα της εκτέλεσης ως το βήμα 3";
        // The & marks the keyboard mnemonic and is part of text(). The Greek text puts its
        // mnemonic on a Greek letter.
        QTest::newRow("explorer check box") << "explorer check box"
                                            << "E&xact front"
                                            << "Α&κριβές μέτωπο";
        QTest::newRow("explorer language") << "explorer language"
                                           << "Language"
                                           << "Γλώσσα";
        QTest::newRow("explorer travel-time graph") << "explorer travel-time graph"
                                                    << "Travel-time graph"
                                                    << "Γράφημα χρόνων διαδρομής";
        QTest::newRow("explorer travel-time summary")
            << "explorer travel-time summary"
            << "Arrival time against distance along the ground from x = -100 to 100; curves: Exact, Refracted layers, "
               "Straight-ray fronts"
            << "Χρόνος άφιξης συναρτήσει της απόστασης κατά μήκος του εδάφους από x = -100 έως 100· καμπύλες: "
               "Ακριβής, Διαθλώμενα στρώματα, Μέτωπα ευθύγραμμων ακτίνων";
        QTest::newRow("explorer reduced time") << "explorer reduced time"
                                               << "Reduced time"
                                               << "Ανηγμένος χρόνος";
        QTest::newRow("explorer speed-depth graph") << "explorer speed-depth graph"
                                                    << "Speed-depth graph"
                                                    << "Γράφημα ταχύτητας-βάθους";
        QTest::newRow("explorer speed-depth summary")
            << "explorer speed-depth summary"
            << "Speed against depth: the smooth law from 14.50 at the ground to "
            << "Ταχύτητα συναρτήσει του βάθους: ο συνεχής νόμος από 14,50 στο έδαφος έως ";
        // The allowed range is part of the label, so its decimals also follow the language.
        QTest::newRow("explorer layer thickness") << "explorer layer thickness"
                                                  << "Layer t&hickness (0.01 to 10)"
                                                  << "&Πάχος στρώματος (0,01 έως 10)";
        QTest::newRow("explorer probe readout") << "explorer probe readout"
                                                << "Turn the probe on, or press [ or ], to read the ray at a point."
                                                << "Ενεργοποιήστε τον ανιχνευτή ή πατήστε [ ή ] για να διαβάσετε "
                                                   "την ακτίνα σε ένα σημείο της.";
    }
    // Opens the windows the row needs, reads the text in English, switches to Greek and back, and
    // requires the same windows to show the new text each time.
    void switchingLanguageRewritesEveryOpenWindow()
    {
        QFETCH(QString, what);
        QFETCH(QString, english);
        QFETCH(QString, greek);
        // With no language given, Scripted starts in English, which is why `english` is checked
        // first.
        Scripted p;
        Seismoi* w = p.start();
        // Ticking the exact fronts gives the readout and the picture description their exact-ray
        // text; without it those rows would read something else.
        w->exact_fronts->setChecked(true);
        // Kept so that the windows read after each switch can be compared with the ones that were
        // open before it.
        Seismoi* second = w;
        // Only this row moves the scale, to 40, so its label is no longer the on-load text.
        if (what == "scale label after a change") {
            w->apomakrinsi->setValue(40);
        }
        // Stays null for the rows that are not about the explorer; the lambda reaches x only on
        // explorer rows.
        explorer::ExplorerWindow* x = nullptr;
        if (what.startsWith("explorer")) {
            p.program.open_explorer(25, 0);
            x = p.program.explorer();
            // Fixes the explorer's time at 3, which the "t = 3.00" expectations depend on.
            x->set_time(3);
        }
        // Reads the widget afresh on every call, so after a language switch it sees the rewritten
        // text. The intro window is looked up again each time for the same reason.
        auto shown = [&]() -> QString {
            Eisagogi* intro = p.program.eisagogi();
            if (what == "intro title")
                return intro->windowTitle();
            if (what == "intro button")
                return intro->Command1->text();
            if (what == "initial direction")
                return intro->Label3->text();
            if (what == "source")
                return intro->Label2->text();
            if (what == "explanation start")
                return intro->Label1->text();
            if (what == "credit")
                return intro->Label4->text();
            if (what == "simulation title")
                return second->windowTitle();
            if (what == "end")
                return second->Command1->text();
            if (what == "angle button")
                return second->xana->text();
            if (what == "coefficient label")
                return second->Label2->text();
            if (what.startsWith("scale label"))
                return second->Label1->text();
            if (what == "tick box")
                return second->exact_fronts->text();
            if (what == "readout")
                return second->exact_readout->text();
            if (what == "picture name")
                return accessible_text(second->pictura, QAccessible::Name);
            if (what == "picture description")
                return accessible_text(second->pictura, QAccessible::Description);
            if (what == "angle label")
                return QString::fromStdString(p.program.simulation().angle_label);
            if (what == "explore button")
                return second->explore_button->text();
            if (what == "explorer title")
                return x->windowTitle();
            if (what == "explorer play button")
                return x->play_button->text();
            if (what == "explorer speed")
                return x->speed_box->itemText(0);
            if (what == "explorer coefficient box")
                return x->coefficient_spin->text();
            if (what == "explorer time")
                return x->caption(x->time());
            if (what == "explorer time label")
                return accessible_text(x->time_slider, QAccessible::Name) + " " +
                       x->findChild<QLabel*>(QStringLiteral("time_label"))->text();
            if (what == "explorer readout")
                return x->readout->text();
            if (what == "explorer scene description")
                return accessible_text(x->scene, QAccessible::Description);
            if (what == "explorer check box")
                return x->show_exact->text();
            if (what == "explorer language")
                return x->language_box->accessibleName();
            // Null when no explorer is open; only the explorer rows below use it.
            explorer::ModelsColumn* column = x ? x->models_column : nullptr;
            if (what == "explorer travel-time graph")
                return accessible_text(column->travel_times->graph, QAccessible::Name);
            if (what == "explorer travel-time summary")
                return accessible_text(column->travel_times->graph, QAccessible::Description);
            if (what == "explorer reduced time")
                return column->travel_times->reduced->text();
            if (what == "explorer speed-depth graph")
                return accessible_text(column->speed_depth->graph, QAccessible::Name);
            if (what == "explorer speed-depth summary")
                return accessible_text(column->speed_depth->graph, QAccessible::Description);
            if (what == "explorer layer thickness")
                return column->findChild<QLabel*>(QStringLiteral("thickness_label"))->text();
            if (what == "explorer probe readout")
                return column->probe_readout->text();
            // A key that matches nothing returns a text no row expects, so a mistyped `what` fails
            // instead of passing quietly.
            return QStringLiteral("no such text");
        };
        // Long texts are compared by their start.
        const bool start_only = what == "explanation start" || what == "readout" || what == "picture description" ||
                                what == "explorer readout" || what == "explorer scene description" ||
                                what == "explorer travel-time summary" || what == "explorer speed-depth summary";
        auto check = [&](const QString& expected) {
            const QString text = shown();
            // left() cuts the shown text to the expected length. A shown text shorter than that
            // stays whole and then fails the comparison.
            QCOMPARE(start_only ? text.left(expected.size()) : text, expected);
        };
        // The order English, Greek, English checks both directions of the switch, not just the
        // first rewrite.
        check(english);
        p.program.set_language(Language::Greek);
        // A language switch must rewrite the open windows in place. If it recreated them, `second`
        // and `x` would point at windows no longer shown.
        QCOMPARE(p.program.seismoi(), second); // the same window, not a new one
        QCOMPARE(p.program.explorer(), x);
        check(greek);
        p.program.set_language(Language::English);
        check(english);
    }

    // A window opened after the switch speaks the language too, and the
    // picture's angle label follows it.
    void windowsOpenedLaterSpeakTheLanguage()
    {
        // The language is set before any window opens, so the intro window must already be in
        // Greek when it is first built.
        Scripted p(Language::Greek);
        QCOMPARE(p.program.eisagogi()->Command1->text(), QStringLiteral("Για να δείτε την απάντηση πατήστε το κουμπί"));
        Seismoi* w = p.start();
        QCOMPARE(w->Label1->text(), QStringLiteral("Κλίμακα Χ 1"));
        // The scripted reply to the angle dialog. -30 is a valid angle, so no warning is expected.
        p.answer = QStringLiteral("-30");
        QTest::mouseClick(w->xana, Qt::LeftButton);
        QVERIFY(p.warnings.isEmpty());
        // The picture's angle label is a std::string, so the Greek text is compared as UTF-8
        // bytes.
        QCOMPARE(p.program.simulation().angle_label, std::string("Γωνία= "));
        p.program.open_explorer(25, 0);
        explorer::ExplorerWindow* x = p.program.explorer();
        QCOMPARE(x->windowTitle(), QStringLiteral("Εξερεύνηση στον χρόνο"));
        QCOMPARE(x->language_box->currentText(), QStringLiteral("Ελληνικά"));
        // The caption writes two decimals with the language's separator: 12.5 becomes "t = 12,50".
        QCOMPARE(x->caption(12.5), QStringLiteral("t = 12,50"));
    }

    // The explorer's language choice, from the keyboard, makes every open
    // window speak the language at once, the picture's angle label too, and
    // its number boxes take the language's numbers.
    void explorerLanguageChoiceSwitchesEveryWindow()
    {
        Scripted p;
        Seismoi* w = p.start();
        p.program.open_explorer(25, 0);
        explorer::ExplorerWindow* x = p.program.explorer();
        // The list holds one entry per known language, in the order i18n::languages() gives, each
        // named in its own language.
        QCOMPARE(x->language_box->count(), static_cast<int>(i18n::languages().size()));
        for (int i = 0; i < x->language_box->count(); ++i)
            QCOMPARE(x->language_box->itemText(i), i18n::native_name(i18n::languages()[static_cast<std::size_t>(i)]));
        QCOMPARE(x->language_box->currentText(), QStringLiteral("English"));
        // The choice is driven from the keyboard, as a user without a mouse would make it.
        x->language_box->setFocus(Qt::TabFocusReason);
        // From English, Down selects the next entry, which the following checks require to be
        // Greek.
        QTest::keyClick(x->language_box, Qt::Key_Down);
        QCOMPARE(i18n::current(), Language::Greek);
        QCOMPARE(x->language_box->currentText(), QStringLiteral("Ελληνικά"));
        QCOMPARE(p.program.eisagogi()->Command1->text(), QStringLiteral("Για να δείτε την απάντηση πατήστε το κουμπί"));
        QCOMPARE(w->Command1->text(), QStringLiteral("ΤΕΛΟΣ"));
        QCOMPARE(w->Label2->text(), QStringLiteral("συντελεστής μεταβολής ταχύτητας=0,25"));
        QCOMPARE(p.program.simulation().angle_label, std::string("Γωνία= "));
        QCOMPARE(x->windowTitle(), QStringLiteral("Εξερεύνηση στον χρόνο"));
        // A Greek decimal comma and a point are both taken.
        QLineEdit* edit = x->angle_spin->findChild<QLineEdit*>();
        // The first entry uses the Greek comma and the second the point. Both must set the model's
        // angle while the interface is in Greek.
        for (const auto& [typed, degrees] : {std::pair{"12,5", 12.5}, std::pair{"-7.25", -7.25}}) {
            // Selecting all first makes the typed text replace the box's contents instead of being
            // added to them.
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            // Return commits the typed text, so the model sees the new value before it is
            // compared.
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(x->model().degrees(), degrees);
        }
        // The value entered with a point is shown back with the Greek comma.
        QCOMPARE(x->angle_spin->text(), QStringLiteral("-7,25"));
        // Up returns to English, and the same angle must be shown again with a point.
        QTest::keyClick(x->language_box, Qt::Key_Up);
        QCOMPARE(i18n::current(), Language::English);
        QCOMPARE(w->Command1->text(), QStringLiteral("END"));
        QCOMPARE(p.program.simulation().angle_label, std::string("Angle= "));
        QCOMPARE(x->angle_spin->text(), QStringLiteral("-7.25"));
    }

    // The refusal of a bad angle and the Save failure speak the language.
    void messagesSpeakTheLanguage()
    {
        // The temporary directory, and whatever is written into it, is removed when the test ends.
        QTemporaryDir dir;
        Scripted p(Language::Greek);
        Seismoi* w = p.start();
        // Letters are refused. The warning quotes the answer and gives the Greek example 12,5.
        p.answer = QStringLiteral("abc");
        QTest::mouseClick(w->xana, Qt::LeftButton);
        // Warnings are collected in order. value(0) gives an empty string if there is none, so a
        // missing warning fails the comparison instead of crashing.
        QCOMPARE(p.warnings.value(0), QStringLiteral("Το «abc» δεν είναι γωνία. Γράψτε τη γωνία σε μοίρες ως "
                                                     "αριθμό, για παράδειγμα -30 ή 12,5. Δεν σχεδιάστηκε τίποτα."));
        // An empty answer gives a second, different refusal; only its opening sentence is checked.
        p.answer = QStringLiteral("");
        QTest::mouseClick(w->xana, Qt::LeftButton);
        QVERIFY(p.warnings.value(1).startsWith(QStringLiteral("Η απάντηση είναι κενή.")));
        const QString bad = dir.filePath("picture.bmp");
        // Replaces the file dialog with a lambda that always answers with the .bmp path, so saving
        // needs no user.
        p.program.set_ask_path([&](QWidget*) { return std::optional<QString>(bad); });
        p.program.save_picture();
        // The third warning names the refused path and the two file endings that are accepted.
        QCOMPARE(p.warnings.value(2), QStringLiteral("Η εικόνα δεν αποθηκεύτηκε στο %1: το όνομα του αρχείου "
                                                     "πρέπει να τελειώνει σε .png ή .svg.")
                                          .arg(bad));
    }

    // The labels' numbers are the language's, never the system locale's.
    void labelNumbers_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("coefficient_shown");
        QTest::addColumn<QString>("scale_shown");
        // The coefficient label shows the scroll value divided by 100 with two decimals: -10 shows
        // -0.10, 30 shows 0.30. The scale column gives the shown value for each scroll position: 1
        // shows 0, 11 shows 1, 31 shows 2, 100 shows 5.
        QTest::newRow("en -10, 1") << Language::English << -10 << 1 << "-0.10"
                                   << "0";
        QTest::newRow("en -5, 31") << Language::English << -5 << 31 << "-0.05"
                                   << "2";
        QTest::newRow("en 0, 100") << Language::English << 0 << 100 << "0.00"
                                   << "5";
        QTest::newRow("en 30, 11") << Language::English << 30 << 11 << "0.30"
                                   << "1";
        QTest::newRow("el -10, 1") << Language::Greek << -10 << 1 << "-0,10"
                                   << "0";
        QTest::newRow("el -5, 31") << Language::Greek << -5 << 31 << "-0,05"
                                   << "2";
        QTest::newRow("el 0, 100") << Language::Greek << 0 << 100 << "0,00"
                                   << "5";
        QTest::newRow("el 30, 11") << Language::Greek << 30 << 11 << "0,30"
                                   << "1";
    }
    void labelNumbers()
    {
        QFETCH(Language, language);
        QFETCH(int, coefficient);
        QFETCH(int, scale);
        QFETCH(QString, coefficient_shown);
        QFETCH(QString, scale_shown);
        // The row's language is set from the start, so the labels are first drawn in it.
        Scripted p(language);
        Seismoi* w = p.start();
        w->kymatosyn->setValue(coefficient);
        w->apomakrinsi->setValue(scale);
        // Only the end of the label is compared, so the same row works for the English and the
        // Greek wording before the number.
        QVERIFY2(w->Label2->text().endsWith("=" + coefficient_shown), qPrintable(w->Label2->text()));
        // Both languages' scale labels use the same letter Χ before the number, so one suffix fits
        // both.
        QVERIFY2(w->Label1->text().endsWith("Χ " + scale_shown), qPrintable(w->Label1->text()));
        // Readouts and descriptions write numbers the same way.
        w->exact_fronts->setChecked(true);
        // The separator this language must never put between digits.
        const QChar other = language == Language::English ? QLatin1Char(',') : QLatin1Char('.');
        // Matches digit, separator, digit, so a comma followed by a space in a sentence is not
        // caught; only a number written in the other language's style is.
        QVERIFY(!w->exact_readout->text().contains(QRegularExpression(QStringLiteral("[0-9]\\%1[0-9]").arg(other))));
        QVERIFY(!accessible_text(w->pictura, QAccessible::Description)
                     .contains(QRegularExpression(QStringLiteral("[0-9]\\%1[0-9]").arg(other))));
    }

    // The angle dialog takes the language's decimal separator and the point.
    void typedAngles_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("degrees"); // NaN: refused
        // NaN marks a refused row. It is tested with isnan because NaN never compares equal to
        // anything, itself included.
        const double refused = std::nan("");
        QTest::newRow("en point") << Language::English << "12.5" << 12.5;
        // In English a comma is not a decimal separator, so "12,5" is refused rather than read as
        // 12 or 125.
        QTest::newRow("en comma") << Language::English << "12,5" << refused;
        QTest::newRow("en initial") << Language::English << "-30" << -30.0;
        QTest::newRow("el comma") << Language::Greek << "12,5" << 12.5;
        QTest::newRow("el point") << Language::Greek << "12.5" << 12.5;
        // The surrounding spaces are ignored, and the minus sign works together with the comma.
        QTest::newRow("el negative comma") << Language::Greek << " -7,25 " << -7.25;
        // More than one separator makes the answer refused.
        QTest::newRow("el two commas") << Language::Greek << "1,2,3" << refused;
        QTest::newRow("el letters") << Language::Greek << "άλφα" << refused;
    }
    void typedAngles()
    {
        QFETCH(Language, language);
        QFETCH(QString, typed);
        QFETCH(double, degrees);
        Scripted p(language);
        Seismoi* w = p.start();
        // Kept so that a refusal can be shown to leave the launch angle as it was.
        const double before = p.program.simulation().launch_angle[0];
        p.answer = typed;
        QTest::mouseClick(w->xana, Qt::LeftButton);
        auto& sim = p.program.simulation();
        // A refused answer gives exactly one warning and changes nothing.
        if (std::isnan(degrees)) {
            QCOMPARE(p.warnings.size(), 1);
            QCOMPARE(sim.launch_angle[0], before);
        } else {
            QVERIFY(p.warnings.isEmpty());
            // The angle is stored in radians: 12.5° becomes 12.5 · pi / 180 ≈ 0.218.
            QCOMPARE(sim.launch_angle[0], (degrees * sim.pi) / 180);
        }
    }

    // Every control a person can reach has a name and a description for a
    // screen reader, in either language.
    void everyControlHasANameAndADescription_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("English") << Language::English;
        QTest::newRow("Greek") << Language::Greek;
    }
    void everyControlHasANameAndADescription()
    {
        QFETCH(Language, language);
        Scripted p(language);
        Seismoi* w = p.start();
        // The readout only takes part in the count once the exact fronts are ticked.
        w->exact_fronts->setChecked(true);
        int checked = 0;
        // Walks the intro window and the simulation window, since the explorer has its own test.
        for (QWidget* window : {static_cast<QWidget*>(p.program.eisagogi()), static_cast<QWidget*>(w)}) {
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (qobject_cast<screens::FocusRing*>(control))
                    continue; // drawn decoration, not content
                // Anything that can take keyboard focus counts as reachable.
                const bool interactive = control->focusPolicy() != Qt::NoFocus;
                // These four take no focus, but they show results that a screen reader user must
                // be able to read too.
                const bool readout = control == w->pictura || control == w->exact_readout || control == w->Label1 ||
                                     control == w->Label2;
                if (!interactive && !readout)
                    continue;
                ++checked;
                const QString name = accessible_text(control, QAccessible::Name);
                const QString description = accessible_text(control, QAccessible::Description);
                // The class name is printed on failure, since a control without a name has nothing
                // else to identify it.
                QVERIFY2(!name.isEmpty(), qPrintable(control->metaObject()->className()));
                QVERIFY2(!description.isEmpty(), qPrintable(name));
                // In Greek the name must contain at least one Greek letter, so an English name
                // left untranslated fails. The readout is not held to this.
                if (language == Language::Greek && control != w->exact_readout)
                    QVERIFY2(name.contains(QRegularExpression(QStringLiteral("[α-ωΑ-Ω]"))), qPrintable(name));
            }
        }
        // The intro button; seven controls, the picture and the explore
        // button among them; and three readouts.
        QCOMPARE(checked, 1 + 7 + 3);
    }

    // The same in the explorer: every control, the scene and the readout.
    void everyExplorerControlHasANameAndADescription_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("English") << Language::English;
        QTest::newRow("Greek") << Language::Greek;
    }
    void everyExplorerControlHasANameAndADescription()
    {
        QFETCH(Language, language);
        Scripted p(language);
        p.program.open_explorer(25, 0);
        explorer::ExplorerWindow* x = p.program.explorer();
        int checked = 0;
        for (QWidget* control : x->findChildren<QWidget*>()) {
            // Skips widgets shown in another window, and the line edit inside each spin box, which
            // the spin box itself already covers.
            if (control->window() != x || qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
                continue; // a popup, or a number box's own text field
            const bool interactive = control->focusPolicy() != Qt::NoFocus;
            // The readout takes no focus but is counted for the same reason as the readouts in the
            // simulation window.
            if (!interactive && control != x->readout)
                continue;
            ++checked;
            const QString name = accessible_text(control, QAccessible::Name);
            const QString description = accessible_text(control, QAccessible::Description);
            QVERIFY2(!name.isEmpty(), qPrintable(control->metaObject()->className()));
            QVERIFY2(!description.isEmpty(), qPrintable(name));
            if (language == Language::Greek) {
                // Unlike the earlier check, this one also allows the accented Greek letters.
                const QRegularExpression greek(QStringLiteral("[α-ωΑ-Ωά-ώΆ-Ώ]"));
                // A list's name on this desktop is its current choice, which
                // may be a number; the name given to it must be Greek.
                const QString given = qobject_cast<QComboBox*>(control) ? control->accessibleName() : name;
                QVERIFY2(given.contains(greek), qPrintable(given));
                // In Greek the description, and not only the name, must contain a Greek letter.
                QVERIFY2(description.contains(greek), qPrintable(description));
            }
        }
        // The scene, nineteen controls and the readout; the travel-time
        // panel's six controls, its graph and its readout; the speed-depth
        // graph and its readout; the layer and probe controls (four) and
        // their two readouts; the button that opens the ground lab.
        QCOMPARE(checked, 21 + 8 + 2 + 6 + 1);
    }

    // The scene's description follows what it shows when the time stands
    // still, and stays put during playback: a screen reader, told of every
    // change, is not flooded with one at every frame.
    void explorerSceneIsDescribedWhenTimeStandsStill()
    {
        Scripted p;
        p.program.open_explorer(25, 0);
        explorer::ExplorerWindow* x = p.program.explorer();
        auto description = [&] { return accessible_text(x->scene, QAccessible::Description); };
        auto readout = [&] { return accessible_text(x->readout, QAccessible::Description); };
        // The run has 50 time units and starts at t = 0.00, with the ray's tip at its start point.
        QVERIFY2(description().contains(QStringLiteral("at t = 0.00 of 50")), qPrintable(description()));
        QVERIFY2(description().contains(QStringLiteral("tip is at x = -50.00, depth 50.10")),
                 qPrintable(description()));
        // The readout's accessible description starts with the time, followed by "; ".
        QVERIFY2(readout().startsWith(QStringLiteral("Time t = 0.00; ")), qPrintable(readout()));
        const QString at_start = description(), readout_at_start = readout();
        // From here on the scene moves with every frame; the descriptions must not.
        x->play();
        // While it plays, every frame leaves the descriptions as they were.
        bool unchanged = true;
        // qWaitFor keeps processing events and re-checks the condition until it holds or the wait
        // times out. The lambda stops as soon as any frame changes a description, or once half a
        // time unit has played.
        QVERIFY(QTest::qWaitFor([&] {
            // Once false, `unchanged` stays false, so a change seen on any single poll is kept.
            unchanged = unchanged && description() == at_start && readout() == readout_at_start;
            return !unchanged || x->time() >= 0.5;
        }));
        QVERIFY2(unchanged, qPrintable(description() + QLatin1Char('\n') + readout()));
        // Playback must still be running; a pause would have let the descriptions update lawfully.
        QVERIFY(x->playing());
        x->pause();
        const double paused_at = x->time();
        // The pause lands at a time that cannot be predicted, so the expected text is built with
        // the same decimal formatter the program uses.
        QVERIFY2(description().contains(QStringLiteral("at t = %1 of 50").arg(i18n::decimal(paused_at, 2))),
                 qPrintable(description()));
        QVERIFY2(readout().startsWith(QStringLiteral("Time t = %1; ").arg(i18n::decimal(paused_at, 2))),
                 qPrintable(readout()));
        // From the paused time, stepping forward is expected to bring the description to t = 1.00.
        x->step(+1);
        QVERIFY2(description().contains(QStringLiteral("at t = 1.00 of 50")), qPrintable(description()));
        // Showing the fan of rays adds a sentence about it to the description at once, without any
        // time passing.
        x->show_fan->setChecked(true);
        QVERIFY2(description().contains(QStringLiteral("The fan of 73 rays")), qPrintable(description()));
        // By t = 20 the launched ray has reached the ground, and the description must say where.
        x->set_time(20);
        QVERIFY2(description().contains(QStringLiteral("The launched ray reached the ground at x = ")),
                 qPrintable(description()));
        // With all four layers unticked, the description falls back to its closing sentence about
        // what remains.
        for (QCheckBox* box : {x->show_layered, x->show_exact, x->show_fan, x->show_ray})
            box->setChecked(false);
        QVERIFY2(description().endsWith(QStringLiteral("Only the ground, the sky and the source are shown.")),
                 qPrintable(description()));
    }

    // The graphs beside the scene are described in words that follow what
    // they show; playback, which moves neither graph, tells a screen reader
    // nothing new about them or the distances from the exact front until it
    // pauses.
    void explorerGraphsAreDescribedAsTheyChange()
    {
        Scripted p;
        p.program.open_explorer(25, 0);
        explorer::ExplorerWindow* x = p.program.explorer();
        explorer::ModelsColumn* column = x->models_column;
        auto travel = [&] { return accessible_text(column->travel_times->graph, QAccessible::Description); };
        auto profile = [&] { return accessible_text(column->speed_depth->graph, QAccessible::Description); };
        auto errors = [&] { return accessible_text(column->errors, QAccessible::Description); };
        // Reduced time is off at the start, so the summary must not mention it.
        QVERIFY2(!travel().contains(QStringLiteral("reduced time")), qPrintable(travel()));
        column->travel_times->reduced->setChecked(true);
        // Once ticked, the summary names the reducing speed, 14.50, the same speed at the ground
        // that the speed-depth summary starts from.
        QVERIFY2(travel().contains(QStringLiteral("with v = 14.50, the speed at the ground")), qPrintable(travel()));
        column->travel_times->show_straight->setChecked(false);
        // Hiding the straight-ray curve removes it from the list of curves, which then ends with a
        // semicolon.
        QVERIFY2(travel().contains(QStringLiteral("curves: Exact, Refracted layers;")), qPrintable(travel()));
        // The layers start 0.2 thick; changing the spin box must rewrite the speed-depth summary.
        QVERIFY2(profile().contains(QStringLiteral("layers of thickness 0.2;")), qPrintable(profile()));
        column->thickness_spin->setValue(0.5);
        QVERIFY2(profile().contains(QStringLiteral("layers of thickness 0.5;")), qPrintable(profile()));
        // The angle is changed before the start texts are captured, so the captured texts already
        // reflect it.
        x->angle_spin->setValue(-30);
        const QString at_start = travel() + profile();
        // The errors text gives the time it refers to, here the start.
        QVERIFY2(errors().startsWith(QStringLiteral("Largest distance from the exact front at t = 0.00:")),
                 qPrintable(errors()));
        const QString errors_at_start = errors();
        x->play();
        bool unchanged = true;
        QVERIFY(QTest::qWaitFor([&] {
            // The graph descriptions and the errors text must all stay as they were for every
            // frame of playback.
            unchanged = unchanged && travel() + profile() == at_start && errors() == errors_at_start;
            return !unchanged || x->time() >= 0.5;
        }));
        QVERIFY2(unchanged, qPrintable(travel() + profile() + QLatin1Char('\n') + errors()));
        x->pause();
        // Pausing leaves the graph descriptions as they were, since neither graph depends on time.
        // Only the errors text moves on to the paused time.
        QCOMPARE(travel() + profile(), at_start);
        QVERIFY2(
            errors().startsWith(
                QStringLiteral("Largest distance from the exact front at t = %1:").arg(i18n::decimal(x->time(), 2))),
            qPrintable(errors()));
    }

    // Tab visits every control in the designed focus order, keys work them.
    void keyboardReachesAndWorksEveryControl()
    {
        Scripted p;
        Seismoi* w = p.start();
        // Tab and focus only behave like this in the active window, so the test waits until the
        // window is active.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Starting on the picture, the last control in the order, means the first Tab has to wrap
        // around to the angle button.
        w->pictura->setFocus(Qt::OtherFocusReason);
        const QList<QWidget*> order{w->xana,         w->apomakrinsi,    w->Command1, w->kymatosyn,
                                    w->exact_fronts, w->explore_button, w->pictura};
        // Each Tab is sent to whichever widget has focus at the time, as a real key press would
        // be.
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The focus that the keyboard moved is shown by a ring around it.
        auto* ring = w->findChild<screens::FocusRing*>();
        QVERIFY(ring);
        // The ring follows focus moved by the keyboard and ends on the picture after the last Tab.
        QCOMPARE(ring->target(), w->pictura);
        QTest::keyClick(w->pictura, Qt::Key_Tab);
        QCOMPARE(ring->target(), w->xana);
        // The ring must cover the whole button, grown by one pixel on each side.
        QVERIFY(ring->geometry().contains(w->xana->geometry().adjusted(-1, -1, 1, 1)));
        // A click moves the focus without a ring.
        QTest::mouseClick(w->exact_fronts, Qt::LeftButton);
        // A mouse click clears the ring's target, so the ring only appears for keyboard users.
        QCOMPARE(ring->target(), nullptr);
        // The click also ticked the box. Unticking it here lets the Space key later be seen
        // ticking it again.
        w->exact_fronts->setChecked(false);

        // Scroll bars: arrows and Page keys.
        w->kymatosyn->setFocus(Qt::TabFocusReason);
        // Up lowers the scroll bar's value, 25 to 24, and the simulation's speed coefficient
        // follows as 0.24.
        QTest::keyClick(w->kymatosyn, Qt::Key_Up);
        QCOMPARE(w->kymatosyn->value(), 24);
        QCOMPARE(p.program.simulation().speed_coef, 0.24f);
        // PageUp takes a step of 10, 24 to 14; Down then adds 1 again.
        QTest::keyClick(w->kymatosyn, Qt::Key_PageUp);
        QCOMPARE(w->kymatosyn->value(), 14);
        QTest::keyClick(w->kymatosyn, Qt::Key_Down);
        QCOMPARE(w->kymatosyn->value(), 15);
        w->apomakrinsi->setFocus(Qt::TabFocusReason);
        // The scale starts at 20: Right makes it 21, PageDown 31, which the label shows as 2.
        QTest::keyClick(w->apomakrinsi, Qt::Key_Right);
        QCOMPARE(w->apomakrinsi->value(), 21);
        QTest::keyClick(w->apomakrinsi, Qt::Key_PageDown);
        QCOMPARE(w->apomakrinsi->value(), 31);
        QCOMPARE(w->Label1->text(), QStringLiteral("κλίμακα Χ 2"));

        // Buttons: Enter, Return and Space.
        p.answer = QStringLiteral("15");
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            // The angle is reset before each key, so a key that fails to press the button leaves 0
            // and fails the check.
            p.program.simulation().launch_angle[0] = 0;
            QTest::keyClick(w->xana, key);
            // QTRY_COMPARE waits for the reply to the dialog to be processed, instead of requiring
            // the change at once.
            QTRY_COMPARE(p.program.simulation().launch_angle[0], (15 * p.program.simulation().pi) / 180);
        }
        QTest::keyClick(w->exact_fronts, Qt::Key_Space);
        QVERIFY(w->exact_fronts->isChecked());
        // The END button must answer Return; `ended` counts how many times the program was ended
        // through it.
        QTest::keyClick(w->Command1, Qt::Key_Return);
        QTRY_COMPARE(p.ended, 1);
        // The intro button too, once the simulation window has gone.
        w->close();
        // Once the simulation window is closed, the program reports no simulation window.
        QTRY_VERIFY(p.program.seismoi() == nullptr);
        QTest::keyClick(p.program.eisagogi()->Command1, Qt::Key_Enter);
        // Enter on the intro button opens a new simulation window.
        QTRY_VERIFY(p.program.seismoi() != nullptr);
    }

    // The colours that are ours stand out from what they are drawn on:
    // lines 3:1, text 4.5:1.
    void contrastOfOurColours_data()
    {
        // Each row is a colour, what it is drawn on, and the least contrast it needs: 3.0 for
        // lines and marks, 4.5 for text.
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("least");
        const QColor exact(seism1::kExactColour.r, seism1::kExactColour.g, seism1::kExactColour.b);
        // The rows' names say which background each colour is tested on: this one is the ground,
        // the other is white.
        QTest::newRow("exact fronts on the ground") << exact << QColor(140, 195, 120) << 3.0;
        QTest::newRow("exact fronts on white") << exact << QColor(Qt::white) << 3.0;
        // Black on white is the largest possible ratio, 21.
        QTest::newRow("focus ring on white") << QColor(Qt::black) << QColor(Qt::white) << 3.0;
        QTest::newRow("focus ring on the ground") << QColor(Qt::black) << QColor(140, 195, 120) << 3.0;
        // The explorer: every line on the sky, the ground and the shadow
        // band under the ground, text 4.5:1.
        using namespace seism1;
        const QColor sky = colour(kExploreSky), ground = colour(kExploreGround), band = colour(kExploreShadow);
        // Each of these thirteen line colours is tested on the sky, the ground and the shadow
        // band, which makes 39 rows.
        const std::pair<const char*, surface::Colour> lines[] = {{"ground line", kExploreGroundLine},
                                                                 {"older fronts", kExploreOldFront},
                                                                 {"latest front", kExploreFront},
                                                                 {"front points", kExploreFrontDot},
                                                                 {"launched ray", kExploreRay},
                                                                 {"ray tip", kExploreTip},
                                                                 {"source", kExploreSource},
                                                                 {"exact fronts", kExactColour},
                                                                 {"exact rays of the fan", kExploreFanExact},
                                                                 {"refracted layers' front", kExploreRefracted},
                                                                 {"turning depth", kExploreTurning},
                                                                 {"probe's path", kExploreProbePath},
                                                                 {"probe's ring and front", kExploreProbe}};
        for (const auto& [name, c] : lines) {
            QTest::addRow("explorer %s on the sky", name) << colour(c) << sky << 3.0;
            QTest::addRow("explorer %s on the ground", name) << colour(c) << ground << 3.0;
            QTest::addRow("explorer %s on the shadow band", name) << colour(c) << band << 3.0;
        }
        QTest::newRow("explorer shadow band's edge on the ground") << colour(kExploreShadowEdge) << ground << 3.0;
        QTest::newRow("explorer shadow band's edge on the band") << colour(kExploreShadowEdge) << band << 3.0;
        // The probe's fill has to stand out from its own ring, not from the scene.
        QTest::newRow("explorer probe's fill in its ring") << colour(kExploreProbeFill) << colour(kExploreProbe) << 3.0;
        QTest::newRow("explorer caption on the sky") << colour(surface::kForeground) << sky << 4.5;
        QTest::newRow("explorer caption on the ground") << colour(surface::kForeground) << ground << 4.5;
        // The shadow band's name is printed above it, on the sky.
        QTest::newRow("explorer shadow zone's name on the sky") << colour(surface::kForeground) << sky << 4.5;

        // The graphs: every use the panels list (lines and text on the white
        // panel and on its shaded shadow zones)...
        for (const models::ColourUse& use : models::panel_colour_uses())
            QTest::addRow("graph: %s", use.what)
                << colour(use.colour) << colour(use.background) << (use.text ? 4.5 : 3.0);
        // ... and, on the window's own background, the line samples of the
        // travel-time check boxes and the red refusals under the controls.
        const QColor window = QApplication::palette().color(QPalette::Window);
        // The curve's enum value is printed into the row name, since the curves have no text name
        // here.
        for (models::Model m : {models::Model::Exact, models::Model::Refracted, models::Model::Straight})
            QTest::addRow("check box key of curve %d on the window", static_cast<int>(m))
                << colour(models::curve_style(m).colour) << window << 3.0;
    }
    void contrastOfOurColours()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(double, least);
        // On failure the measured ratio is printed, so a near miss can be told apart from a gross
        // one.
        QVERIFY2(contrast(colour, background) >= least, qPrintable(QString::number(contrast(colour, background))));
    }

    // The explorer's refusals, in red under the controls they concern.
    void contrastOfTheExplorerMessages()
    {
        Scripted p;
        p.program.open_explorer(25, 0);
        explorer::ExplorerWindow* x = p.program.explorer();
        // Each of the explorer's three message labels is checked against the explorer window's
        // background, using the text colour from the label's own palette.
        for (QLabel* message : {x->message, x->models_column->message, x->models_column->travel_times->message}) {
            const QPalette palette = message->palette();
            const double ratio = contrast(palette.color(QPalette::WindowText), x->palette().color(QPalette::Window));
            QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        }
    }

    // The exact readout's text colour must reach 4.5:1 against the simulation window's background.
    void contrastOfTheReadout()
    {
        Scripted p;
        Seismoi* w = p.start();
        // The box is ticked so that the readout has text, as it would when a user turns it on.
        w->exact_fronts->setChecked(true);
        const QPalette palette = w->exact_readout->palette();
        const double ratio = contrast(palette.color(QPalette::WindowText), w->palette().color(QPalette::Window));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }
};

int main(int argc, char** argv)
{
    // Set before QApplication is built, because the platform plugin is chosen then; the offscreen
    // one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    I18nTest test;
    // qExec runs every private slot, each `_data` slot before its test, and returns the number of
    // failures as the exit status.
    return QTest::qExec(&test, argc, argv);
}

#include "i18n_test.moc"
