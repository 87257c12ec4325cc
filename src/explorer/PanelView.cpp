#include "explorer/PanelView.h"

#include "i18n/Language.h"

namespace explorer {

models::PanelLabels PanelWords::labels()
{
    models::PanelLabels l;
    l.decimal_point = i18n::number_locale().decimalPoint().toStdString();
    //: Over the travel-time graph when the launched ray comes up beyond its ends; the x follows.
    l.ray_off_graph = tr("The launched ray arrives off the graph, at x = ").toStdString();
    //: Graph axis: position along the ground.
    l.distance = tr("Distance along the ground x").toStdString();
    //: Graph axis: time of arrival.
    l.time = tr("Arrival time T").toStdString();
    //: Graph axis when the reduced time is chosen; a number follows.
    l.reduced_time = tr("Reduced time T \u2212 |x \u2212 x0| / v, v = ").toStdString();
    //: Name of a curve: the closed-form solution.
    l.model_names[0] = tr("Exact").toStdString();
    //: Name of a curve: layers of constant speed whose rays refract.
    l.model_names[1] = tr("Refracted layers").toStdString();
    //: Name of a curve: where the run's fronts (straight rays through layers) cross the ground.
    l.model_names[2] = tr("Straight-ray fronts").toStdString();
    //: Travel-time graph key, beside a sample of the straight-ray curve's paler part: in the shadow zone the true
    //: rays never come up, only the run's straight rays reach the ground there. Keep the line break (\n) after
    //: the first part: the key is narrow.
    l.straight_in_shadow = tr("Paler in the shadow zone:\nno true ray comes up there").toStdString();
    //: Stretch of ground that no ray reaches.
    l.shadow = tr("Shadow zone").toStdString();
    //: A number follows.
    l.ray_p = tr("Launched ray: p = ").toStdString();
    //: Printed in the travel-time graph in place of the launched ray's arrival.
    l.ray_never_arrives = tr("The launched ray never reaches the ground").toStdString();
    //: Cursor readout in the graph; a number follows.
    l.cursor_x = tr("x = ").toStdString();
    //: Cursor readout in the graph; a number follows.
    l.cursor_t = tr("T = ").toStdString();
    //: Cursor readout in the graph: the slope of the curve; a number follows.
    l.cursor_slope = tr("dT/dx = ").toStdString();
    //: Cursor readout where a curve has no arrival.
    l.cursor_none = tr("no arrival").toStdString();
    //: Graph axis: wave speed.
    l.speed = tr("Speed").toStdString();
    //: Graph axis: depth below the ground.
    l.depth = tr("Depth").toStdString();
    //: Name of a line: the speed law without layers.
    l.smooth_law = tr("Smooth law").toStdString();
    //: Name of a line: the layers' speeds; the thickness d follows. Keep it short: the graph is narrow.
    l.layers = tr("Layers, d = ").toStdString();
    //: The speed where the launched ray turns; a number follows.
    l.turning_speed = tr("1/p = ").toStdString();
    //: In the speed-depth graph where the speed is 1/p and the ray runs level at its lowest; a depth follows.
    l.deepest_point = tr("Deepest point, depth = ").toStdString();
    //: In the speed-depth graph where the speed is 1/p and the ray runs level at its highest; a depth follows.
    l.highest_point = tr("Highest point, depth = ").toStdString();
    //: In the speed-depth graph: the depth where the speed is 1/p, which this ray never reaches; a depth follows.
    l.level_depth = tr("Depth where v = 1/p: ").toStdString();
    //: Under that depth, on a line of its own: the ray heads away from it.
    l.not_on_path = tr("(not on this ray's path)").toStdString();
    //: Printed in the speed-depth graph when the launched ray has no depth where it runs level.
    l.no_turning = tr("The launched ray never runs level").toStdString();
    //: Cursor readout in the graph when the reduced time is chosen; a number follows.
    l.cursor_reduced = tr("T \u2212 |x \u2212 x0|/v = ").toStdString();
    //: After the reduced time's v on the graph's axis when v is the wave speed at the ground (14.5).
    l.reduce_ground_speed = tr(" (the speed at the ground)").toStdString();
    //: After the reduced time's v on the graph's axis when v is another speed, typed by the user in the box v.
    l.reduce_chosen_speed = tr(" (a chosen speed)").toStdString();
    return l;
}

} // namespace explorer
