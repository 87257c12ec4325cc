#include "help/Help.h"

#include "i18n/Language.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace help {

namespace {

// Readable from a few steps away and on an old projector: never below 14 px.
constexpr int kTextPixels = 16;

QString resource_text(const QString& name)
{
    // The page in the language the windows speak, English where none is written.
    for (const QString& code : {i18n::code(i18n::current()), QStringLiteral("en")}) {
        QFile file(QStringLiteral(":/help/%1.%2.md").arg(name, code));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return {};
}

QString keys_pair(QKeyCombination first, QKeyCombination second)
{
    return key_name(QKeySequence(first)) + QStringLiteral(" / ") + key_name(QKeySequence(second));
}

QString window_name(Topic topic)
{
    switch (topic) {
    case Topic::Intro:
        //: Heading of the help's list of keys: the first window.
        return HelpWindow::tr("Keys of the first window");
    case Topic::Simulation:
        //: Heading of the help's list of keys: the window with the scroll bars and the picture.
        return HelpWindow::tr("Keys of the simulation window");
    case Topic::Explorer:
        //: Heading of the help's list of keys: the window where the fronts grow in time.
        return HelpWindow::tr("Keys of the explorer");
    case Topic::GroundLab:
        //: Heading of the help's list of keys: the window of the ground models.
        return HelpWindow::tr("Keys of the ground lab");
    }
    return {};
}

QList<KeyRow> intro_rows()
{
    return {
        {key_name(QKeySequence(Qt::Key_Return)) + QStringLiteral(", ") + key_name(QKeySequence(Qt::Key_Space)),
         //: Help, keys of the first window: what Enter or Space does there.
         HelpWindow::tr("Press the button: opens the simulation window")},
    };
}

QList<KeyRow> simulation_rows()
{
    //: Help: added after keys that act on the vertical scroll bar of the coefficient.
    const QString on_coefficient = HelpWindow::tr("(coefficient bar)");
    //: Help: added after keys that act on the horizontal scroll bar of the scale.
    const QString on_scale = HelpWindow::tr("(scale bar)");
    const auto on = [](const QString& keys, const QString& where) { return keys + QLatin1Char(' ') + where; };
    return {
        {on(keys_pair(Qt::Key_Up, Qt::Key_Down), on_coefficient),
         //: Help, simulation window: the arrow keys on the coefficient scroll bar.
         HelpWindow::tr("Coefficient for change of speed 0.01 smaller / larger; every change runs anew")},
        {on(keys_pair(Qt::Key_PageUp, Qt::Key_PageDown), on_coefficient),
         //: Help, simulation window: Page Up / Page Down on the coefficient scroll bar.
         HelpWindow::tr("Coefficient 0.10 smaller / larger")},
        {on(keys_pair(Qt::Key_Home, Qt::Key_End), on_coefficient),
         //: Help, simulation window: Home / End on the coefficient scroll bar. Keep the numbers.
         HelpWindow::tr("Coefficient %1 / %2").arg(i18n::decimal(-0.10, 2), i18n::decimal(0.30, 2))},
        {on(keys_pair(Qt::Key_Left, Qt::Key_Right), on_scale),
         //: Help, simulation window: the arrow keys on the scale scroll bar.
         HelpWindow::tr("Scale 1 smaller / larger: the picture shows more / less of the ground")},
        {on(keys_pair(Qt::Key_PageUp, Qt::Key_PageDown), on_scale),
         //: Help, simulation window: Page Up / Page Down on the scale scroll bar.
         HelpWindow::tr("Scale 10 smaller / larger")},
        {on(keys_pair(Qt::Key_Home, Qt::Key_End), on_scale),
         //: Help, simulation window: Home / End on the scale scroll bar.
         HelpWindow::tr("Scale 1 / 100")},
        {key_name(QKeySequence(Qt::Key_Tab)) + QStringLiteral(" / ") + key_name(QKeySequence(Qt::SHIFT | Qt::Key_Tab)),
         //: Help: what Tab and Shift+Tab do.
         HelpWindow::tr("Next / previous control")},
        {key_name(QKeySequence(Qt::Key_Space)) + QStringLiteral(", ") + key_name(QKeySequence(Qt::Key_Return)),
         //: Help, simulation window: Space or Enter on a focused button or check box.
         HelpWindow::tr(
             "Press the button with the focus (new angle, end, explore); Space ticks the exact wave fronts")},
        {key_name(QKeySequence(Qt::CTRL | Qt::Key_E)),
         //: Help, simulation window: Ctrl+E.
         HelpWindow::tr("Open the explorer, where the fronts grow in time")},
        {key_name(QKeySequence(QKeySequence::Save)),
         //: Help, simulation window: Ctrl+S.
         HelpWindow::tr("Save the picture as PNG or SVG")},
        {key_name(QKeySequence(Qt::Key_Return)) + QStringLiteral(" / ") + key_name(QKeySequence(Qt::Key_Escape)),
         //: Help, simulation window: in the box that asks for a new angle.
         HelpWindow::tr("In the angle box: draw the ray / cancel")},
    };
}

QList<KeyRow> general_rows()
{
    return {
        {key_name(QKeySequence(Qt::Key_Tab)) + QStringLiteral(" / ") + key_name(QKeySequence(Qt::SHIFT | Qt::Key_Tab)),
         HelpWindow::tr("Next / previous control")},
    };
}

QList<KeyRow> help_rows()
{
    return {
        {key_name(QKeySequence(QKeySequence::HelpContents)),
         //: Help: what F1 does in every window.
         HelpWindow::tr("This help")},
        {keys_pair(Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
         //: Help: switching between the pages of the help window.
         HelpWindow::tr("Next / previous page of the help")},
        {key_name(QKeySequence(Qt::Key_Escape)),
         //: Help: Esc in the help window.
         HelpWindow::tr("Close the help")},
    };
}

QTextBrowser* make_page(QWidget* parent, const char* name)
{
    auto* page = new QTextBrowser(parent);
    page->setObjectName(QString::fromLatin1(name));
    // Only our own pages: nothing is fetched or opened from a link.
    page->setOpenLinks(false);
    page->setOpenExternalLinks(false);
    return page;
}

// A page of our own Markdown, with room between paragraphs and above headings,
// which Qt's Markdown reader leaves out.
void set_markdown(QTextBrowser* page, const QString& markdown)
{
    page->setMarkdown(markdown);
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0)
            format.setTopMargin(kTextPixels);
        format.setBottomMargin(kTextPixels / 2.0);
        QTextCursor(block).setBlockFormat(format);
    }
}

} // namespace

