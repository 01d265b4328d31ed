#pragma once

class QWidget;

// Puts a top-level window in the middle of its screen's free area.
void aufBildschirmZentrieren(QWidget& fenster);
