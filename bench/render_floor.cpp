// The floor for the render process: a Qt program that starts offscreen,
// draws one line of text on an image and ends.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans")));
    painter.drawText(QPointF(4, 24), QStringLiteral("T = 1"));
    painter.end();
    return image.pixel(0, 0) == 0 ? 1 : 0;
}