QString key_name(const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); }

QString teachers_guide() { return resource_text(QStringLiteral("teachers")); }

QString physics_page() { return resource_text(QStringLiteral("physics")); }

HelpWindow::HelpWindow(QWidget* window, Topic topic, KeyRows rows)
    : QDialog(window), topic_(topic), rows_(std::move(rows))
{
    setObjectName(QStringLiteral("help_window"));
    QFont text = font();
    text.setPixelSize(kTextPixels);
    setFont(text);

    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("help_pages"));
    keys = make_page(pages, "help_keys");
    physics = make_page(pages, "help_physics");
    guide = make_page(pages, "help_guide");
    pages->addTab(keys, QString());
    pages->addTab(physics, QString());
    pages->addTab(guide, QString());
    // Ctrl+Tab reaches the tabs from inside a page too.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this,
            [this] { pages->setCurrentIndex((pages->currentIndex() + 1) % pages->count()); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(previous, &QShortcut::activated, this,
            [this] { pages->setCurrentIndex((pages->currentIndex() + pages->count() - 1) % pages->count()); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons);

    // Beside the window it explains on a wide screen, most of an old projector's.
    QSize size(860, 700);
    if (const QScreen* s = window ? window->screen() : screen()) {
        const QRect avail = s->availableGeometry();
        size = size.boundedTo(QSize(avail.width() * 9 / 10, avail.height() * 9 / 10));
    }
    resize(size);
    retranslate();
}

void HelpWindow::set_topic(Topic topic, KeyRows rows)
{
    topic_ = topic;
    rows_ = std::move(rows);
    retranslate();
}

void HelpWindow::show_keys()
{
    pages->setCurrentWidget(keys);
    keys->setFocus(Qt::OtherFocusReason);
}

QList<KeyRow> HelpWindow::rows() const
{
    QList<KeyRow> list;
    if (rows_)
        list = rows_();
    else if (topic_ == Topic::Intro)
        list = intro_rows();
    else if (topic_ == Topic::Simulation)
        list = simulation_rows();
    else
        list = general_rows();
    // The help's own keys, unless the window lists them already.
    for (const KeyRow& row : help_rows())
        if (std::none_of(list.begin(), list.end(), [&](const KeyRow& r) { return r.keys == row.keys; }))
            list.append(row);
    return list;
}

void HelpWindow::retranslate()
{
    //: Title of the help window.
    setWindowTitle(tr("Help"));
    //: Tab of the help window: the keys of the window it was opened from.
    pages->setTabText(pages->indexOf(keys), tr("&Keys"));
    //: Tab of the help window: the physics in plain words.
    pages->setTabText(pages->indexOf(physics), tr("How &waves travel"));
    //: Tab of the help window: the lesson plans for teachers.
    pages->setTabText(pages->indexOf(guide), tr("&Teacher's guide"));
    keys->setAccessibleName(window_name(topic_));
    //: Screen reader name of the help's page about waves.
    physics->setAccessibleName(tr("How waves travel"));
    //: Screen reader name of the help's page for teachers.
    guide->setAccessibleName(tr("Teacher's guide"));

    QString html = QStringLiteral("<h2>%1</h2><table cellspacing=\"4\" cellpadding=\"4\">")
                       .arg(window_name(topic_).toHtmlEscaped());
    for (const KeyRow& row : rows())
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(row.keys.toHtmlEscaped(), row.what.toHtmlEscaped());
    html += QStringLiteral("</table>");
    keys->setHtml(html);
    set_markdown(physics, physics_page());
    set_markdown(guide, teachers_guide());
}

void HelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QDialog* help_window(QWidget* window)
{
    return window ? window->findChild<HelpWindow*>(QStringLiteral("help_window"), Qt::FindDirectChildrenOnly) : nullptr;
}

QDialog* show_help(QWidget* window, Topic topic, KeyRows rows)
{
    auto* help = static_cast<HelpWindow*>(help_window(window));
    if (help)
        help->set_topic(topic, std::move(rows));
    else
        help = new HelpWindow(window, topic, std::move(rows));
    help->show_keys();
    help->show();
    // Centred on a window wider than the screen it would start off the screen.
    if (const QScreen* s = help->screen()) {
        const QRect avail = s->availableGeometry(), frame = help->frameGeometry();
        if (!avail.contains(frame)) {
            const int x =
                std::clamp(frame.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - frame.width()));
            const int y =
                std::clamp(frame.y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - frame.height()));
            help->move(help->pos() + QPoint(x - frame.x(), y - frame.y()));
        }
    }
    help->raise();
    help->activateWindow();
    return help;
}

QShortcut* add_help_key(QWidget* window, Topic topic, KeyRows rows)
{
    auto* key = new QShortcut(QKeySequence(QKeySequence::HelpContents), window);
    QObject::connect(key, &QShortcut::activated, window, [window, topic, rows] { show_help(window, topic, rows); });
    return key;
}

} // namespace help
