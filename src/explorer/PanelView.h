// The explorer's graphs are the shared graph views; their words come from
// the explorer's catalogue.
#pragma once

#include "models/Panels.h"
#include "views/PanelView.h"

#include <QCoreApplication>

namespace explorer {

using views::PanelView;
using views::set_description;

// The words of the panels in the current language.
class PanelWords {
    Q_DECLARE_TR_FUNCTIONS(explorer::PanelView)
public:
    static models::PanelLabels labels();
};

inline models::PanelLabels panel_labels() { return PanelWords::labels(); }

} // namespace explorer
