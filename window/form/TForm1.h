// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Ansage.h"
#include "Ansicht.h"
#include "Befehlszeile.h"
#include "Einstellungen.h"
#include "KurzText.h"
#include "Protokolldatei.h"
#include "Rueckmeldebild.h"
#include "Rueckmeldeflaeche.h"
#include "Sitzung.h"
#include "Sprecher.h"
#include "ui_TForm1.h"
#include "Wortfeld.h"

class Fenstermassstab;
class TAboutBox;

// The main window: the task in words, the answer field, the score and the
// feedback picture. It shows the session's view state and passes the
// pupil's doings on to it as events; the rules are the session's, and the
// window carries out what it gives back (Sitzung.h).
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;
    TForm1(TForm1&&) = delete;
    TForm1& operator=(TForm1&&) = delete;

    // Event handlers, bound to their controls in the constructor.
    void FormActivate();
    void BuZufallClick();
    void BuOkClick();
    void MaskEdit1KeyPress(QChar Key);
    void BuZeigenClick();
    void MaskEdit1Change();
    // The repeat control and F5: says the task (again).
    void BuHoerenClick();

    void FrageZeichnen();
    void LachenZeichnen();
    void TrauerZeichnen();

    // How large the window, its about dialog and what opens over it are
    // drawn, in per cent of the classic size (Groesse.h); Ctrl++, Ctrl+−
    // and Ctrl+0 set it.
    void groesseSetzen(int prozent);
    [[nodiscard]] int groesse() const { return groesse_; }
    // F11: the game on the whole screen, as large as it fits, or back.
    void vollbildUmschalten();

    [[nodiscard]] const lesoplan::KurzText& zahl() const { return sitzung.spiel().zahl(); }
    [[nodiscard]] std::int64_t anzahlRichtig() const { return sitzung.spiel().anzahlRichtig(); }
    [[nodiscard]] std::int64_t anzahlFalsch() const { return sitzung.spiel().anzahlFalsch(); }

    // Options of the command line, which win over the settings file.
    void befehlszeileSetzen(const Befehlszeile& befehlszeile);
    // The about dialog that the first activation shows; without one, none.
    void infofensterSetzen(TAboutBox* dialog) { AboutBox = dialog; }

    // Replaces the random source that tasks are drawn from, e.g. by a script.
    void zufallsquelleSetzen(std::function<int(int)> quelle) { sitzung.zufallsquelleSetzen(std::move(quelle)); }

    // The exercise being played: the settings' and the command line's, or
    // the reading game once the listening exercise found no voice.
    [[nodiscard]] lesoplan::Uebung uebung() const { return sitzung.spiel().uebung(); }

    using Sprecherfabrik = std::function<std::unique_ptr<Sprecher>()>;
    // Where the voice comes from when it is first needed; the desktop's
    // own unless a test hands in one that takes down what it is given.
    void sprecherfabrikSetzen(Sprecherfabrik fabrik) { sprecherfabrik = std::move(fabrik); }

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void AblageLesen();
    // A key pressed on a button after an answer that is meant for the
    // answer: it goes to the field, which takes the focus. Whether it was.
    bool korrekturAnnehmen(const QKeyEvent& taste);
    // Carries out what the session gave back, in its order.
    void ausfuehren(const lesoplan::Wirkungen& wirkungen);
    void ausfuehren(const lesoplan::Wirkung& wirkung);
    // The about dialog at `prozent`, until it is closed.
    void infofensterZeigen(int prozent);
    // Gets the voice ready where a sound server runs; elsewhere only what
    // it needs from the disk.
    void stimmeBereithalten();
    // `teil` of the answer, or all of it, selected in the field it stands in.
    void antwortMarkieren(const std::optional<lesoplan::Markierung>& teil);
    // The field emptied without a change being reported.
    void antwortLeeren();
    void meldungZeigen(const lesoplan::wirkung::Melden& meldung);
    void protokollOeffnen(const lesoplan::wirkung::ProtokollOeffnen& wunsch);
    Sprecher& sprecher();
    // Where the pupil types: the classic field, or for an exercise answered
    // in words the field that wraps them over several lines.
    [[nodiscard]] bool inWorten() const { return sitzung.antwortInWorten(); }
    [[nodiscard]] QWidget* antwortfeld() const;
    [[nodiscard]] QString antwortText() const;
    // The writing exercise's field as high as its lines; what lies below it
    // moves down with the window's lower edge.
    void wortfeldAnpassen();
    // Shows the whole of the game's state, each widget only where it
    // changed: every handler ends its part of the game here.
    void zeigen();
    static void beschriften(QLabel& label, const std::string& utf8);
    // The instructions' and the labels' colours, classic or darker.
    void farbenSetzen(lesoplan::Kontrast kontrast);
    // What a screen reader learns that the screen shows by its place or
    // shows only after the first answer.
    void benennen(const lesoplan::Ansicht& ansicht);
    // Says `utf8` as the focus comes to `ziel`.
    void ansagen(QWidget& ziel, const std::string& utf8);
    // The task box at reading size: laid out at the classic size, then
    // drawn at the window's size again.
    void leseschriftEinrichten(std::optional<lesoplan::Stellenbereich> stellen);
    // The size from the settings and the command line.
    void groesseAnwenden();
    // The about dialog at the factor the window is drawn at.
    void infofensterAnpassen(qreal faktor);
    // The window, frame and all, within the screen's free area: drawn
    // smaller, down to the classic size, where its size would not fit, and
    // moved where it stands partly off it; the feedback below the game, with
    // `mitRueckmeldung` where it is shown, laid out anew at the smaller size.
    void insFreieBringen(bool mitRueckmeldung);

    Ui::TForm1 ui;
    lesoplan::Sitzung sitzung;
    // What the window shows now, to tell what changed.
    lesoplan::Ansicht gezeigt = sitzung.ansicht();
    Rueckmeldebild* bild = nullptr;
    Wortfeld* wortfeld = nullptr;
    // The feedback below the classic controls, such as the place-value table.
    Rueckmeldeflaeche rueckmeldung{*this, [this] { return massstab.get(); }};
    Ansage ansage;
    bool aktiviert = false;
    Befehlszeile befehlszeile_;
    // Shown once at the start; the program entry owns it.
    TAboutBox* AboutBox = nullptr;

    Sprecherfabrik sprecherfabrik;
    std::unique_ptr<Sprecher> sprecher_;
    // The file the session's record lines go to, when a teacher asked for one.
    std::unique_ptr<lesoplan::Protokolldatei> protokolldatei;

    int groesse_ = 100;
    // The largest factor the screen had room for at this size, the table
    // counted in once it was shown: the window does not grow and shrink
    // again with every task.
    qreal obergrenze = 3;
    // Made at the first size other than the classic one.
    std::unique_ptr<Fenstermassstab> massstab;
    std::unique_ptr<Fenstermassstab> infomassstab;
};
