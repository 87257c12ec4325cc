// The floor for click_latency: a plain Qt window that repaints a ready image
// of the screen's size on every click, with nothing computed.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

class Plain : public QWidget {
public:
    Plain()
    {
        setWindowTitle(QStringLiteral("plain window"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        shade_ = !shade_;
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        const QSize size(qRound(width() * ratio), qRound(height() * ratio));
        QImage& ready = images_[shade_];
        if (ready.size() != size) {
            ready = QImage(size, QImage::Format_RGB32);
            ready.fill(shade_ ? QColor(140, 195, 120) : QColor(255, 255, 255));
            ready.setDevicePixelRatio(ratio);
        }
        QPainter(this).drawImage(QPointF(0, 0), ready);
    }

private:
    bool shade_ = false;
    QImage images_[2];
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Plain window;
    window.showFullScreen();
    return app.exec();
}
