// The explorer on the screens of a classroom: an old projector (1024x768)
// and a school laptop (1366x768), in every language. The screen's size comes
// from the offscreen platform's configuration file, one run per size.
#include "explorer/ExplorerWindow.h"
#include "explorer/ModelsColumn.h"
#include "i18n/Language.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QScreen>
#include <QtTest>

using explorer::ExplorerWindow;

namespace {

// What a student can act on or must read.
bool is_control(QWidget* w)
{
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) || w->focusPolicy() == Qt::StrongFocus;
}

QString name(QWidget* w)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(w->metaObject()->className(), w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName());
}

} // namespace

class ExplorerFitTest : public QObject {
    Q_OBJECT

private slots:
    void screenIsTheConfiguredOne()
    {
        // A wrong path to the configuration would leave the default screen
        // and make every check below pass for nothing.
        const QByteArray expected = qgetenv("TELLURA_EXPECT_SCREEN");
        QVERIFY(!expected.isEmpty());
        const QSize s = QGuiApplication::primaryScreen()->size();
        QCOMPARE(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()), QString::fromLatin1(expected));
    }

    void everyControlLiesOnTheScreen_data()
    {
        QTest::addColumn<i18n::Language>("language");
        QTest::addColumn<int>("coefficient");
        for (i18n::Language l : i18n::languages())
            for (int coefficient : {25, -10}) // a negative coefficient writes other readouts
                QTest::addRow("%s %d", qPrintable(i18n::code(l)), coefficient) << l << coefficient;
    }

    void everyControlLiesOnTheScreen()
    {
        QFETCH(i18n::Language, language);
        QFETCH(int, coefficient);
        i18n::set_language(language);
        auto w = std::make_unique<ExplorerWindow>(coefficient, -30);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->set_time(12.5);
        w->models_column->show_probe->setChecked(true);
        QCoreApplication::processEvents();
        const QRect screen = w->screen()->availableGeometry();
        QVERIFY2(screen.contains(w->frameGeometry()), qPrintable(QStringLiteral("window %1,%2 %3x%4")
                                                                     .arg(w->frameGeometry().x())
                                                                     .arg(w->frameGeometry().y())
                                                                     .arg(w->frameGeometry().width())
                                                                     .arg(w->frameGeometry().height())));
        QSet<QWidget*> checked;
        // The middle of the window, then each dock as its tab brings it forward.
        QList<QDockWidget*> places{nullptr};
        places += w->findChildren<QDockWidget*>();
        QVERIFY(places.size() == 3);
        for (QDockWidget* dock : places) {
            if (dock)
                dock->raise();
            QCoreApplication::processEvents();
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(w.get()) || !is_control(c))
                    continue;
                QDockWidget* home = nullptr;
                for (QWidget* p = c->parentWidget(); p && !home; p = p->parentWidget())
                    home = qobject_cast<QDockWidget*>(p);
                if (home != dock)
                    continue;
                // Whole on the screen, never clipped by a scroll area or the window.
                const QRect global(c->mapToGlobal(QPoint(0, 0)), c->size());
                QVERIFY2(screen.contains(global), qPrintable(name(c)));
                QVERIFY2(c->visibleRegion().boundingRect() == c->rect(), qPrintable(name(c) + " is clipped"));
                // (A dock's own title buttons draw a small icon in any size.)
                if (!qobject_cast<QDockWidget*>(c->parentWidget()))
                    QVERIFY2(c->width() >= c->minimumSizeHint().width(), qPrintable(name(c) + " is squeezed"));
                checked.insert(c);
            }
        }
        const explorer::ModelsColumn* m = w->models_column;
        const QList<QWidget*> every{w->scene,
                                    w->time_slider,
                                    w->start_button,
                                    w->back_button,
                                    w->play_button,
                                    w->forward_button,
                                    w->end_button,
                                    w->speed_box,
                                    w->coefficient_slider,
                                    w->coefficient_spin,
                                    w->angle_spin,
                                    w->show_layered,
                                    w->show_exact,
                                    w->show_fan,
                                    w->show_ray,
                                    w->frame_step,
                                    w->save_frames_button,
                                    w->language_box,
                                    w->help_button,
                                    m->thickness_slider,
                                    m->thickness_spin,
                                    m->show_refracted,
                                    m->show_probe,
                                    m->travel_times->show_exact,
                                    m->travel_times->show_refracted,
                                    m->travel_times->show_straight,
                                    m->travel_times->reduced,
                                    m->travel_times->reduce_speed_box,
                                    m->travel_times->graph,
                                    m->speed_depth->graph};
        for (QWidget* c : every)
            QVERIFY2(checked.contains(c), qPrintable(name(c) + " was never on the screen"));
        // No label is cut: a label that cannot wrap gets the width its text needs.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty())
                QVERIFY2(l->width() >= l->minimumSizeHint().width(), qPrintable(l->text() + " is cut"));
        i18n::set_language(i18n::Language::English);
    }
};

QTEST_MAIN(ExplorerFitTest)
#include "explorer_fit_test.moc"
