// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sprachausgabe.h"

#include <QTextToSpeech>
#include <QThread>

#include <optional>
#include <utility>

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
        connect(maschine_, &QTextToSpeech::errorOccurred, this, [this] {
            // Reported once; the window then goes on without a voice.
            if (!mangel_) {
                mangel_ = Sprachmangel::KeinDienst;
                Q_EMIT fehlt(*mangel_);
            }
        });
        Q_EMIT bereit();
    }

    void sprechen(const QString& text)
    {
        vorbereiten();
        if (maschine_ == nullptr || mangel_) {
            return;
        }
        // A repeat starts the number again rather than queueing it behind
        // the rest of the last one.
        maschine_->stop(QTextToSpeech::BoundaryHint::Immediate);
        maschine_->say(text);
    }

Q_SIGNALS:
    void bereit();
    // moc, included below, writes the definition with names of its own.
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
    void fehlt(Sprachmangel mangel);

private:
    QString maschinenName_;
    QTextToSpeech* maschine_ = nullptr;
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
