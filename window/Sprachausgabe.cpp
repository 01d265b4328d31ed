// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sprachausgabe.h"

#include <QTextToSpeech>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace {

// Between two sentences of a dictation, time to write a group down.
constexpr std::chrono::milliseconds SatzPause(450);

// QTextToSpeech's rate runs from -1 to 1. speech-dispatcher's espeak-ng
// says a 12-digit number in about five seconds at 0: too fast to take
// down; at -0.5 it takes about half as long again.
double rateFuer(lesoplan::Sprechtempo tempo, double grund)
{
    switch (tempo) {
    case lesoplan::Sprechtempo::Langsam:
        return std::clamp(grund - 0.5, -1.0, 1.0);
    case lesoplan::Sprechtempo::Schnell:
        return std::clamp(grund + 0.3, -1.0, 1.0);
    case lesoplan::Sprechtempo::Normal:
        break;
    }
    return grund;
}

} // namespace

// The part that talks to the engine, in the voice's own thread.
class Stimme : public QObject {
    Q_OBJECT
public:
    explicit Stimme(QString maschinenName) : maschinenName_(std::move(maschinenName)) {}

    void vorbereiten()
    {
        if (geprueft_) {
            return;
        }
        geprueft_ = true;
        Sprachbefund befund;
        befund.modulVorhanden = QTextToSpeech::availableEngines().contains(maschinenName_);
        if (befund.modulVorhanden) {
            // Connects to speech-dispatcher, starting it if need be: this
            // is what takes its time.
            maschine_ = new QTextToSpeech(maschinenName_, this);
            // speech-dispatcher without an output module answers, but
            // reports a fault of its configuration.
            befund.dienstErreichbar = maschine_->state() != QTextToSpeech::Error ||
                                      maschine_->errorReason() == QTextToSpeech::ErrorReason::Configuration;
        }
        if (befund.dienstErreichbar && maschine_->state() != QTextToSpeech::Error) {
            befund.sprachen = maschine_->availableLocales();
            const QLocale deutsch = deutscheSprache(befund.sprachen, QLocale::system());
            if (deutsch.language() == QLocale::German) {
                maschine_->setLocale(deutsch);
                befund.deutscheStimmen = maschine_->availableVoices().size();
            }
        }
        mangel_ = beurteilen(befund);
        if (mangel_) {
            delete maschine_;
            maschine_ = nullptr;
            Q_EMIT fehlt(*mangel_);
            return;
        }
        grundRate_ = maschine_->rate();
        connect(maschine_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State zustand) {
            if (zustand == QTextToSpeech::Speaking) {
                spricht_ = true;
            } else if (zustand == QTextToSpeech::Ready && std::exchange(spricht_, false) && !folgende_.empty()) {
                pause_.start();
            }
        });
        pause_.setSingleShot(true);
        pause_.setInterval(SatzPause);
        connect(&pause_, &QTimer::timeout, this, &Stimme::naechsterSatz);
        connect(maschine_, &QTextToSpeech::errorOccurred, this, [this] {
            // Reported once; the window then goes on without a voice.
            if (!mangel_) {
                mangel_ = Sprachmangel::KeinDienst;
                Q_EMIT fehlt(*mangel_);
            }
        });
        Q_EMIT bereit();
    }

    void sprechen(const QString& text) { vortragen({{text.toStdString(), lesoplan::Sprechtempo::Normal}}); }

    void vortragen(const std::vector<lesoplan::Satz>& saetze)
    {
        vorbereiten();
        if (maschine_ == nullptr || mangel_) {
            return;
        }
        // A repeat starts the number again rather than queueing it behind
        // the rest of the last one.
        pause_.stop();
        folgende_.assign(saetze.begin(), saetze.end());
        spricht_ = false;
        maschine_->stop(QTextToSpeech::BoundaryHint::Immediate);
        naechsterSatz();
    }

Q_SIGNALS:
    void bereit();
    // moc, included below, writes the definition with names of its own.
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
    void fehlt(Sprachmangel mangel);

private:
    // Qt 6.4 has no queue of its own: each sentence is said once the last
    // has ended and the pause after it is over.
    void naechsterSatz()
    {
        if (folgende_.empty() || maschine_ == nullptr) {
            return;
        }
        const lesoplan::Satz satz = folgende_.front();
        folgende_.pop_front();
        const double rate = rateFuer(satz.tempo, grundRate_);
        // The user's own rate stays untouched until another is asked for.
        if (rate != maschine_->rate()) {
            maschine_->setRate(rate);
        }
        maschine_->say(QString::fromStdString(satz.text));
    }

    QString maschinenName_;
    QTextToSpeech* maschine_ = nullptr;
    double grundRate_ = 0;
    std::deque<lesoplan::Satz> folgende_;
    bool spricht_ = false;
    QTimer pause_{this};
    bool geprueft_ = false;
    std::optional<Sprachmangel> mangel_;
};

Sprachausgabe::Sprachausgabe(QString maschine, std::chrono::milliseconds geduld, QObject* eltern)
    : Sprecher(eltern), maschine_(std::move(maschine))
{
    geduld_.setSingleShot(true);
    geduld_.setInterval(geduld);
    connect(&geduld_, &QTimer::timeout, this, [this] { verloren(Sprachmangel::KeineAntwort); });
}

Sprachausgabe::~Sprachausgabe()
{
    if (faden_ == nullptr) {
        return;
    }
    // The voice goes with its thread, in its thread.
    stimme_->deleteLater();
    faden_->quit();
    // A speech-dispatcher that never answers holds the thread; the
    // program must still end, so it is left to the end of the process.
    if (faden_->wait(std::chrono::seconds(3))) {
        delete faden_;
    }
}

void Sprachausgabe::vorbereiten()
{
    if (faden_ != nullptr) {
        return;
    }
    faden_ = new QThread;
    faden_->setObjectName(QStringLiteral("Sprachausgabe"));
    stimme_ = new Stimme(maschine_);
    stimme_->moveToThread(faden_);
    connect(stimme_, &Stimme::bereit, this, &Sprachausgabe::gefunden);
    connect(stimme_, &Stimme::fehlt, this, &Sprachausgabe::verloren);
    faden_->start();
    QMetaObject::invokeMethod(stimme_, &Stimme::vorbereiten, Qt::QueuedConnection);
    geduld_.start();
}

void Sprachausgabe::sprechen(const QString& text)
{
    vorbereiten();
    if (verloren_) {
        return;
    }
    QMetaObject::invokeMethod(
        stimme_, [stimme = stimme_, text] { stimme->sprechen(text); }, Qt::QueuedConnection);
}

void Sprachausgabe::vortragen(const Vortrag& vortrag)
{
    vorbereiten();
    if (verloren_) {
        return;
    }
    QMetaObject::invokeMethod(
        stimme_, [stimme = stimme_, saetze = vortrag.saetze] { stimme->vortragen(saetze); }, Qt::QueuedConnection);
}

void Sprachausgabe::gefunden()
{
    if (verloren_) {
        return;
    }
    geduld_.stop();
    Q_EMIT bereit();
}

void Sprachausgabe::verloren(Sprachmangel mangel)
{
    geduld_.stop();
    if (std::exchange(verloren_, true)) {
        return;
    }
    Q_EMIT fehlt(mangel);
}

#include "Sprachausgabe.moc"
