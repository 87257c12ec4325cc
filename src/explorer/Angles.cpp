#include "explorer/Angles.h"

#include "i18n/Language.h"

#include <cmath>
#include <numbers>

namespace explorer {

QString Angles::to_vertical(double theta_radians, int decimals)
{
    const double degrees = theta_radians * 180 / std::numbers::pi;
    return to_vertical(degrees <= 90 ? degrees : 180 - degrees, degrees > 90, decimals);
}

QString Angles::to_vertical(double acute, bool going_up, int decimals)
{
    const double rounded = std::round(acute * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    const QString shown = i18n::decimal(std::fabs(rounded), decimals);
    if (rounded == 90)
        //: A ray's direction: %1 is 90 degrees; the ray runs level.
        return tr("%1\u00B0 from the vertical, level").arg(shown);
    if (!going_up)
        //: A ray's direction: %1 is the acute angle in degrees to the vertical.
        return tr("%1\u00B0 from the vertical, going down").arg(shown);
    //: A ray's direction: %1 is the acute angle in degrees to the vertical.
    return tr("%1\u00B0 from the vertical, going up").arg(shown);
}

QString Angles::time_formula()
{
    //: Tooltip of the readouts that give a time along the launched ray. Keep the formula as it is; θ is theta.
    return tr("Time along the ray: t = (1/|k|)·|ln(tan(θ/2) / tan(θ0/2))|, with k the coefficient and θ0, θ the "
              "ray's direction at the source and at the point. Here θ is measured from straight down, 0° to 180°: "
              "0° down, 90° level, 180° up, so “30° from the vertical, going up” is θ = 150°. With k = 0 the ray is "
              "straight and t = distance / 14.5.");
}

} // namespace explorer
