#include "Fensterlage.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

void aufBildschirmZentrieren(QWidget& fenster)
{
    const QScreen* bildschirm = fenster.screen();
    if (bildschirm == nullptr) {
        return;
    }
    fenster.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fenster.size(),
                                            bildschirm->availableGeometry()));
}
