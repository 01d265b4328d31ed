// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sprachausgabe.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLibrary>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <utility>

#include "Dienstbuchse.h"
#include "Stimmwerk.h"

namespace {

// Where the engine part is: in the package's own folder beside the
// programs' one, and in the build for the programs built there.
QString stimmwerkPfad()
{
    const QString programme = QCoreApplication::applicationDirPath();
    const QString bau = QStringLiteral(LESOPLAN_BAUORDNER "/");
    if (programme.startsWith(bau)) {
        return QStringLiteral(LESOPLAN_STIMMWERK_IM_BAU);
    }
    return programme + QStringLiteral("/" LESOPLAN_STIMMWERK_VON_PROGRAMMEN "/" LESOPLAN_STIMMWERK_DATEI);
}

// The module, loaded once for the process and never unloaded: Qt's
// plug-in and the engine's threads stay in it until the end.
struct Stimmwerkmodul {
    StimmwerkMacher machen = nullptr;
    StimmwerkVorlader vorladen = nullptr;
};

const Stimmwerkmodul& stimmwerkmodul()
{
    static const Stimmwerkmodul modul = [] {
        Stimmwerkmodul geladen;
        QLibrary bibliothek(stimmwerkPfad());
        if (bibliothek.load()) {
            geladen.machen = reinterpret_cast<StimmwerkMacher>(bibliothek.resolve(StimmwerkMacherName));
            geladen.vorladen = reinterpret_cast<StimmwerkVorlader>(bibliothek.resolve(StimmwerkVorladerName));
        }
        if (geladen.machen == nullptr || geladen.vorladen == nullptr) {
            return Stimmwerkmodul{};
        }
        return geladen;
    }();
    return modul;
}

// Where speech-dispatcher's client library looks for it: the address it
// is given, or the socket in the user's runtime folder. Empty where that is
// not a socket of this machine.
QByteArray sprachdienstBuchse()
{
    const QByteArray adresse = qgetenv("SPEECHD_ADDRESS");
    constexpr QByteArrayView Buchse("unix_socket");
    if (!adresse.isEmpty() && !adresse.startsWith(Buchse)) {
        return {};
    }
    if (adresse.size() > Buchse.size() + 1 && adresse.at(Buchse.size()) == ':') {
        return adresse.mid(Buchse.size() + 1);
    }
    const QByteArray laufzeit = qgetenv("XDG_RUNTIME_DIR");
    if (laufzeit.isEmpty()) {
        return {};
    }
    return laufzeit + "/speech-dispatcher/speechd.sock";
}

bool buchseAntwortet(const QByteArray& pfad)
{
    return lesoplan::buchseAntwortet({pfad.constData(), static_cast<std::size_t>(pfad.size())});
}

} // namespace

bool Sprachausgabe::dienstLaeuft()
{
    return buchseAntwortet(sprachdienstBuchse());
}

bool Sprachausgabe::tondienstLaeuft()
{
    // A server named for PulseAudio's clients is the one speech-dispatcher
    // plays to, wherever it is.
    const QByteArray benannt = qgetenv("PULSE_SERVER");
    if (!benannt.isEmpty()) {
        return true;
    }
    const QByteArray laufzeit = qgetenv("XDG_RUNTIME_DIR");
    if (laufzeit.isEmpty()) {
        return false;
    }
    // PulseAudio, or PipeWire in its place or with its own socket.
    return buchseAntwortet(laufzeit + "/pulse/native") || buchseAntwortet(laufzeit + "/pipewire-0");
}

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
        const Stimmwerkmodul& modul = stimmwerkmodul();
        if (modul.machen == nullptr) {
            // Without the module there is no Qt TextToSpeech either; what
            // is missing is the game's own part, not Qt's plug-in.
            Q_EMIT fehlt(Sprachmangel::KeinStimmwerk);
            return;
        }
        werk_.reset(modul.machen(maschinenName_,
                                 {[this] { Q_EMIT bereit(); }, [this](Sprachmangel mangel) { Q_EMIT fehlt(mangel); }}));
        werk_->vorbereiten();
    }

    void vortragen(const std::vector<lesoplan::Satz>& saetze)
    {
        vorbereiten();
        if (werk_) {
            werk_->vortragen(saetze);
        }
    }

Q_SIGNALS:
    void bereit();
    // moc, included below, writes the definition with names of its own.
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
    void fehlt(Sprachmangel mangel);

private:
    QString maschinenName_;
    std::unique_ptr<Stimmwerk> werk_;
    bool geprueft_ = false;
};

void Sprachausgabe::vorladen(const QString& maschine)
{
    // In a thread of its own: Qt's pool keeps its one thread for the
    // painting, which must not wait for the disk. The application waits for
    // it before it goes, as it waits for Qt's pool.
    auto* lader = new QThreadPool(QCoreApplication::instance());
    lader->setMaxThreadCount(1);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, lader,
                     [lader] { lader->waitForDone(); });
    lader->start([maschine] {
        if (const Stimmwerkmodul& modul = stimmwerkmodul(); modul.vorladen != nullptr) {
            modul.vorladen(maschine);
        }
    });
}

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
    vortragen({text, {{text.toStdString(), lesoplan::Sprechtempo::Normal}}});
}

void Sprachausgabe::vortragen(const Vortrag& vortrag)
{
    vorbereiten();
    if (verloren_) {
        return;
    }
    // A screen reader speaks through the same speech-dispatcher.
    std::vector<lesoplan::Satz> saetze = QAccessible::isActive() ? lesoplan::amStueck(vortrag.saetze) : vortrag.saetze;
    QMetaObject::invokeMethod(
        stimme_, [stimme = stimme_, saetze = std::move(saetze)] { stimme->vortragen(saetze); }, Qt::QueuedConnection);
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
