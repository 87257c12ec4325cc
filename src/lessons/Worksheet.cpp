#include "lessons/Worksheet.h"

#include "i18n/Language.h"
#include "painting/Picture.h"
#include "simulation/exact.h"
#include "simulation/seism1.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

class Worksheet {
    Q_DECLARE_TR_FUNCTIONS(lessons::Worksheet)
public:
    Worksheet(const Lesson& lesson, bool key) : lesson_(lesson), key_(key) {}
    QString html(QTextDocument& document);

private:
    const Lesson& lesson_;
    bool key_;

    bool shows(const QString& what) const { return key_ || !lesson_.hides(what); }
    QString simulation_parameters() const;
    QString graph_parameters() const;
    QImage graph(const Question* curve) const;
    QString answer_text(const Question& q) const;
};

QString number(double value) { return i18n::localized(number_text(value).toStdString()); }

QString Worksheet::simulation_parameters() const
{
    const SimulationState& s = *lesson_.simulation;
    const QString coefficient =
        i18n::localized(seism1::format_two_decimals(seism1::Simulation::coefficient_from_scroll(s.coefficient)));
    if (s.angles.empty())
        //: Printed under the simulation picture of a worksheet that has no rays. %1 is the speed coefficient,
        //: %2 the scale scroll bar's value (1 to 100).
        return tr("Coefficient %1, scale value %2, no rays").arg(coefficient).arg(s.scale);
    QStringList angles;
    for (const double a : s.angles)
        angles << number(a) + QStringLiteral("°");
    //: Printed under the simulation picture of a worksheet. %1 is the speed coefficient, %2 the scale scroll
    //: bar's value (1 to 100), %3 the launch angles of the rays in degrees, in the order they were given.
    return tr("Coefficient %1, scale value %2, launch angles %3")
        .arg(coefficient)
        .arg(s.scale)
        .arg(angles.join(QStringLiteral(", ")));
}

QString Worksheet::graph_parameters() const
{
    if (!lesson_.lab)
        //: Printed under the empty travel-time graph of a worksheet: what its axes are.
        return tr("Distance along the ground x across, travel time t up");
    const LabState& b = *lesson_.lab;
    //: Printed under the travel-time graph of a worksheet. %1 and %2 are the first and last receivers' x, %3 the
    //: step between receivers, %4 the source's x and %5 its depth.
    QString text =
        tr("Receivers from x = %1 to %2 every %3; the source at x = %4, depth %5")
            .arg(number(b.first), number(b.last), number(b.step), number(b.source_x), number(b.source_depth));
    if (shows(QStringLiteral("ground")) && !b.ground.isEmpty())
        //: Added to the travel-time graph's parameters: the ground as the command line writes it, layers
        //: SPEED:THICKNESS joined by '/', the last one a half-space.
        text += QStringLiteral("; ") + tr("ground %1").arg(b.ground);
    return text;
}

