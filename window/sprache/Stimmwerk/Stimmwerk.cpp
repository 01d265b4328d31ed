// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The voice's engine part, built as the module that the game loads when a
// voice is first wanted (see Stimmwerk.h).

#include "Stimmwerk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QTextToSpeech>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace {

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

class QtStimmwerk final : public QObject, public Stimmwerk {
public:
    QtStimmwerk(QString maschinenName, Rueckmeldungen rueckmeldungen)
        : maschinenName_(std::move(maschinenName)), rueckmeldungen_(std::move(rueckmeldungen))
    {
    }

    void vorbereiten() override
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
            rueckmeldungen_.fehlt(*mangel_);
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
        connect(&pause_, &QTimer::timeout, this, &QtStimmwerk::naechsterSatz);
        connect(maschine_, &QTextToSpeech::errorOccurred, this, [this] {
            // Reported once; the window then goes on without a voice.
            if (!mangel_) {
                mangel_ = Sprachmangel::KeinDienst;
                rueckmeldungen_.fehlt(*mangel_);
            }
        });
        rueckmeldungen_.bereit();
    }

    void vortragen(const std::vector<lesoplan::Satz>& saetze) override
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

private:
    // Qt 6.4 has no queue of its own: each sentence is said once the last
    // has ended and the pause the last asked for is over.
    void naechsterSatz()
    {
        if (folgende_.empty() || maschine_ == nullptr) {
            return;
        }
        const lesoplan::Satz satz = folgende_.front();
        folgende_.pop_front();
        // The wait after this sentence, once the voice has said it.
        pause_.setInterval(satz.pauseDanach);
        const double rate = rateFuer(satz.tempo, grundRate_);
        // The user's own rate stays untouched until another is asked for.
        if (rate != maschine_->rate()) {
            maschine_->setRate(rate);
        }
        maschine_->say(QString::fromStdString(satz.text));
    }

    QString maschinenName_;
    Rueckmeldungen rueckmeldungen_;
    QTextToSpeech* maschine_ = nullptr;
    double grundRate_ = 0;
    std::deque<lesoplan::Satz> folgende_;
    bool spricht_ = false;
    QTimer pause_{this};
    bool geprueft_ = false;
    std::optional<Sprachmangel> mangel_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) Stimmwerk*
lesoplanStimmwerkMachen(const QString& maschine, Stimmwerk::Rueckmeldungen rueckmeldungen)
{
    return new QtStimmwerk(maschine, std::move(rueckmeldungen));
}

extern "C" __attribute__((visibility("default"))) void lesoplanStimmwerkVorladen(const QString& maschine)
{
    // Qt looks the engines up by their metadata alone and loads the plug-in
    // only when an engine is made; loaded here, it stays loaded for then.
    for (const QString& ordner : QCoreApplication::libraryPaths()) {
        const QString datei =
            ordner + QStringLiteral("/texttospeech/libqtexttospeech_") + maschine + QStringLiteral(".so");
        if (QFileInfo::exists(datei)) {
            QPluginLoader(datei).load();
            return;
        }
    }
}
