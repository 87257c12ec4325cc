// The speed-depth graph of the explorer: the smooth law and the staircase of
// the layers at the chosen thickness, and for the launched ray the speed 1/p
// and the depth where the law reaches it, which the scene marks on the ray.
#pragma once

#include "explorer/PanelView.h"
#include "models/TeachingModels.h"

#include <QLabel>
#include <QWidget>

namespace explorer {

class SpeedDepthPanel : public QWidget {
    Q_OBJECT
public:
    SpeedDepthPanel(const models::TeachingModels& models, QWidget* parent);
    void models_changed();
    void set_sizes(const seism1::DrawSizes& sizes);
    // While a lesson hides the launched ray: no 1/p, no level depth.
    void set_ray_hidden(bool hidden);

    PanelView* graph;
    QLabel* readout;

protected:
    void changeEvent(QEvent*) override;

private:
    void retranslate();
    void update_readout();
    const models::TeachingModels& models_;
    seism1::DrawSizes sizes_;
    bool ray_hidden_ = false;
};

} // namespace explorer
