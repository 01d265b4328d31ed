// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "KurzText.h"
#include "Leinwand.h"
#include "ui_TForm1.h"
#include "Zufallsgenerator.h"

// The main window: the task in words, the answer field, the score and the
// feedback picture.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Event handlers, bound to their controls in the constructor.
    void FormActivate();
    void BuZufallClick();
    void BuOkClick();
    void MaskEdit1KeyPress(QChar Key);
    void BuZeigenClick();
    void MaskEdit1Change();

    void FrageZeichnen();
    void LachenZeichnen();
    void TrauerZeichnen();

    [[nodiscard]] const lesoplan::KurzText& zahl() const { return Zahl; }
    [[nodiscard]] std::int64_t anzahlRichtig() const { return AnzahlRichtig; }
    [[nodiscard]] std::int64_t anzahlFalsch() const { return AnzahlFalsch; }

    // Replaces the random source that tasks are drawn from, e.g. by a script.
    void zufallsquelleSetzen(std::function<int(int)> quelle) { Zufall = std::move(quelle); }

protected:
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void AblageLesen();
    void WorteZeigen();
    lesoplan::KurzText ZufallsZahl();
    void GesichtZeichnen();
    static void beschriften(QLabel& label, const QString& text);
    void bildAuffrischen();

    Ui::TForm1 ui;
    lesoplan::KurzText Zahl;
    // Wide enough that no classroom ever sees a score wrap.
    std::int64_t AnzahlRichtig = 0;
    std::int64_t AnzahlFalsch = 0;
    bool WorteGebildet = false;

    bool aktiviert = false;
    lesoplan::Zufallsgenerator zufallsgenerator;
    std::function<int(int)> Zufall = [this](int grenze) { return zufallsgenerator(grenze); };
    Leinwand Canvas{QSize(632, 453), qApp->devicePixelRatio()};
};

// The program's main window, set by the program entry.
extern TForm1* Form1;
