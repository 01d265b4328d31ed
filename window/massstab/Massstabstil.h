// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QProxyStyle>

// The application's style with every measure it gives grown by a factor:
// the scroll bars' width, the frames, the buttons' margins, the icons, the
// text cursor. What it draws, it draws in the application style's way.
class Massstabstil : public QProxyStyle {
    Q_OBJECT
public:
    explicit Massstabstil(qreal faktor);

    [[nodiscard]] qreal faktor() const { return faktor_; }

    int pixelMetric(PixelMetric mass, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    qreal faktor_;
};

// A font grown by the factor, in the unit it is given in.
[[nodiscard]] QFont grosseSchrift(QFont schrift, qreal faktor);