// Axes from the receivers across and from 0 up to past the latest time
// anyone needs to draw; the truth drawn on the key only.
QImage Worksheet::graph(const Question* curve) const
{
    double left = -100, right = 100, top = 10;
    if (lesson_.lab) {
        left = lesson_.lab->first;
        right = std::max(lesson_.lab->last, left + 1);
    }
    for (const Question& q : lesson_.questions)
        if (q.kind == Kind::Curve && q.truth)
            for (const Point& p : q.truth->points) {
                top = std::max(top, p[1] * 1.2);
                left = std::min(left, p[0]);
                right = std::max(right, p[0]);
            }
    top = std::ceil(top / 5) * 5;
    QImage image(1600, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(120, 40, 1440, 760);
    auto at = [&](double x, double t) {
        return QPointF(area.left() + (x - left) / (right - left) * area.width(),
                       area.bottom() - t / top * area.height());
    };
    QFont font = painter.font();
    font.setPixelSize(28);
    painter.setFont(font);
    // A grid of ten by ten to sketch on.
    for (int i = 0; i <= 10; ++i) {
        painter.setPen(QPen(QColor(i % 5 == 0 ? 150 : 210, i % 5 == 0 ? 150 : 210, i % 5 == 0 ? 150 : 210), 2));
        const double x = left + (right - left) * i / 10, t = top * i / 10;
        painter.drawLine(at(x, 0), at(x, top));
        painter.drawLine(at(left, t), at(right, t));
        painter.setPen(Qt::black);
        if (i % 2 == 0) {
            painter.drawText(QRectF(at(x, 0).x() - 80, area.bottom() + 6, 160, 40), Qt::AlignHCenter | Qt::AlignTop,
                             number(x));
            painter.drawText(QRectF(0, at(left, t).y() - 20, area.left() - 12, 40), Qt::AlignRight | Qt::AlignVCenter,
                             number(t));
        }
    }
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(area);
    painter.drawText(QRectF(area.right() - 100, area.bottom() + 46, 100, 40), Qt::AlignRight, QStringLiteral("x"));
    painter.drawText(QRectF(0, 0, area.left() - 12, 36), Qt::AlignRight, QStringLiteral("t"));
    if (key_ && curve && curve->truth) {
        QPainterPath path;
        path.moveTo(at(curve->truth->points.front()[0], curve->truth->points.front()[1]));
        for (const Point& p : curve->truth->points)
            path.lineTo(at(p[0], p[1]));
        painter.setPen(QPen(QColor(200, 0, 0), 5));
        painter.drawPath(path);
    }
    return image;
}

QString Worksheet::answer_text(const Question& q) const
{
    if (!q.truth)
        return {};
    const QString unit = q.unit.isEmpty() ? QString() : QLatin1Char(' ') + q.unit.toHtmlEscaped();
    switch (q.kind) {
    case Kind::Number:
        return number(q.truth->number) + unit;
    case Kind::Point:
        return QStringLiteral("(%1, %2)").arg(number(q.truth->points[0][0]), number(q.truth->points[0][1]));
    case Kind::Curve: {
        QStringList points;
        for (const Point& p : q.truth->points)
            points << QStringLiteral("(%1, %2)").arg(number(p[0]), number(p[1]));
        //: The answer key's answer to a curve question: the true curve is drawn in red on the graph above it,
        //: %1 lists its points.
        return tr("the red curve on the graph, through %1").arg(points.join(QStringLiteral(", ")));
    }
    }
    return {};
}

QString Worksheet::html(QTextDocument& document)
{
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h1>%1</h1>").arg(lesson_.title.toHtmlEscaped());
    if (key_)
        //: The heading under the title of the answer key, the second PDF a worksheet is printed with.
        html += QStringLiteral("<h2>%1</h2>").arg(tr("Answer key"));
    for (const QString& paragraph : lesson_.instructions.split(QLatin1Char('\n')))
        html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    int pictures = 0;
    for (size_t i = 0; i < lesson_.questions.size(); ++i) {
        const Question& q = lesson_.questions[i];
        html += QStringLiteral("<h3>%1. %2</h3>").arg(i + 1).arg(q.prompt.toHtmlEscaped());
        QImage image;
        QString parameters;
        if (q.picture == QLatin1String("simulation") && lesson_.simulation) {
            // What is hidden stays off the student's sheet.
            SimulationState shown = *lesson_.simulation;
            if (!shows(QStringLiteral("ray")))
                shown.angles.clear();
            if (!shows(QStringLiteral("fronts")))
                shown.exact = false;
            image = simulation_picture(shown, 1024, 768);
            parameters = simulation_parameters();
        } else if (q.picture == QLatin1String("traveltimes") || q.kind == Kind::Curve) {
            image = graph(q.kind == Kind::Curve ? &q : nullptr);
            parameters = graph_parameters();
        }
        if (!image.isNull()) {
            const QUrl name(QStringLiteral("picture:%1").arg(++pictures));
            document.addResource(QTextDocument::ImageResource, name, image);
            html += QStringLiteral("<p><img src=\"%1\" width=\"%2\"></p>").arg(name.toString()).arg(440);
            html += QStringLiteral("<p><small>%1</small></p>").arg(parameters.toHtmlEscaped());
        }
        //: Before the room for the student's answer on a worksheet, and before the true answer on the key.
        const QString answer = tr("Answer:");
        if (key_)
            html += QStringLiteral("<p><b>%1</b> %2</p>").arg(answer, answer_text(q));
        else if (q.kind == Kind::Curve)
            //: Under a curve question's graph on a worksheet.
            html += QStringLiteral("<p>%1</p>").arg(tr("Draw your answer on the graph."));
        else
            html += QStringLiteral("<p>%1 ______________________________ %2</p><p>&nbsp;</p>")
                        .arg(answer, q.unit.toHtmlEscaped());
    }
    html += QStringLiteral("</body></html>");
    return html;
}

} // namespace

QImage simulation_picture(const SimulationState& state, int width, int height)
{
    surface::Picture picture(width, height);
    seism1::WindowlessHost host(state.scale);
    seism1::Simulation sim(picture, host);
    //: The words before the launch angle in the top-left corner of the picture, followed at once by the
    //: angle as a whole number of degrees. Keep the final space.
    sim.angle_label = QCoreApplication::translate("screens::Program", "Angle= ").toStdString();
    sim.speed_coef = seism1::Simulation::coefficient_from_scroll(state.coefficient);
    sim.run_simulation();
    if (state.exact)
        seism1::draw_exact_fronts(sim, picture);
    for (const double a : state.angles) {
        sim.launch_at_angle(a);
        if (state.exact)
            seism1::draw_exact_fronts(sim, picture);
    }
    return picture.image().copy();
}

bool write_worksheet(const Lesson& lesson, const QString& path, bool key, QString* error)
{
    // The sheet speaks the lesson's language, whatever the program speaks.
    const i18n::Language before = i18n::current();
    if (const auto language = i18n::from_code(lesson.language); language && *language != before)
        i18n::set_language(*language);
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        pdf.setTitle(lesson.title);
        pdf.setCreator(QStringLiteral("Tellura"));
        QTextDocument document;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(11);
        document.setDefaultFont(font);
        Worksheet sheet(lesson, key);
        document.setHtml(sheet.html(document));
        document.print(&pdf);
    }
    written = written && file.commit();
    if (!written && error)
        *error = file.errorString();
    if (i18n::current() != before)
        i18n::set_language(before);
    return written;
}

} // namespace lessons
