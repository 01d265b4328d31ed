// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Anwendung.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmapCache>
#include <QThreadPool>
#include <QTranslator>

#include <cstring>
#include <exception>
#include <mutex>

#include "Meldungsfenster.h"

QString Anwendungstitel()
{
    const QString name = QCoreApplication::applicationName().toLower();
    return name.left(1).toUpper() + name.mid(1);
}

void fehlerZeigen(const QString& meldung, QWidget* eltern)
{
    fehlerZeigen(meldung, eltern, QString());
}

void fehlerZeigen(const QString& meldung, QWidget* eltern, const QString& vorlesen)
{
    QMessageBox box(QMessageBox::Critical, Anwendungstitel(), meldung + QLatin1Char('.'), QMessageBox::Ok, eltern);
    box.setObjectName(QStringLiteral("Fehlermeldung"));
    if (vorlesen.isEmpty()) {
        meldungVorlesbar(box);
    } else {
        meldungVorlesbar(box, vorlesen);
    }
    box.exec();
}

namespace {

// Qt's own words in German, read from the disk when Qt first asks for one
// of them: the start asks only for the windows' own texts, which are not
// Qt's, and many games never open a context menu or a message box. The
// file (over 200 KB) is not in the memory of a start for nothing then.
class QtWorteBeiBedarf final : public QTranslator {
public:
    using QTranslator::QTranslator;

    [[nodiscard]] QString translate(const char* kontext, const char* text, const char* unterscheidung,
                                    int anzahl) const override
    {
        if (kontext == nullptr || eigenerKontext(kontext) || layoutfrage(kontext, text)) {
            return {};
        }
        // Qt may ask from any thread.
        std::call_once(geladen_, [this] {
            // Without the file Qt's words stay as Qt has them, in English.
            [[maybe_unused]] const bool gelesen =
                qt_.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
        return qt_.translate(kontext, text, unterscheidung, anzahl);
    }

    [[nodiscard]] bool isEmpty() const override { return false; }

private:
    // The windows made with the designer; Qt's translation has none of
    // their texts.
    static bool eigenerKontext(const char* kontext)
    {
        return std::strcmp(kontext, "TForm1") == 0 || std::strcmp(kontext, "TAboutBox") == 0;
    }
    // Qt asks at every start which way the language is written; German is
    // written from left to right, which an empty answer means too.
    static bool layoutfrage(const char* kontext, const char* text)
    {
        return text != nullptr && std::strcmp(kontext, "QGuiApplication") == 0 &&
               std::strcmp(text, "QT_LAYOUT_DIRECTION") == 0;
    }

    mutable std::once_flag geladen_;
    mutable QTranslator qt_;
};

} // namespace

LesoplanAnwendung::LesoplanAnwendung(int& argc, char** argv) : QApplication(argc, argv)
{
    // The game speaks German whatever the user's locale, and so must Qt's
    // own words in it: the context menus of the fields and scroll bars.
    installTranslator(new QtWorteBeiBedarf(this));
    // Qt's painting shares a taller fill out among the threads of its pool.
    // The game's fills are small, and each thread the pool starts keeps a
    // stack and an event loop of its own, some 50 KB, for the whole run.
    // One thread is enough for them.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // The style keeps each button face it has drawn, to draw it again
    // from the copy: some 20 KB a face, and the game's few buttons are
    // drawn anew in a fraction of a millisecond.
    QPixmapCache::setCacheLimit(0);
}

bool LesoplanAnwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& fehler) {
        fehlerZeigen(QString::fromUtf8(fehler.what()));
    } catch (...) {
        fehlerZeigen(QStringLiteral("Unbekannter Fehler"));
    }
    return false;
}
