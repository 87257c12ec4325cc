#include "explorer/SpeedDepthPanel.h"

#include "explorer/Angles.h"
#include "i18n/Language.h"
#include "models/Numbers.h"

#include <QBoxLayout>
#include <QEvent>
#include <cmath>
#include <limits>

namespace explorer {

namespace {
QString dec(double v, int decimals) { return shown_number(v, decimals); }
} // namespace

SpeedDepthPanel::SpeedDepthPanel(const models::TeachingModels& models, QWidget* parent)
    : QWidget(parent), models_(models)
{
    graph = new PanelView(this, QStringLiteral("speed-depth"));
    graph->setMinimumHeight(160);
    readout = new QLabel(this);
    readout->setTextFormat(Qt::PlainText);
    readout->setWordWrap(true);
    readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(graph, 1);
    layout->addWidget(readout);
    graph->set_draw([this](surface::Surface& s, int, int height) {
        models::SpeedProfile profile = models_.profile();
        models::PanelLabels labels = panel_labels();
        if (ray_hidden_) {
            profile.ray.turning_speed = std::numeric_limits<double>::infinity();
            profile.ray.level = models::LevelPoint::None;
            labels.no_turning.clear();
        }
        models::draw_speed_depth_panel(s, models_.medium(), profile, labels, sizes_, height);
    });
    retranslate();
}

void SpeedDepthPanel::set_sizes(const seism1::DrawSizes& sizes)
{
    sizes_ = sizes;
    graph->refresh();
}

void SpeedDepthPanel::set_ray_hidden(bool hidden)
{
    ray_hidden_ = hidden;
    models_changed();
}

void SpeedDepthPanel::models_changed()
{
    update_readout();
    graph->refresh();
}

void SpeedDepthPanel::update_readout()
{
    const models::SpeedProfile& p = models_.profile();
    const models::ProfileRay& r = p.ray;
    QStringList lines;
    if (ray_hidden_)
        //: In place of the launched ray's numbers while a lesson hides the ray.
        lines << tr("The launched ray is hidden until the answers are revealed");
    else if (std::isfinite(r.turning_speed))
        //: The speed 1/p of the launched ray; p is its ray parameter.
        lines << tr("Launched ray: p = %1, 1/p = %2").arg(dec(r.p, 5), dec(r.turning_speed, 2));
    else
        //: Speed-depth readout for a vertical ray: p = 0, so 1/p is infinite.
        lines << tr("Launched ray: p = 0 (vertical), it never runs level");
    const QString depth = dec(r.turning_depth, 2);
    switch (ray_hidden_ ? models::LevelPoint::None : r.level) {
    case models::LevelPoint::Deepest:
        //: %1 is a depth. Speed grows with depth, so the ray going down bends back up: it runs level there.
        lines << tr("At depth %1 the speed is 1/p: the ray runs level there, at its deepest point").arg(depth);
        break;
    case models::LevelPoint::Highest:
        //: %1 is a depth. Speed falls with depth, so the ray going up bends back down: it runs level there.
        lines << tr("At depth %1 the speed is 1/p: the ray runs level there, at its highest point").arg(depth);
        break;
    case models::LevelPoint::NotOnPath:
        //: %1 is a depth where the speed is 1/p; the launched ray goes the other way and never gets there.
        lines << tr("The speed is 1/p at depth %1, but this ray heads away from there and never runs level")
                     .arg(depth);
        break;
    case models::LevelPoint::AboveGround:
        //: The speed 1/p would only be reached above the ground, so the ray never runs level.
        lines << tr("The speed would be 1/p only above the ground: this ray never runs level");
        break;
    case models::LevelPoint::None:
        if (!ray_hidden_ && std::isfinite(r.turning_speed))
            //: Speed-depth readout when the speed is the same at every depth.
            lines << tr("The speed is the same at every depth: the ray goes straight and never runs level");
        break;
    }
    readout->setText(lines.join(QLatin1Char('\n')));
    set_description(readout, lines.join(QStringLiteral("; ")));
    const models::Medium& m = models_.medium();
    //: Spoken summary of the speed-depth graph. %1 and %2 are speeds, %3 a depth, %4 a thickness.
    QString summary = tr("Speed against depth: the smooth law from %1 at the ground to %2 at depth %3, and layers of "
                         "thickness %4")
                          .arg(dec(m.speed(0), 2), dec(m.speed(-p.max_depth), 2), dec(p.max_depth, 1),
                               i18n::localized(models::shortest(p.thickness)));
    set_description(graph, summary + QStringLiteral("; ") + lines.join(QStringLiteral("; ")));
}

void SpeedDepthPanel::retranslate()
{
    //: Name of the speed-depth graph.
    graph->setAccessibleName(tr("Speed-depth graph"));
    //: Tooltip of the speed-depth graph.
    graph->setToolTip(tr("Ctrl+S saves the graph"));
    //: Spoken name of the text under the speed-depth graph.
    readout->setAccessibleName(tr("Speed-depth readout"));
    update_readout();
    graph->refresh();
}

void SpeedDepthPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace explorer
