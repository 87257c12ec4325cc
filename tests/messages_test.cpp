// What people type and the names they give are shown as they are: as plain
// text in every message box, escaped where a character would turn the
// message around.
#include "explorer/AngleSpinBox.h"
#include "explorer/ExplorerWindow.h"
#include "i18n/Language.h"
#include "screens/Program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Shown {
    bool seen = false;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
};

// Runs action, which opens a modal message box; notes how the box shows its
// text once it is up, then closes it.
Shown box_shown_by(const std::function<void()>& action)
{
    // Stays false, with the other fields at their defaults, when no modal message box came up
    // while the action ran; each test asserts on it before reading the rest.
    Shown shown;
    // A zero-interval timer fires on every pass of whichever event loop is running, including the
    // modal box's own loop, so it catches the box while action() is still blocked inside it.
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Format and text are taken before the box is closed, since the box is not read again
            // after done().
            shown = {true, box->textFormat(), box->text()};
            // Ending the box lets the blocked call inside action() return; stopping the timer
            // keeps any later box from being closed.
            box->done(QMessageBox::No);
            look.stop();
        }
    });
    // The timer must start before action(), because action() does not return until the box is
    // gone.
    look.start();
    action();
    return shown;
}

} // namespace

TEST(Messages, TheAngleDialogShowsWhatWasTypedAsText)
{
    screens::Program program;
    const QString typed = QStringLiteral("<b>BIG</b><img src=x>");
    // The prompt is replaced, so no input dialog is shown; it hands back markup as if the user had
    // typed it.
    program.set_prompt([&](QWidget*) { return std::optional<QString>(typed); });
    // ask_angle must refuse the markup (nullopt) and report it in a box that keeps the markup
    // literally.
    const Shown shown = box_shown_by([&] { EXPECT_EQ(program.ask_angle(), std::nullopt); });
    ASSERT_TRUE(shown.seen);
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_TRUE(shown.text.contains(typed)) << shown.text.toStdString();
}

TEST(Messages, SaveFramesShowsTheFolderNameAsText)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("<b>ital<b><img src=x>"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // The folder gets a file named x, so it is not empty when save_frames is pointed at it; the
    // test expects that to bring up a box naming the folder.
    QFile taken(QDir(folder).filePath(QStringLiteral("x")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    explorer::ExplorerWindow window(25, 0);
    window.set_ask_folder([&](QWidget*) { return std::optional<QString>(folder); });
    const Shown shown = box_shown_by([&] { window.save_frames(); });
    ASSERT_TRUE(shown.seen);
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("<b>ital<b><img src=x>"))) << shown.text.toStdString();
}

TEST(Messages, ADirectionOverrideInTheExplorerIsEscaped)
{
    explorer::ExplorerWindow window(25, 0);
    // U+202E is the Unicode right-to-left override; it is typed straight into the spin box's line
    // edit and submitted with Return.
    window.angle_spin->findChild<QLineEdit*>()->setText(QStringLiteral("\u202e5"));
    QTest::keyClick(window.angle_spin, Qt::Key_Return);
    // The status message must show the character as the six-character escape and never the raw
    // override.
    EXPECT_TRUE(window.message->text().contains(QStringLiteral("\\u202e5"))) << window.message->text().toStdString();
    EXPECT_FALSE(window.message->text().contains(QChar(0x202e)));
}

// The news of a cancelled save follows a switch of language.
TEST(Messages, CancelledFramesNewsFollowsTheLanguage)
{
    QTemporaryDir dir;
    explorer::ExplorerWindow window(25, 0);
    window.set_ask_folder([&](QWidget*) { return std::optional<QString>(dir.filePath(QStringLiteral("frames"))); });
    window.frame_step->setValue(0.01);
    // With no delay the progress dialog is visible from the start of the save, which is what the
    // cancel timer looks for.
    window.set_progress_delay(0);
    // Cancels the progress dialog as soon as it shows.
    QTimer cancel;
    cancel.setInterval(0);
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && progress->isVisible()) {
                progress->cancel();
                cancel.stop();
            }
    });
    cancel.start();
    window.save_frames();
    const QString english = window.message->text();
    ASSERT_EQ(english, QStringLiteral("Saving the frames was cancelled; none was kept."));
    // The message must be re-rendered on a language switch, and switching back must give the
    // English text exactly.
    i18n::set_language(i18n::Language::Greek);
    EXPECT_NE(window.message->text(), english);
    i18n::set_language(i18n::Language::English);
    EXPECT_EQ(window.message->text(), english);
}

int main(int argc, char** argv)
{
    // Set before QApplication is built, so the tests run with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
