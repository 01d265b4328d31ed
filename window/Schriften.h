#pragma once

#include <QFont>

// The faces the layouts name, each followed by a free face with the same
// metrics for systems that lack it. Sizes are em heights in pixels.
namespace schriften {

QFont Arial(int pixel);
QFont CourierNew(int pixel);
QFont MsSansSerifFett(int pixel);
QFont System(int pixel);

} // namespace schriften
